// The arcade's service object: the shop fills its hooks before a launch, and the arcade reports
// how a game ended through the result callback.
#pragma once

#include <functional>

#include "Common/Singleton.h"
#include "engine/base/Rect.h"

// How an arcade visit ended.
enum MINI_GAME_RESULT : int {
    MINI_GAME_RESULT_PLAYED = 0,
    MINI_GAME_RESULT_WIN = 1,
    MINI_GAME_RESULT_NONE = 2,
};

// Every hook is empty until the shop installs it; an empty hook does nothing and answers false.
class MiniGTools : public vexo::Singleton<MiniGTools, engine::Ref> {
  public:
    using Query = std::function<bool()>;
    using Call = std::function<void()>;

    Query isShowAdLeaveGameHook;
    Query isSoundEnabledHook;
    std::function<void(const engine::Rect&)> showNativeAdHook;
    Call showLoadingNativeAdHook;
    Call hideNativeAdHook;
    Query isNativeAdLoadedHook;
    Query isRejectPopAndNativeHook;
    Call showPop1Hook;
    Call showPop2Hook;
    Call showNormalPopAdHook;
    Query isShowRandomPopAvailableHook;
    Call confirmPopHook;
    Call hidePopAdHook;
    Call showBannerAdHook;
    Call hideBannerAdHook;

    void SetResultCallback(std::function<void(int)> callback) {
        resultCallback_ = std::move(callback);
    }
    // Run by the arcade once, as it ends and just before it pops its scene. The callback is
    // taken first, so a second report of the same visit does nothing.
    void reportResult(int result);

  protected:
    ~MiniGTools() override = default;

  private:
    std::function<void(int)> resultCallback_;
};
