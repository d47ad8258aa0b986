// Printing the running scene and finding its named nodes.
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "host/ScenePrinter.h"
#include "tests/support/EngineTest.h"

namespace shop {
// A game class inside a namespace: printed without it.
class CounterNode : public engine::Node {
  public:
    static CounterNode* create() {
        // The node is initialised first and then handed to autorelease, so callers get a plain
        // pointer that they do not delete.
        auto* node = new CounterNode();
        node->init();
        node->autorelease();
        return node;
    }
};
}  // namespace shop

namespace velunor::host {
namespace {

using ScenePrinterTest = engine::testing::EngineTest;

TEST_F(ScenePrinterTest, PrintsOneNodeALineIndentedByDepth) {
    engine::Scene* scene = runEmptyScene();
    auto* layer = engine::LayerColor::create(engine::Color4B::BLACK, 300.0f, 200.0f);
    layer->setPosition({10.0f, 20.0f});
    layer->setName("Panel \"A\"");
    layer->setTag(7);
    scene->addChild(layer);
    auto* counter = shop::CounterNode::create();
    // Positions print with the parent's added: 10 + 5.25 gives 15.25, and 20 + 1/3 gives 20.33.
    // Numbers keep at most two decimals and lose trailing zeros.
    counter->setPosition({5.25f, 1.0f / 3.0f});
    counter->setContentSize({12.5f, 8.0f});
    // A hidden node is still printed, with visible=false; only the name search skips it.
    counter->setVisible(false);
    layer->addChild(counter);
    auto* last = engine::Node::create();
    last->setScale(2.0f);
    scene->addChild(last, -5);  // printed in arrival order, not drawing order

    EXPECT_EQ(formatSceneTree(*scene),
              "Scene name=\"\" tag=-1 pos=(0,0) size=(960,640) visible=true\n"
              "  LayerColor name=\"Panel \"A\"\" tag=7 pos=(10,20) size=(300,200) visible=true\n"
              "    CounterNode name=\"\" tag=-1 pos=(15.25,20.33) size=(12.5,8) visible=false\n"
              "  Node name=\"\" tag=-1 pos=(0,0) size=(0,0) visible=true\n");
}

TEST_F(ScenePrinterTest, ClassNamesLoseTheirNamespaces) {
    EXPECT_EQ(nodeClassName(*shop::CounterNode::create()), "CounterNode");
    EXPECT_EQ(nodeClassName(*engine::Node::create()), "Node");
    EXPECT_EQ(nodeClassName(*engine::Scene::create()), "Scene");
}

TEST_F(ScenePrinterTest, TheFrontMostMatchFollowsDrawingOrder) {
    engine::Scene* scene = runEmptyScene();
    auto* back = engine::Node::create();
    auto* front = engine::Node::create();
    auto* behindParent = engine::Node::create();
    for (engine::Node* node : {back, front, behindParent}) {
        node->setName("Item");
    }
    auto* holder = engine::Node::create();
    scene->addChild(holder, 1);
    scene->addChild(back, 0);  // arrives later but draws before the holder (z 0 < 1)
    // The holder's whole subtree draws after `back`, because the holder has z 1 and `back` has z
    // 0. So `behindParent`, though drawn before its own parent, is still in front of `back` and is
    // the next match once `front` is hidden.
    holder->addChild(front, 2);
    holder->addChild(behindParent, -1);
    EXPECT_EQ(findFrontMostVisibleNode(*scene, "Item"), front);
    front->setVisible(false);
    EXPECT_EQ(findFrontMostVisibleNode(*scene, "Item"), behindParent);
    // The holder's children keep their own visible flags, but a hidden ancestor rules them out,
    // which leaves `back`.
    holder->setVisible(false);
    EXPECT_EQ(findFrontMostVisibleNode(*scene, "Item"), back);
    EXPECT_EQ(findFrontMostVisibleNode(*scene, "Missing"), nullptr);
}

TEST_F(ScenePrinterTest, DuringAFadeTheScriptSeesTheIncomingScene) {
    EXPECT_EQ(findScriptScene(), nullptr);
    engine::Scene* first = runEmptyScene();
    EXPECT_EQ(findScriptScene(), first);
    engine::Scene* second = engine::Scene::create();
    director()->replaceScene(engine::TransitionFade::create(1.0f, second));
    // Two frames let the replacement start and leave most of the one-second fade still to run. The
    // assertion below makes sure the last check really happens during the fade, when the answer
    // must be the incoming scene and not the transition.
    stepFrames(2);
    ASSERT_TRUE(director()->isInTransition());
    EXPECT_EQ(findScriptScene(), second);
}

}  // namespace
}  // namespace velunor::host
