// The title screen: the home music, an animated street in front of the shop with customers
// walking past or into its door, the start panel into the game, the sound switch and the
// parents' mail. The back key here asks the host to end the game.
#pragma once

#include <string>

#include "GUI/Base/Form.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"

namespace engine {
class Layer;
class Scene;
class SkeletonAnimation;
}  // namespace engine

class HomeForm : public Form {
  public:
    static constexpr const char* LAYOUT_FILE = "ui/UI_Home.csb";
    static constexpr const char* BACKGROUND_FILE = "imgs/home/ui_homeBg.jpg";
    static constexpr const char* START_SKELETON = "skeleton/home/start";
    static constexpr const char* DOOR_SKELETON = "skeleton/home/door";
    // Skeleton animations the screen plays.
    static constexpr const char* ANI_LOOP = "animation";
    static constexpr const char* ANI_DOOR_CLOSED = "close_door_stand";
    static constexpr const char* ANI_DOOR_OPEN = "open_door";
    static constexpr const char* ANI_DOOR_OPENED = "open_door_stand";
    static constexpr const char* ANI_DOOR_CLOSE = "close_door";
    static constexpr const char* ANI_START_ENTER = "chuxian";
    static constexpr const char* ANI_START_IDLE = "xunhuan";
    static constexpr const char* ANI_START_PRESSED = "start";
    static constexpr const char* ANI_WALK = "walk_zheng_kaixin";
    static constexpr const char* ANI_STAND_1 = "stand_01";
    static constexpr const char* ANI_STAND_2 = "stand_02";

    static constexpr float START_IDLE_DELAY = 1.0f;
    static constexpr float LOGO_DELAY = 0.5f;
    static constexpr float LOGO_FROM_TOP = 120.0f;
    static constexpr float START_SCENE_DELAY = 1.0f;
    static constexpr float MINI_GAME_DELAY = 0.2f;
    static constexpr float WALKER_INTERVAL = 8.0f;
    static constexpr float WALK_SPEED = 100.0f;  // points a second
    static constexpr float WALKER_SCALE = 0.5f;
    static constexpr float WALKER_OFF_SCREEN = 100.0f;
    static constexpr float WALKER_STOP_SECONDS = 2.0f;
    static constexpr float DOOR_WALK_SECONDS = 1.0f;
    static constexpr float BEHIND_DOOR_SECONDS = 1.0f;
    static constexpr int WALKER_ROLES = 4;
    static constexpr int WALKER_Z = 100;
    static constexpr int ROOT_Z = 7;
    static constexpr int LOGO_Z = 5;
    static constexpr const char* WALKER_SCHEDULE_KEY = "home_create_player";

    // A new engine scene holding a new home screen; the scene stays empty (one warning) when
    // the screen cannot be set up.
    static engine::Scene* scene();
    // Constructed, set up and built, handed to the release pool; null when the set-up fails.
    static HomeForm* createInst();

    HomeForm();

    // The form's set-up, then createUI.
    bool init() override;
    // Builds the screen: music, background, street, layout, buttons, start panel, logo and the
    // walkers. A missing layout leaves the street without buttons (the loader logs why).
    void createUI();
    // One walker past the shop or into its door; dt is ignored.
    void createPlayer(float dt);
    // The walker has reached the door: behind the door and the house, into the shop, then the
    // door closes.
    void onEnterDoorCall(engine::Node* walker);

    void onClickSoundOnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onClickSoundOffCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onClickToParenetsCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Layer* getHomeLayer() const { return homeLayer_; }
    engine::ui::Widget* getRoot() const { return root_; }
    engine::SkeletonAnimation* getDoorSkeleton() const { return doorSkeleton_; }
    engine::SkeletonAnimation* getStartSkeleton() const { return startSkeleton_; }
    int getWalkerCounter() const { return walkerCounter_; }
    const engine::Vec2& getRoadPoint1() const { return roadPoint1_; }
    const engine::Vec2& getRoadPoint2() const { return roadPoint2_; }

  protected:
    // Frees the textures nothing uses any more, shortly after.
    ~HomeForm() override;

  private:
    void addStreet();
    void bindButtons();
    void addStartSkeleton();
    void addLogo();
    void showSoundButtons();
    void onTouchMiniGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchStart(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Owned by the form's children.
    engine::Layer* homeLayer_ = nullptr;
    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* soundOnButton_ = nullptr;
    engine::ui::Widget* soundOffButton_ = nullptr;
    engine::ui::Widget* moreGamesButton_ = nullptr;
    engine::ui::Widget* startPanel_ = nullptr;
    engine::SkeletonAnimation* doorSkeleton_ = nullptr;
    engine::SkeletonAnimation* startSkeleton_ = nullptr;
    int walkerCounter_ = 0;
    engine::Vec2 roadPoint1_;
    engine::Vec2 roadPoint2_;
};
