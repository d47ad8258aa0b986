// The praise popup at the end of a step, a chore or an order: an animated praise word over a
// turning light, an Ok button that pops in after a second, and room for a native ad.
#pragma once

#include <functional>
#include <string>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

namespace engine {
class SkeletonAnimation;
}

// Which praise animation plays; any other value plays none.
enum WELLDONE_ANI_TYPE : int {
    WELLDONE_ANI_STEP = 0,      // "animation"
    WELLDONE_ANI_CHECKOUT = 1,  // "animation2", the cash register
    WELLDONE_ANI_SPARE = 2,     // "animation3"
};

// Create, set the callback and animation type, then add it with GameScene::addPopLayer at
// z-order 10: it is built when it enters the scene. Only its Ok button ("Img_Close") leaves it:
// the callback runs and the popup is removed at once.
class WelldoneForm : public Form {
  public:
    // Constructed, set up and autoreleased; null when the set-up fails.
    static WelldoneForm* create();
    // Shows the praise of aniType over the running game scene at z-order 10; its Ok runs then.
    // Without a game scene or a popup, then runs at once with one warning under logTag, so the
    // step the praise ends is never left hanging.
    static void showPraiseThen(int aniType, std::function<void()> then, const char* logTag);

    // Builds the popup the first time it enters the scene, then hides the banner.
    void onEnter() override;

    virtual std::function<void()> getCallback() { return callback_; }
    virtual void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    virtual int getAniType() { return aniType_; }
    virtual void setAniType(int type) { aniType_ = type; }

    // The animation name of a type; empty for a type without one.
    static std::string animationNameForType(int type);

    static constexpr const char* LAYOUT_FILE = "ui/UI_Welldone.csb";
    static constexpr int RES_SOUND_ID_PRAISE = 68;
    static constexpr float PRAISE_SOUND_DELAY = 0.5f;
    static constexpr float CLOSE_BUTTON_DELAY = 1.0f;
    static constexpr float TITLE_LIGHT_TURN_SECONDS = 5.0f;
    static constexpr float TITLE_LIGHT_FADE_SECONDS = 2.0f;
    static constexpr int SKELETON_Z_ORDER = 10;
    static constexpr int POPUP_Z = 10;
    // The board opens this far above "Panel_Board" for the ad; the ad is inset in the board.
    static constexpr float NATIVE_AD_BOARD_GAP = 50.0f;
    static constexpr float NATIVE_AD_INSET_X = 25.0f;
    static constexpr float NATIVE_AD_INSET_Y = 15.0f;

    // What tests look at.
    engine::ui::Widget* getRoot() const { return root_; }
    engine::SkeletonAnimation* getPraiseSkeleton() const { return praise_; }
    bool isShowingNativeAd() const { return showNativeAd_; }

  protected:
    WelldoneForm();

  private:
    void buildUI();
    void onTouchClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::function<void()> callback_;
    int aniType_ = WELLDONE_ANI_STEP;
    engine::ui::Widget* root_ = nullptr;  // the loaded layout, a child
    engine::SkeletonAnimation* praise_ = nullptr;
    bool showNativeAd_ = false;
};
