// The bridge to the Java host.
#include "SDK/VexoSDK.h"

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/VexoUtils.h"
#include "GUI/Base/Form.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

engine::JavaBridge* host() {
    return engine::JavaBridge::getInstance();
}

// Serves twice: as the wait before a layer is created on a scene, and as the gap between retries
// while no scene runs.
constexpr float BACKING_LAYER_DELAY = 0.1f;
constexpr float NO_VIDEO_BOX_DELAY = 0.1f;
// Retries of a backing layer asked for while no scene runs.
constexpr int BACKING_LAYER_RETRIES = 3;

}  // namespace

VexoSDK::~VexoSDK() {
    // The scene owns the layer, so the layer can outlive the bridge. Taking its callback away
    // leaves nothing on it that refers back to this object.
    if (backingLayer_ != nullptr) {
        backingLayer_->setDestructionCallback(nullptr);
    }
}

void VexoSDK::share(const std::string& /*path*/) {
    host()->callStaticVoid(HOST_CLASS, "share");
}

void VexoSDK::comment() {
    host()->callStaticVoid(HOST_CLASS, "comment");
}

bool VexoSDK::checkCanSaveImg() {
    return host()->callStaticBoolean(HOST_CLASS, "checkCanSaveImg", true);
}

std::string VexoSDK::getCaptureImgPath() {
    // The bridge hands Java's text over as UTF-8 and a null string as empty text.
    return host()->callStaticString(HOST_CLASS, "getCaptureImgPath", "");
}

void VexoSDK::flushCapturePicture(const std::string& path) {
    host()->callStaticVoidWithString(HOST_CLASS, "flushCameraEnviroment", path);
}

void VexoSDK::shareToEmail(const std::string& path) {
    host()->callStaticVoidWithString(HOST_CLASS, "sendEmail", path);
}

void VexoSDK::showParentsMail() {
    host()->callStaticVoid(HOST_CLASS, "showParentsMail");
}

void VexoSDK::ExitGame() {
    host()->callStaticVoid(HOST_CLASS, "ExitGame");
}

void VexoSDK::showAndordTestLog(const std::string& text) {
    host()->callStaticVoidWithString(HOST_CLASS, "showAndordTestLog", text);
}

void VexoSDK::showBannerAD() {
    host()->callStaticVoid(HOST_CLASS, "showBannerAD");
}

void VexoSDK::hideBannerAD() {
    host()->callStaticVoid(HOST_CLASS, "hideBannerAD");
}

void VexoSDK::showPopAD() {
    host()->callStaticVoid(HOST_CLASS, "showInterstitialAd");
}

bool VexoSDK::HaveNativeAd() {
    return host()->callStaticBoolean(HOST_CLASS, "hasNaiveAd", true);
}

void VexoSDK::ShowNativeAdWithRect(int x, int y, int width, int height) {
    // Reset here and not in addNativeAdShowBg: delayShowBg calls that method again for each retry,
    // and a reset there would keep the retries going without end.
    retryCount_ = 0;
    addNativeAdShowBg(x, y, width, height);
    host()->callStaticVoidWithFourInts(HOST_CLASS, "showNativeAd", x, y, width, height);
}

void VexoSDK::HideNativeAd() {
    // A layer still to come would otherwise cover the screen after the ad has gone.
    cancelPendingBackingLayer();
    // The layer is only hidden and stays a child of its scene until that scene lets it go. With
    // the pointer cleared, the next request creates a new layer instead of returning early in
    // addNativeAdShowBg.
    if (backingLayer_ != nullptr) {
        backingLayer_->setVisible(false);
        backingLayer_ = nullptr;
    }
    host()->callStaticVoid(HOST_CLASS, "hideNativeAd");
}

bool VexoSDK::canPlayVideo() {
    return host()->callStaticBoolean(HOST_CLASS, "hasVideoAd", false);
}

void VexoSDK::playVideo(const std::string& key) {
    host()->callStaticVoidWithString(HOST_CLASS, "playVideo", key);
}

void VexoSDK::videoResultCall(const std::string& key, bool failed) {
    // The flag comes from watchVideoComplete as result != 0, so a host result of 0 goes to the
    // notification below and a result of 1 to the delayed box.
    if (failed) {
        engine::WeakRef<VexoSDK> self(this);
        // The target is the bridge and not a scene, so the wait is not tied to the life of
        // whichever scene is running. The weak reference covers a bridge that is gone by then.
        engine::Director::getInstance()->getScheduler()->scheduleOnce(
            [self](float) {
                if (VexoSDK* bridge = self.get()) {
                    bridge->showNoVideoBox();
                }
            },
            this, NO_VIDEO_BOX_DELAY, false, VIDEO_RESULT_KEY);
        return;
    }
    engine::NotificationCenter::getInstance()->post(NOTIFY_FINISH_WATCH_VIDEO,
                                                    engine::String::create(key));
}

void VexoSDK::showNoVideoBox() {
    Form* box =
        messageBoxHooks_.create ? messageBoxHooks_.create(ALERT_MSG_NO_VIDEO, false) : nullptr;
    if (box == nullptr || !messageBoxHooks_.show) {
        engine::logWarning("sdk",
                           "the video failed, but the no-video message box (%d) could not "
                           "be created: nothing shown",
                           static_cast<int>(ALERT_MSG_NO_VIDEO));
        return;
    }
    // Held across show: the box is autoreleased until a scene takes it.
    engine::RefPtr<Form> held(box);
    messageBoxHooks_.show(box);
    // Set after show, so that this order replaces whatever z-order the hook used when it put the
    // box on the scene.
    box->setLocalZOrder(NO_VIDEO_BOX_Z);
}

void VexoSDK::addNativeAdShowBg(int x, int y, int width, int height) {
    // Stored ahead of every early return, because a retry gets no rectangle of its own:
    // delayShowBg reads these four fields back.
    adX_ = x;
    adY_ = y;
    adWidth_ = width;
    adHeight_ = height;
    // An existing layer keeps its size and place; a new rectangle changes only the stored fields.
    if (backingLayer_ != nullptr) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = GTools::getPopupScene();
    engine::WeakRef<VexoSDK> self(this);
    if (scene == nullptr) {
        director->getScheduler()->scheduleOnce(
            [self](float dt) {
                if (VexoSDK* bridge = self.get()) {
                    bridge->delayShowBg(dt);
                }
            },
            this, BACKING_LAYER_DELAY, false, BACKING_RETRY_KEY);
        return;
    }
    // One layer at most is on its way: a request on another scene replaces the earlier one.
    if (engine::Scene* pending = pendingScene_.get(); pending != nullptr && pending != scene) {
        pending->unschedule(BACKING_LAYER_KEY);
    }
    pendingScene_ = scene;
    engine::WeakRef<engine::Scene> weakScene(scene);
    // The task keeps its own copy of the rectangle. Bridge and scene are held weakly, since either
    // may be destroyed during the delay, and then no layer is created.
    scene->scheduleOnce(
        [self, weakScene, x, y, width, height](float) {
            VexoSDK* bridge = self.get();
            engine::Scene* target = weakScene.get();
            if (bridge != nullptr && target != nullptr) {
                bridge->createBackingLayer(target, x, y, width, height);
            }
        },
        BACKING_LAYER_DELAY, BACKING_LAYER_KEY);
}

void VexoSDK::createBackingLayer(engine::Scene* scene, int x, int y, int width, int height) {
    // The scheduled call has run, so cancelPendingBackingLayer has nothing left to unschedule on
    // this scene.
    pendingScene_.reset();
    engine::LayerColor* layer = engine::LayerColor::create(
        engine::Color4B(0, 0, 0, 255), static_cast<float>(width), static_cast<float>(height));
    engine::WeakRef<VexoSDK> self(this);
    // The callback holds the layer as a plain pointer and only compares it, never dereferences it,
    // because it runs while the layer is being destroyed. A counted reference here would let the
    // layer keep itself alive through its own callback.
    layer->setDestructionCallback([self, layer] {
        // A layer that was hidden and forgotten leaves a newer one in place.
        VexoSDK* bridge = self.get();
        if (bridge != nullptr && bridge->backingLayer_ == layer) {
            bridge->backingLayer_ = nullptr;
        }
    });
    backingLayer_ = layer;
    scene->addChild(layer);
    layer->setLocalZOrder(BACKING_LAYER_Z);
    // x and y are world points, while a child's position is relative to its parent. In an unscaled
    // scene shifted 10 to the right, a world x of 50 becomes 40.
    layer->setPosition(
        scene->convertToNodeSpace(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
}

void VexoSDK::delayShowBg(float /*dt*/) {
    // The count before the increment is tested: 0, 1 and 2 ask again, 3 gives up and leaves
    // retryCount_ at 4. With no scene throughout, the retries come about 0.1, 0.2 and 0.3 s after
    // the first request, and the call at 0.4 s ends the chain.
    const int attempts = retryCount_++;
    if (attempts < BACKING_LAYER_RETRIES) {
        addNativeAdShowBg(adX_, adY_, adWidth_, adHeight_);
    }
}

// A request can wait in two places: on a scene's own schedule, or on the Director's scheduler as a
// retry with the bridge as target. Both are cleared, so the caller need not know which applies. If
// the pending scene is already destroyed, its weak reference gives null and only the retry is
// unscheduled.
void VexoSDK::cancelPendingBackingLayer() {
    if (engine::Scene* pending = pendingScene_.get()) {
        pending->unschedule(BACKING_LAYER_KEY);
    }
    pendingScene_.reset();
    engine::Director::getInstance()->getScheduler()->unschedule(BACKING_RETRY_KEY, this);
}

std::string VexoSDK::getCurrTime() {
    return vexo::VexoUtils::getcurrTime();
}
