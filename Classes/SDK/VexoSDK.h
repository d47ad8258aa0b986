// The bridge to the Java host: ads, rewarded videos, screenshots, sharing, e-mail and quitting go
// out through static methods of the host activity; the end of a video comes back in.
#pragma once

#include <functional>
#include <string>

#include "Common/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class LayerColor;
class Scene;
}  // namespace engine

class Form;

// Every host call looks its method up by name and JNI signature through the engine's Java
// bridge; a missing class or method does nothing and answers the default given with the call.
// Engine thread only; the host's own calls into the game are in SDK/VexoNative.h.
class VexoSDK : public vexo::Singleton<VexoSDK, engine::Ref> {
  public:
    // The host activity, with slashes as the Java bridge wants it.
    static constexpr const char* HOST_CLASS = "org/velunor/AppActivity";
    // What the video report and the native-ad backing layer are scheduled under.
    static constexpr const char* VIDEO_RESULT_KEY = "videoResult";
    static constexpr const char* BACKING_LAYER_KEY = "add_white_rectangle_key";
    static constexpr const char* BACKING_RETRY_KEY = "delayShowBg";
    // The backing layer's z-order in its scene, and the no-video box's above every popup.
    static constexpr int BACKING_LAYER_Z = 9999;
    static constexpr int NO_VIDEO_BOX_Z = 100;

    // The message box the bridge opens when a video failed. `create` builds an unshown box for
    // a message id with Yes/No buttons or one Ok button (null when it cannot be built); `show`
    // puts it on the running scene. The message box class fills them in; while they are empty
    // or `create` gives null, nothing is shown and one warning is logged.
    struct MessageBoxHooks {
        std::function<Form*(int msgID, bool isConfirmButton)> create;
        std::function<void(Form* box)> show;
    };

    VexoSDK() = default;

    // ---- Host calls (method, signature: default when missing) ----------------------------
    // "share" "()V"; the picture's path is not passed.
    void share(const std::string& path);
    // "comment" "()V": the store's rating page.
    void comment();
    // "checkCanSaveImg" "()Z": true.
    bool checkCanSaveImg();
    // "getCaptureImgPath" "()Ljava/lang/String;": the path the host picks for a new picture, as
    // UTF-8; empty when missing or null. Pass it through FileUtils::resolveWritablePath before
    // writing there.
    std::string getCaptureImgPath();
    // "flushCameraEnviroment" "(Ljava/lang/String;)V": a picture was saved at path.
    void flushCapturePicture(const std::string& path);
    // "sendEmail" "(Ljava/lang/String;)V".
    void shareToEmail(const std::string& path);
    // "showParentsMail" "()V".
    void showParentsMail();
    // "ExitGame" "()V".
    void ExitGame();
    // "showAndordTestLog" "(Ljava/lang/String;)V".
    void showAndordTestLog(const std::string& text);
    // "showBannerAD" / "hideBannerAD" "()V".
    void showBannerAD();
    void hideBannerAD();
    // "showInterstitialAd" "()V".
    void showPopAD();
    // "hasNaiveAd" "()Z": true.
    bool HaveNativeAd();
    // Schedules the black backing layer under the ad (afresh: the retry count restarts), then
    // "showNativeAd" "(IIII)V" with the rectangle in world points, origin bottom left.
    void ShowNativeAdWithRect(int x, int y, int width, int height);
    // Hides and forgets the backing layer, cancels one that is still to come, then
    // "hideNativeAd" "()V".
    void HideNativeAd();
    // "hasVideoAd" "()Z": false.
    bool canPlayVideo();
    // "playVideo" "(Ljava/lang/String;)V": the host reports the end through watchVideoComplete.
    void playVideo(const std::string& key);

    // ---- The game's side -----------------------------------------------------------------
    // The end of a rewarded video, on the engine thread. Watched: "ENotify_Finish_WatchVideo"
    // is posted at once with an engine::String holding key. Failed: 0.1 s later (on this
    // bridge, "videoResult") the no-video box opens at z-order 100, when it can be created.
    void videoResultCall(const std::string& key, bool failed);

    // The backing layer: an opaque black colour layer of the ad's size at z-order 9999 in the
    // running scene (during a fade, the incoming one), added 0.1 s after it is asked for.
    // Nothing new while one exists. Without a running scene the request is retried every 0.1 s,
    // three times at most.
    void addNativeAdShowBg(int x, int y, int width, int height);
    void delayShowBg(float dt);

    // The local time as "%d%02d%02d%02d%02d%02d".
    std::string getCurrTime();
    bool isPhone() { return true; }

    void setMessageBoxHooks(MessageBoxHooks hooks) { messageBoxHooks_ = std::move(hooks); }

    // What tests look at.
    engine::LayerColor* getBackingLayer() const { return backingLayer_; }
    int getRetryCount() const { return retryCount_; }

  protected:
    ~VexoSDK() override;

  private:
    void showNoVideoBox();
    void cancelPendingBackingLayer();
    void createBackingLayer(engine::Scene* scene, int x, int y, int width, int height);

    // The last native-ad rectangle asked for.
    int adX_ = 0;
    int adY_ = 0;
    int adWidth_ = 0;
    int adHeight_ = 0;
    // Attempts made while no scene was running.
    int retryCount_ = 0;
    // Owned by its scene; cleared by the layer's destruction when it still points at it.
    engine::LayerColor* backingLayer_ = nullptr;
    // The scene whose schedule will create the backing layer, while that is pending.
    engine::WeakRef<engine::Scene> pendingScene_;
    MessageBoxHooks messageBoxHooks_;
};
