// The player's avatar: layered pictures chosen by the outfit saved under the five avatar save
// ids, with an idle animation (stand, then speak). Every instance reads the same saved outfit.
#pragma once

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

class AvatarRender : public engine::Sprite {
  public:
    // The avatar classes of the records.
    enum AvatarClass : int { SUIT = 0, COAT = 1, PANTS = 2, HAT = 3, HAND_ITEM = 4 };
    static constexpr const char* DEFAULT_HAT = "imgs/avatar/avatar4/ani_maozi_1.png";
    static constexpr const char* LAYOUT = "ui/Node_Avatar.csb";
    static constexpr int LAYERS = 6;

    // Constructed and set up; null when the set-up fails.
    static AvatarRender* create();
    bool init() override;
    void onEnter() override;

    void createUI();
    void readAvatar();
    void saveAvatar();
    // Reads the saved outfit and redraws it, then writes the outfit back.
    void refreshAvatar();
    // Wears the record id of avatar class classId (a suit alone, coat and pants together).
    void setAvatarItem(int classId, int id);
    // Forever: 5 s, "ani_Stand", 1 s, "ani_Speak".
    void playActorStandAnimation();
    // "ani_Speak" looping for 1 s, then the idle loop.
    void playActorSpeakAnimation();

    int getSuitID() const { return suitID_; }
    int getCoatID() const { return coatID_; }
    int getPantsID() const { return pantsID_; }
    int getCatID() const { return catID_; }
    int getItemID() const { return itemID_; }
    engine::ui::Widget* getRoot() const { return root_; }
    // "Img_Avatar_0" (the body) to "Img_Avatar_5" (the hand item); null when the layout lacks it.
    engine::ui::Widget* getLayer(int index) const;

    static constexpr float STAND_WAIT = 5.0f;
    static constexpr float SPEAK_WAIT = 1.0f;

  protected:
    AvatarRender() = default;

  private:
    // Shows layer with the picture of record id; a record that does not exist leaves the layer
    // empty (visible, no picture) with one warning.
    void showRecord(engine::ui::Widget* layer, int id);
    void playTimeline(const std::string& animation, bool loop);
    // The first record id of an avatar class; 0 when the class has none.
    static int firstOfClass(int classId);

    int suitID_ = 0;
    int coatID_ = 0;
    int pantsID_ = 0;
    int catID_ = 0;
    int itemID_ = 0;
    engine::ui::Widget* root_ = nullptr;
    std::array<engine::ui::Widget*, LAYERS> layers_{};
};
