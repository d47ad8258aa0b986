// The black layer under a native ad: when it comes, where it sits, what hides or cancels it, and
// the retries while no scene runs.
#include <gtest/gtest.h>

#include "FormTestFixture.h"
#include "SDK/VexoSDK.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::LayerColor;
using engine::Scene;
using engine::WeakRef;

// Requests go to the VexoSDK singleton, frames are stepped by hand, and the results are read from
// the recorded host calls, the layer the SDK tracks and the children of the scene. The host call
// is made at once, while the layer waits 0.1 s, which is six frames, so the frame counts in the
// tests decide what has happened by then. Both host methods are answered after the base set-up,
// because a missing one logs a problem that counts against expectedProblems_. The later tests
// change or remove the running scene to show which scene gets the layer.
class NativeAdTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        answerHost("showNativeAd", "(IIII)V");
        answerHost("hideNativeAd", "()V");
    }
    static VexoSDK* sdk() { return VexoSDK::getInstance(); }
    // The colour layers of a scene (the backing layers).
    static std::vector<LayerColor*> layersOf(Scene* scene) {
        std::vector<LayerColor*> layers;
        // Only direct children are looked at, so a colour layer nested deeper in the scene is not
        // counted.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<LayerColor*>(child)) {
                layers.push_back(layer);
            }
        }
        return layers;
    }
    // An engine with no running scene at all.
    static void stopEveryScene() { resetDirector(); }
};

TEST_F(NativeAdTest, TheBackingLayerComesATenthOfASecondAfterTheRequest) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    ASSERT_EQ(host().calls().back().methodName, "showNativeAd");
    EXPECT_EQ(host().calls().back().arguments, (std::vector<engine::JavaValue>{240, 20, 480, 300}));
    // Five frames are about 0.083 s, just short of the delay; the sixth reaches 0.1 s.
    stepFrames(5);
    EXPECT_EQ(sdk()->getBackingLayer(), nullptr);
    stepFrames(1);
    LayerColor* layer = sdk()->getBackingLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene());
    EXPECT_EQ(layer->getLocalZOrder(), VexoSDK::BACKING_LAYER_Z);
    EXPECT_EQ(layer->getContentSize(), engine::Size(480, 300));
    EXPECT_EQ(layer->getPosition(), engine::Vec2(240, 20));
    EXPECT_EQ(layer->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_EQ(layersOf(scene()).size(), 1u);
}

TEST_F(NativeAdTest, ASecondRequestAsksTheHostAgainAndKeepsTheLayer) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    LayerColor* layer = sdk()->getBackingLayer();
    host().clearCalls();
    sdk()->ShowNativeAdWithRect(0, 0, 100, 50);
    EXPECT_EQ(host().calls().back().arguments, (std::vector<engine::JavaValue>{0, 0, 100, 50}));
    // Long enough for a second layer to come if one had been scheduled. The position checked below
    // is still that of the first rectangle, 240,20 and not 0,0.
    stepFrames(20);
    EXPECT_EQ(sdk()->getBackingLayer(), layer);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(240, 20));
    EXPECT_EQ(layersOf(scene()).size(), 1u);
}

TEST_F(NativeAdTest, HidingHidesAndForgetsTheLayerWhichStaysInItsScene) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    // Taken before hiding, since the SDK gives null afterwards. The scene still holds the layer,
    // which keeps this plain pointer valid.
    LayerColor* layer = sdk()->getBackingLayer();
    host().clearCalls();
    sdk()->HideNativeAd();
    EXPECT_EQ(hostCallNames(), std::vector<std::string>{"hideNativeAd"});
    EXPECT_EQ(sdk()->getBackingLayer(), nullptr);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getParent(), scene());
}

TEST_F(NativeAdTest, HidingBeforeTheLayerCameCancelsIt) {
    // A message box answered within 0.1 s must not leave a black layer behind.
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    // Three frames are 0.05 s, so the layer is still to come when it is hidden.
    stepFrames(3);
    sdk()->HideNativeAd();
    stepFrames(60);
    EXPECT_EQ(sdk()->getBackingLayer(), nullptr);
    EXPECT_TRUE(layersOf(scene()).empty());
    EXPECT_FALSE(scene()->isScheduled(VexoSDK::BACKING_LAYER_KEY));
}

TEST_F(NativeAdTest, AForgottenLayerThatDiesLeavesTheNewerOneInPlace) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    // A weak reference reads as null once the layer is destroyed, which the test needs after the
    // removal below.
    WeakRef<LayerColor> old(sdk()->getBackingLayer());
    sdk()->HideNativeAd();
    sdk()->ShowNativeAdWithRect(10, 10, 100, 100);
    stepFrames(7);
    LayerColor* newer = sdk()->getBackingLayer();
    ASSERT_NE(newer, nullptr);
    ASSERT_NE(newer, old.get());
    // The scene held the hidden layer, so removing it destroys it. Its end must not clear the
    // SDK's pointer, which by now belongs to the newer layer.
    old->removeFromParent();
    ASSERT_FALSE(old);
    EXPECT_EQ(sdk()->getBackingLayer(), newer);
}

TEST_F(NativeAdTest, TheLayerOfAGoneSceneIsForgottenAndANewOneCanCome) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    WeakRef<LayerColor> layer(sdk()->getBackingLayer());
    Scene* next = Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    // The scene change takes effect with this step; the old scene then goes and takes its layer
    // with it.
    stepFrames(1);
    ASSERT_FALSE(layer);
    EXPECT_EQ(sdk()->getBackingLayer(), nullptr);
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    ASSERT_NE(sdk()->getBackingLayer(), nullptr);
    EXPECT_EQ(sdk()->getBackingLayer()->getParent(), next);
}

TEST_F(NativeAdTest, TheLayerComesEvenWhenTheHostHasNoNativeAds) {
    host().unregisterMethod(VexoSDK::HOST_CLASS, "showNativeAd", "(IIII)V");
    host().unregisterMethod(VexoSDK::HOST_CLASS, "hideNativeAd", "()V");
    // One problem for the missing show method and one for the missing hide method.
    expectedProblems_ = 2;
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(7);
    LayerColor* layer = sdk()->getBackingLayer();
    ASSERT_NE(layer, nullptr);
    sdk()->HideNativeAd();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(NativeAdTest, WithoutARunningSceneTheRequestIsRetriedThreeTimesAtMost) {
    struct Case {
        // Fifteen frames are 0.25 s: the tries at 0.1 and 0.2 s find no scene, the one at 0.3 s
        // does. Twenty-one frames are 0.35 s, past the last try.
        int framesWithoutScene;
        bool layerComes;
    };
    // Retries at 0.1, 0.2 and 0.3 s; a scene that runs by the last one still gets the layer.
    for (const Case& c : {Case{3, true}, Case{15, true}, Case{21, false}, Case{40, false}}) {
        stopEveryScene();
        // A new instance for each case, so that no retry count or waiting request carries over
        // from the one before.
        VexoSDK::destroyInstanceForTests();
        sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
        stepFrames(c.framesWithoutScene);
        Scene* late = Scene::create();
        engine::Director::getInstance()->runWithScene(late);
        stepFrames(60);
        EXPECT_EQ(sdk()->getBackingLayer() != nullptr, c.layerComes) << c.framesWithoutScene;
        EXPECT_EQ(layersOf(late).size(), c.layerComes ? 1u : 0u) << c.framesWithoutScene;
        EXPECT_LE(sdk()->getRetryCount(), 4) << c.framesWithoutScene;
    }
}

TEST_F(NativeAdTest, HidingCancelsTheRetries) {
    stopEveryScene();
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    // Eight frames are about 0.13 s, after the first retry and before the second at 0.2 s.
    stepFrames(8);
    EXPECT_EQ(sdk()->getRetryCount(), 1);
    sdk()->HideNativeAd();
    Scene* late = Scene::create();
    engine::Director::getInstance()->runWithScene(late);
    stepFrames(60);
    EXPECT_EQ(sdk()->getRetryCount(), 1);
    EXPECT_TRUE(layersOf(late).empty());
}

TEST_F(NativeAdTest, ARequestOnAnotherSceneReplacesTheOneStillToCome) {
    sdk()->ShowNativeAdWithRect(240, 20, 480, 300);
    stepFrames(2);
    // Keeps the first scene alive so that its children can be read at the end.
    engine::RefPtr<Scene> first(scene());
    Scene* arcade = Scene::create();
    engine::Director::getInstance()->pushScene(arcade);
    stepFrames(1);
    sdk()->ShowNativeAdWithRect(0, 0, 100, 50);
    stepFrames(7);
    ASSERT_NE(sdk()->getBackingLayer(), nullptr);
    EXPECT_EQ(sdk()->getBackingLayer()->getParent(), arcade);
    engine::Director::getInstance()->popScene();
    // The first scene runs again here, so a request still scheduled on it would now bring its
    // layer.
    stepFrames(30);
    EXPECT_TRUE(layersOf(first.get()).empty()) << "no second layer under the shop";
}

}  // namespace
}  // namespace game::test
