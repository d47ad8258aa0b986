// The node tree: ordering, look-ups, life cycle, displayed opacity and colour, transforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

// A node that records its life-cycle calls into a shared journal.
class JournalNode : public Node {
  public:
    // The journal is only pointed to and the destructor writes to it, so a test must see its nodes
    // destroyed before its vector goes out of scope.
    static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
        auto* node = new JournalNode(journal);
        node->setName(name);
        return initAndAutorelease(node);
    }
    void onEnter() override {
        // The base call enters the children, so their entries land before this node's own.
        Node::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onExit() override {
        // Written before the base call, so a parent's entry precedes those of its children, the
        // reverse of entering.
        journal_->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        // Same order as on exit: this node's entry first, then the children's through the base
        // call.
        journal_->push_back("cleanup " + getName());
        Node::cleanup();
    }

  protected:
    explicit JournalNode(std::vector<std::string>* journal) : journal_(journal) {}
    ~JournalNode() override { journal_->push_back("destroy " + getName()); }

  private:
    std::vector<std::string>* journal_;
};

// Without a tag argument the node keeps the invalid tag, which no look-up can find.
Node* namedNode(const std::string& name, int tag = Node::TAG_INVALID) {
    Node* node = Node::create();
    node->setName(name);
    node->setTag(tag);
    return node;
}

// Turns nodes into names so that an order can be compared as a list and a failure shows readable
// text instead of pointers.
std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> result;
    for (const Node* node : nodes) {
        result.push_back(node->getName());
    }
    return result;
}

class NodeTree : public EngineTest {};

TEST_F(NodeTree, ZOrderSortIsStableAndLeavesArrivalOrderAlone) {
    Node* parent = Node::create();
    parent->addChild(namedNode("a"), 2);
    parent->addChild(namedNode("b"), -1);
    parent->addChild(namedNode("c"), 2);
    parent->addChild(namedNode("d"), 0);
    parent->addChild(namedNode("e"), -1);

    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Sorted by z: b and e at -1, d at 0, a and c at 2. Equal values keep the order in which they
    // were added, so siblings do not swap places on screen.
    EXPECT_EQ(names(parent->getChildrenInDrawOrder()),
              (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    // Changing z after the draw order was read must make it sort again: c moves from last to
    // first, while the arrival order stays untouched.
    parent->getChildByName("c")->setLocalZOrder(-5);
    EXPECT_EQ(names(parent->getChildrenInDrawOrder()),
              (std::vector<std::string>{"c", "b", "e", "d", "a"}));
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(NodeTree, LookUpsFollowArrivalOrderWithRepeatedNames) {
    // root
    //   panel(z 5) -> item(tag 1, "deep" first in pre-order)
    //   item (z -3)
    //   item (z 0)
    Node* root = Node::create();
    Node* panel = namedNode("panel");
    Node* deepItem = namedNode("item", 1);
    panel->addChild(deepItem);
    Node* firstDirectItem = namedNode("item", 2);
    Node* secondDirectItem = namedNode("item", 2);
    root->addChild(panel, 5);
    root->addChild(firstDirectItem, -3);
    root->addChild(secondDirectItem, 0);
    // The root gets the sought name as well, to show that a search from it does not return the
    // root itself.
    root->setName("item");

    EXPECT_EQ(root->getChildByName("item"), firstDirectItem);
    EXPECT_EQ(root->getChildByTag(2), firstDirectItem);
    // Tag 1 is held only by the item inside the panel, a grandchild of the root.
    EXPECT_EQ(root->getChildByTag(1), nullptr) << "tag look-up is for direct children only";
    // The panel has the highest z and would be drawn last, yet its item is found first, so the
    // search follows arrival order and goes down into a child before moving on to the next.
    EXPECT_EQ(root->findDescendantByName("item"), deepItem)
        << "pre-order in arrival order, the root itself excluded";
    EXPECT_EQ(panel->findDescendantByName("item"), deepItem);
    EXPECT_EQ(deepItem->findDescendantByName("item"), nullptr);
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
}

TEST_F(NodeTree, AddAndRemoveVariants) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    // The type of the third argument selects the overload: a number is a tag, a string is a name.
    parent->addChild(tagged, 3, 42);
    parent->addChild(named, 1, "banner");
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByName("banner"), named);
    EXPECT_EQ(named->getParent(), parent);

    parent->removeChildByTag(42);
    parent->removeChildByName("banner");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The pointer is still good after the removal because the release pool holds a new node until
    // it is drained, and no frame has been stepped here.
    EXPECT_EQ(named->getParent(), nullptr);

    parent->addChild(Node::create());
    parent->addChild(Node::create());
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTree, TheInvalidTagFromContentLogsAndChangesNothing) {
    // Tags come from layout files and saved data: -1 logs, it does not abort.
    Scene* scene = runEmptyScene();
    Node* untagged = Node::create();
    scene->addChild(untagged);  // a node without a tag holds -1 itself
    // The action is given no tag either, so a stop by the invalid tag that really compared values
    // could hit it.
    untagged->runAction(DelayTime::create(1.0f));
    expectLogProblem("getChildByTag(-1)");
    expectLogProblem("removeChildByTag(-1)");
    expectLogProblem("stopActionByTag(-1)");
    EXPECT_EQ(scene->getChildByTag(Node::TAG_INVALID), nullptr);
    scene->removeChildByTag(Node::TAG_INVALID);
    untagged->stopActionByTag(Action::TAG_INVALID);
    // Both the child and its action survive: the invalid tag is turned away before it can match
    // the nodes and actions that carry it.
    EXPECT_EQ(untagged->getParent(), scene);
    EXPECT_EQ(untagged->getNumberOfRunningActions(), 1u);
}

TEST_F(NodeTree, ReparentingWithoutCleanupKeepsTheNodeAliveAndItsSchedules) {
    Scene* scene = runEmptyScene();
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    Node* child = Node::create();
    first->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    // Drops the pool's references, so from here on each node lives only through its parent.
    // Otherwise the pool would keep the child alive and hide a lifetime mistake.
    ReleasePool::current().drain();

    // Removal gives up the parent's reference, which is the last one after the drain; without this
    // handle the child would be destroyed between the two parents.
    const RefPtr<Node> held(child);  // the test's own handle while moving it
    // Passing false skips the cleanup, so the schedule is kept, merely paused, while the child is
    // off the stage.
    child->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    second->addChild(child);
    EXPECT_TRUE(child->isRunning());
    stepFrames(2);
    // No frame was stepped before the move, so both ticks come from the two frames under the
    // second parent.
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(child->isScheduled("tick"));
}

TEST_F(NodeTree, AddingToARunningParentEntersTheSubtreeParentFirst) {
    std::vector<std::string> journal;
    Scene* scene = runEmptyScene();
    JournalNode* parent = JournalNode::create("parent", &journal);
    // The parent is not on the stage yet, so adding children to it enters nothing.
    parent->addChild(JournalNode::create("a", &journal));
    parent->addChild(JournalNode::create("b", &journal));
    EXPECT_TRUE(journal.empty()) << "nothing enters while off the stage";

    scene->addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter parent"}))
        << "the base onEnter enters the children; the override logs after calling it";
    EXPECT_TRUE(parent->getChildByName("a")->isRunning());

    journal.clear();
    parent->removeFromParent();
    // The whole subtree exits before any of it is cleaned up, so no cleanup runs while a relative
    // is still on the stage.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit parent", "exit a", "exit b",
                                                 "cleanup parent", "cleanup a", "cleanup b"}));
    // The removed nodes are still held by the pool; draining it destroys them while the local
    // journal still exists.
    ReleasePool::current().drain();
    EXPECT_EQ(journal.back(), "destroy b");
}

TEST_F(NodeTree, DestructionCallbackRunsOnceFromTheDestructor) {
    int calls = 0;
    Node* node = Node::create();
    node->setDestructionCallback([&] { ++calls; });
    // A second reference beside the pool's, so the drain takes the count from 2 to 1 and the node
    // survives it.
    node->retain();
    ReleasePool::current().drain();
    EXPECT_EQ(calls, 0);
    // Giving up the last reference destroys the node at once, without waiting for a frame, so the
    // callback has run by the next line.
    node->release();
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTree, AChildsDestructionCallbackSeesNoFreedSiblingInItsDyingParent) {
    Node* parent = Node::create();
    // Keeps the parent through the drain below, after which the children are held by the parent
    // alone and die with it.
    parent->retain();
    Node* first = Node::create();
    Node* second = Node::create();
    first->setName("first");
    parent->addChild(first);
    parent->addChild(second);
    std::vector<std::string> seen;
    // A game's clean-up may walk the tree it was in, through a pointer it kept.
    second->setDestructionCallback([&seen, parent] {
        for (const Node* child : parent->getChildren()) {
            seen.push_back(child->getName());
        }
    });
    ReleasePool::current().drain();
    parent->release();
    EXPECT_TRUE(seen.empty()) << "the dying parent has let go of its children first";
}

TEST_F(NodeTree, GameDataIsStoredAsGiven) {
    Node* node = Node::create();
    EXPECT_FALSE(node->getGameData().has_value());
    // A std::any gives back only the exact type it holds. A bare literal would be stored as a
    // const char pointer, and the cast to std::string below would throw.
    node->setGameData(std::string("120,48"));
    EXPECT_EQ(std::any_cast<std::string>(node->getGameData()), "120,48");
}

TEST_F(NodeTree, DisplayedOpacityAndColorFollowTheCascadeFlags) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "cascading is off: the child still shows";

    // Switching the flag on updates the children at once, without a new setOpacity: 128 * 0 / 255
    // = 0.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    parent->setOpacity(128);
    // 128 * 128 / 255 is 64.25, stored as 64. The child's own opacity stays 128; only the
    // displayed value is scaled.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);

    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
    parent->setCascadeColorEnabled(true);
    // Each channel is scaled separately: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 * 128 /
    // 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 0, 128}));

    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128) << "a new child takes the parent's value";
}

TEST_F(NodeTree, LayerColorTakesItsColourAndSize) {
    // The fourth component, 40, becomes the node's opacity, while the colour keeps just the first
    // three.
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40), 300.0f, 200.0f);
    EXPECT_EQ(layer->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getContentSize(), (Size{300.0f, 200.0f}));
    EXPECT_EQ(Layer::create()->getContentSize(), (Size{960.0f, 640.0f}));
}

class NodeTransform : public EngineTest {};

// Rotations go through trigonometry and leave small rounding errors, so points are compared within
// a thousandth and not exactly.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTransform, BoundingBoxUnderNegativeScaleAndRotation) {
    // Worked by hand: doubling y gives a height of 100 and a lower edge at 100 - 50 = 50. A
    // quarter turn swaps the sides to 50 x 100, so the origin is (200 - 25, 100 - 50) = (175, 50).
    // A mirror about the middle changes nothing, and sizes stay positive under a negative scale.
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
        Rect expected;
    };
    // A 100 x 50 node, anchor in the middle, at (200, 100).
    const Case cases[] = {
        {"plain", 1.0f, 1.0f, 0.0f, {150, 75, 100, 50}},
        {"mirrored in x", -1.0f, 1.0f, 0.0f, {150, 75, 100, 50}},
        {"mirrored and doubled in y", 1.0f, -2.0f, 0.0f, {150, 50, 100, 100}},
        {"quarter turn clockwise", 1.0f, 1.0f, 90.0f, {175, 50, 50, 100}},
        {"mirrored quarter turn", -1.0f, 1.0f, -90.0f, {175, 50, 50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize({100, 50});
        node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        node->setPosition(200, 100);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        expectNear(box.origin, c.expected.origin);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    }
}

TEST_F(NodeTransform, WorldTransformsComposeAndInvert) {
    Node* parent = Node::create();
    // With the scale below, a point (x, y) in the parent lands at (100 - 2x, 50 + 2y) in the
    // world, so (10, 0) gives (80, 50).
    parent->setPosition(100, 50);
    parent->setScale(-2.0f, 2.0f);  // mirrored
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setAnchorPoint({1.0f, 0.0f});
    child->setPosition(10, 0);
    child->setRotation(90.0f);  // clockwise: the local x axis points down in the parent
    parent->addChild(child);

    // The child's bottom-right corner (its anchor) sits at (10, 0) in the parent.
    expectNear(child->convertToWorldSpace({10, 0}), {80, 50});
    // One unit along the child's x goes down in the parent, stays down after the mirror.
    expectNear(child->convertToWorldSpace({11, 0}), {80, 48});
    // One unit along the child's y goes right in the parent, then left after the mirror.
    expectNear(child->convertToWorldSpace({10, 1}), {78, 50});
    // The AR variants measure from the anchor, so (0, 0) here means the same point as (10, 0) in
    // the plain call.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {80, 50});
    expectNear(child->convertToNodeSpace({78, 50}), {10, 1});
    expectNear(child->convertToNodeSpaceAR({80, 50}), {0, 0});

    // The left transform is applied first, so a point goes out to the world and back, and must
    // return unchanged even through the mirrored parent.
    const AffineTransform roundTrip =
        child->getNodeToWorldTransform().then(child->getWorldToNodeTransform());
    expectNear(roundTrip.apply({3, 7}), {3, 7});
}

TEST_F(NodeTransform, ScenesAndLayersArePlacedByTheirCorner) {
    Layer* layer = Layer::create();
    layer->setContentSize({200, 100});
    // The position places the lower left corner, whatever the anchor point, so local (0, 0) lands
    // exactly there.
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    layer->setScale(2.0f);  // about the middle
    // The middle sits at (10 + 100, 20 + 50) = (110, 70) and stays put when scaled. The doubled
    // half size is (200, 100), so the corner moves to (110 - 200, 70 - 100) = (-90, -30).
    expectNear(layer->convertToWorldSpace({100, 50}), {110, 70});
    expectNear(layer->convertToWorldSpace({0, 0}), {-90, -30});
}

}  // namespace
}  // namespace engine
