// The show-window chore (window 37): the water can wets four spots on the shop window, the rag
// wipes them and rubs the dust off the glass, the brush scrubs four smudges; then praise and back
// to the hall, which hears the chore is done.
#pragma once

#include <functional>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class DrawNode;
class Image;
class RenderTexture;
class Scene;
}  // namespace engine

class ShowWindowForm : public Form {
  public:
    ShowWindowForm();
    bool init() override;
    // A new screen set up, null when that fails; scene() puts one in a scene of its own. The
    // shop itself builds the screen through the game scene.
    static ShowWindowForm* createInst();
    static engine::Scene* scene();

    void playStep1();
    void playStep2();
    void playStep3();
    void onTouchItem1Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchItem2Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchItem3Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // True when the glass is rubbed clean enough: fewer than a tenth of the dust samples are
    // still opaque. A screen without a dust layer is clean.
    bool checkCleanDirty();
    // True when no spot of the current step has passes left.
    bool checkIsDirtyClean() const;
    void cancelGuide();
    // cancelGuide, then the hint half a second later.
    void showGuide();
    void onScheduleGuide();
    void showGameOver();

    // How much dust is left on a picture: samples of a grid of at most DIRT_GRID x DIRT_GRID
    // pixel centres, and how many of them are not fully transparent. An empty or missing
    // picture has no samples, which counts as clean.
    struct DirtCoverage {
        int opaque = 0;
        int samples = 0;
        bool isClean() const { return opaque * 10 < samples || samples == 0; }
    };
    static DirtCoverage measureDirt(const engine::Image* image);

    static constexpr const char* LAYOUT_FILE = "ui/UI_RoomCleaning.csb";
    static constexpr const char* DIRT_IMAGE = "imgs/roomcleaning/ani_dirty_window.png";
    static constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
    static constexpr const char* GUIDE_KEY = "show_window_guide";
    static constexpr int SPOT_COUNT = 4;
    static constexpr int WATER_PASSES = 20;
    static constexpr int WIPE_PASSES = 10;
    static constexpr int SCRUB_PASSES = 10;
    static constexpr int DIRT_GRID = 64;
    static constexpr float ERASER_RADIUS = 50.0f;
    static constexpr unsigned ERASER_SEGMENTS = 50;
    static constexpr float FLY_IN_SECONDS = 1.0f;
    static constexpr float HOME_SECONDS = 0.2f;
    static constexpr float GUIDE_DELAY = 0.5f;
    static constexpr float DONE_SOUND_DELAY = 0.1f;
    static constexpr float NEXT_STEP_DELAY = 1.0f;
    static constexpr float NEXT_BUTTON_DELAY = 0.3f;
    static constexpr float SPOT_FADE_SECONDS = 0.5f;
    static constexpr int SOUND_RAG = 38;
    static constexpr int SOUND_WATER_CAN = 39;
    static constexpr int SOUND_BRUSH = 40;
    // The tools' home x, as fractions of the window width.
    static constexpr float WATER_CAN_X = 0.25f;
    static constexpr float RAG_X = 0.5f;
    static constexpr float BRUSH_X = 0.75f;

    // What tests look at.
    int getStep() const { return step_; }
    const std::vector<engine::ui::Widget*>& getSpots() const { return spots_; }
    engine::RenderTexture* getDirtLayer() const { return dirtLayer_; }
    engine::ui::Widget* getWaterCan() const { return waterCan_; }
    engine::ui::Widget* getRag() const { return rag_; }
    engine::ui::Widget* getBrush() const { return brush_; }
    engine::ui::Widget* getNextButton() const { return nextButton_; }

  protected:
    ~ShowWindowForm() override;

  private:
    bool createUI();
    void prepareTool(engine::ui::Widget* tool, float homeX,
                     void (ShowWindowForm::*handler)(engine::Ref*,
                                                     engine::ui::Widget::TouchEventType));
    void createDirtLayer(engine::ui::Widget* placeholder);
    void startStep(int step, const char* spotFormat, int passes, int opacity);
    void flyIn(engine::ui::Widget* tool);
    engine::ui::Widget* toolOfStep() const;
    // Began for every tool: the hint goes, the tool jumps under the finger, the loop starts.
    void takeTool(engine::ui::Widget* tool, int sound);
    // Released or cancelled: the tool goes home, the loop stops.
    void dropTool(engine::ui::Widget* tool, engine::ui::Widget::TouchEventType type);
    // Takes one pass from every spot with passes left that area (world space) covers, then
    // tells passed the spot and what it has left.
    void passOver(const engine::Rect& area,
                  const std::function<void(engine::ui::Widget*, int)>& passed);
    void eraseDirt(const engine::Vec2& world);
    // The step's tool goes home for good, the stars show and the next thing follows a second
    // later; particleZ is where the stars go.
    void finishStep(engine::ui::Widget* tool, int particleZ, void (ShowWindowForm::*next)());
    // The end of the chore, from the praise popup or the skip button: the hall is shown and
    // told the show window is done.
    static void returnToHall();
    void onTouchNext(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::vector<engine::ui::Widget*> spots_;
    engine::RefPtr<engine::DrawNode> eraser_;
    engine::RenderTexture* dirtLayer_ = nullptr;  // a child of "Panel_Dirty"; null without dust
    int step_ = 0;
    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* dirtyPanel_ = nullptr;
    engine::ui::Widget* toolsPanel_ = nullptr;
    engine::ui::Widget* waterCan_ = nullptr;
    engine::ui::Widget* spout_ = nullptr;  // in the can; only it wets a spot
    engine::ui::Widget* rag_ = nullptr;
    engine::ui::Widget* brush_ = nullptr;
    engine::ui::Widget* nextButton_ = nullptr;
};
