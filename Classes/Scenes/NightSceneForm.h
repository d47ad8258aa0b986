// The night screen: the shop's street goes from dark to light and back, then the next day
// starts in a fresh game scene. Building it clears the day's clock-in and clock-out times.
#pragma once

#include "GUI/Base/Form.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

class NightSceneForm : public Form {
  public:
    // Constructed, set up and built, autoreleased; null when the set-up fails.
    static NightSceneForm* createInst();

    // The base's leave step, then the banner is hidden.
    void onExit() override;

    static constexpr const char* LAYOUT_FILE = "ui/UI_Night.csb";
    static constexpr const char* SKELETON_JSON = "skeleton/night/fangzi.json";
    static constexpr const char* SKELETON_ATLAS = "skeleton/night/fangzi.atlas";
    static constexpr const char* DUSK_TO_LIGHT = "heizhuanbai";
    static constexpr const char* LIGHT_TO_DUSK = "baizhuanhei";
    static constexpr int RES_SOUND_ID_MUSIC_NIGHT = 36;
    static constexpr float FADE_SECONDS = 1.0f;

    // What tests look at.
    engine::ui::Widget* getRoot() const { return root_; }
    engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }

  protected:
    NightSceneForm();
    ~NightSceneForm() override;

  private:
    void createUI();
    // Once, when the second animation has played through.
    void startNextDay();

    engine::ui::Widget* root_ = nullptr;             // a child; null without a layout
    engine::SkeletonAnimation* skeleton_ = nullptr;  // a child; null without the skeleton
    bool nextDayStarted_ = false;
};
