// The full-screen popup that celebrates something just obtained: a rotating light and sparkles
// behind the item's icon, the amount rising as "+N", closed by the first tap anywhere.
#pragma once

#include <functional>
#include <string>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Layout;
}

// Built at creation; the caller adds it to the running scene or through
// GameScene::addPopLayer at z-order 10. The dark cover spans the window and swallows every
// touch, so nothing behind it can be pressed while it is open; its first finished tap calls the
// callback once, with the popup, and removes the popup at once (no animation, no sound).
class BuySuccessForm : public Form {
  public:
    using Callback = std::function<void(engine::Node* popup)>;
    using TextureResType = engine::ui::Widget::TextureResType;

    // Null when the set-up fails. The icon is a file (Local) or a sprite frame (Plist); number
    // above 0 shows "+number".
    static BuySuccessForm* create(const std::string& iconFile, TextureResType textureType,
                                  float iconScale, Callback callback, int number);

    // Changing the number after creation changes nothing on screen.
    virtual int getNumber() { return number_; }
    virtual void setNumber(int number) { number_ = number; }

    static constexpr const char* LIGHT_IMAGE = "imgs/common/ani_common_light.png";
    static constexpr const char* BURST_EFFECT = "animation/effect_jiesuo.plist";
    static constexpr const char* STAR_EFFECT = "animation/effect_huodedaoju_star2.plist";
    static constexpr const char* AMOUNT_FONT = "fonts/ARLRDBD.TTF";
    static constexpr int RES_SOUND_ID_OBTAINED = 68;
    static constexpr int AMOUNT_Z_ORDER = 99;
    static constexpr float AMOUNT_RISE = 200.0f;
    static constexpr float AMOUNT_RISE_SECONDS = 1.5f;
    static constexpr float LIGHT_TURN_SECONDS = 2.0f;

    // What tests look at.
    engine::ui::Layout* getCover() const { return cover_; }

  protected:
    BuySuccessForm();

  private:
    void buildUI();
    void onTouchCover(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int number_ = 0;
    std::string iconFile_;
    TextureResType iconTextureType_ = TextureResType::Local;
    float iconScale_ = 1.0f;
    Callback callback_;
    engine::ui::Layout* cover_ = nullptr;  // a child
    bool claimed_ = false;
};
