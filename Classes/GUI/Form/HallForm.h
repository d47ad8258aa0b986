// The shop floor (window 7): wallpaper, floor, road, door, nine pieces of furniture and the
// avatar behind the counter; the day's cards and chore signs, the morning floor cleaning, and the
// finished and refused jobs of the day.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine
class AvatarRender;
class RoleArmature;
class RepeatSprite;

// The day's phase.
enum HALL_PHASE : int {
    HALL_PHASE_NEW = 0,       // just built; the check-in card has not been shown yet
    HALL_PHASE_PRE_WORK = 1,  // check-in card, floor cleaning, the day's chore
    HALL_PHASE_OPEN = 2,      // customers are spawned and served
    HALL_PHASE_CLOSED = 3,    // the day's customers are done: closing chore, check-out, night
};

// The code a chore screen posts with "ENotify_FinishJob"; the same codes tag the chore signs.
enum HALL_JOB : int {
    HALL_JOB_SHOW_WINDOW = 0,
    HALL_JOB_TIDY_ROOM = 1,
    HALL_JOB_SHOWCASE = 2,
    HALL_JOB_MATCH_GAME = 3,
};

// The cleaning kind: which spots and which tool the morning chore uses.
enum HALL_CLEANING : int {
    HALL_CLEANING_DIRT = 0,   // dirt spots and the cleaner
    HALL_CLEANING_WATER = 1,  // water spots and the mop (the chore as the day runs it)
};

class HallForm : public Form {
  public:
    HallForm();

    // A scene holding a new hall; nothing in the game uses it.
    static engine::Scene* scene();

    // The first entry builds the screen and prepares the day; every later one finishes the
    // customers' walks, brings their bubbles back, restarts spawning, shows the door closed,
    // redraws the avatar and shows the banner.
    void onEnter() override;

    // ---- The screen ------------------------------------------------------------------------
    void createUI();
    void openDoorNotify(engine::Ref* sender);
    void closeDoorNotify(engine::Ref* sender);
    // Re-skins wall and floor 1 s later.
    void refreshSkin(engine::Ref* sender);
    // The stored skin ids as the hall reads them: wallpaper below 2 is 1, floor below 8 is 7.
    static int wallpaperSkinId();
    static int floorSkinId();
    // The "File1" of a skin record; for an id without a record the default skin's (1 for the
    // wallpaper, 7 for the floor), with one warning.
    static std::string skinTexture(int id, int defaultId);

    // ---- The day ---------------------------------------------------------------------------
    void newDayPrepare();
    void showCheckInLayer();
    void showCheckOutLayer();
    void showShopCleaningMode();
    void hideShopCleaningMode();
    void showDailyWorkBeforeShopOpened();
    void showShopOpenAnimation();
    void showDailyWorkAfterShopClosed();
    void showStatsticForm();
    void finishOneDay(engine::Ref* sender);
    void checkfinishDailyPreWork(engine::Ref* sender);
    // Every spot of the cleaning kind's list is clean.
    bool checkFinishClean() const;
    void showCleaningGuide();
    void hideSlideGuide();
    // The chore of a game day: the show window on odd days (0, 1 and missing count as 1), the
    // tidy room on even ones.
    static HALL_JOB choreOfDay(int day);

    // ---- Jobs ------------------------------------------------------------------------------
    void finishJob(engine::Ref* sender);
    void denyJob(engine::Ref* sender);
    // The day's number of customers.
    virtual int GetMaxTaskPerDay();
    // The spawn step (every 10 s once the shop is open); creates customers only while it is.
    void createHeros(float dt);

    // The tap on a waiting customer: takes the order and opens the fitting room (or the gift
    // box for a parcel) 1 s later.
    void onTouchHeroCallback(engine::Node* sender, engine::ui::Widget::TouchEventType type);
    const std::vector<RoleArmature*>& getCustomers() const { return customers_; }
    // draw() % range + offset, drawn again while taken answers true; after 64 draws the first
    // free value in order (or the last draw when every value is taken), so that no run of
    // unlucky draws can keep the spawn step looping. The game draws with std::rand.
    static int drawFree(int range, int offset, const std::function<bool(int)>& taken,
                        const std::function<int()>& draw);

    // ---- Inspection ------------------------------------------------------------------------
    int getPhase() const { return phase_; }
    int getJobCount() const { return jobCount_; }
    bool isBuilt() const { return built_; }
    engine::Node* getRoot() const { return root_; }
    engine::Node* getCard() const { return card_; }
    engine::ui::Widget* getPopPanel() const { return popPanel_; }
    engine::ui::Widget* getCleaningPanel() const { return cleaningPanel_; }
    AvatarRender* getAvatar() const { return avatar_; }
    RepeatSprite* getWallSprite() const { return wallSprite_; }
    RepeatSprite* getFloorSprite() const { return floorSprite_; }
    const std::vector<engine::SkeletonAnimation*>& getSigns() const { return signs_; }
    const std::vector<engine::ui::Widget*>& getWaterSpots() const { return waterSpots_; }
    const std::vector<engine::ui::Widget*>& getDirtSpots() const { return dirtSpots_; }
    int getCleaningKind() const { return cleaningKind_; }
    // The skeleton of a furniture touch panel; null for another name.
    engine::SkeletonAnimation* getFurniture(const std::string& touchPanel) const;
    // A step that moves the day forward is waiting on one of the hall's delays: the furniture
    // does not leave the hall meanwhile, so the step cannot be dropped.
    bool isDayStepPending() const { return pendingDaySteps_ > 0 || card_ != nullptr || cleaning_; }

    // The furniture, in the order its skeletons are created.
    struct Furniture {
        const char* touchPanel;
        const char* skeleton;
        int zOrder;
        WINDOW_ID opens;  // WINDOW_ID_NONE: opens nothing
    };
    static const std::array<Furniture, 9>& furniture();

    // Spots of the cleaning chore need this many contacts.
    static constexpr int SPOT_CONTACTS = 1;
    static constexpr float SWIPE_DISTANCE = 100.0f;

  protected:
    ~HallForm() override;

  private:
    void buildCleaningTools();
    void buildSkins();
    void buildFurniture();
    void onTouchFurniture(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchCheckInPage(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchCloseOpenBoard(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchMopCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchCleanerCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchTool(engine::ui::Widget* tool, engine::ui::Widget::TouchEventType type, bool mop);
    void wipeSpot(engine::ui::Widget* spot, engine::ui::Widget* tool, bool mop);
    // The check-in (false) or check-out (true) card.
    void showTimeCard(bool checkOut);
    void closeCard(std::function<void()> done);
    void removeCard();
    void addSign(const std::string& touchPanel, HALL_JOB code);
    bool hasSign(int code) const;
    // Removes the first sign with code; then, with no sign left, what follows in this phase.
    void finishChore(int code);
    void startSpawning();
    void closingStep();
    // Writes the current customer's record of job jobCount_ ("{role,pay}" or "{role, 0}").
    void recordJob(const char* format, int pay);
    // A delay on the hall for a step that moves the day forward (see isDayStepPending).
    void delayDayStep(float delay, std::function<void()> step);
    void playDoor(const std::string& animation);
    engine::ui::Widget* widget(engine::Node* root, const std::string& name) const;

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* gamePanel_ = nullptr;
    engine::ui::Widget* touchPanel_ = nullptr;
    engine::ui::Widget* popPanel_ = nullptr;
    engine::ui::Widget* card_ = nullptr;
    engine::ui::Widget* cleaningPanel_ = nullptr;
    RepeatSprite* floorSprite_ = nullptr;
    RepeatSprite* wallSprite_ = nullptr;
    AvatarRender* avatar_ = nullptr;
    int phase_ = HALL_PHASE_NEW;
    int jobCount_ = 0;
    bool built_ = false;
    std::vector<engine::ui::Widget*> dirtSpots_;
    std::vector<engine::ui::Widget*> waterSpots_;
    int cleaningKind_ = HALL_CLEANING_DIRT;
    bool cleaning_ = false;
    std::vector<engine::SkeletonAnimation*> signs_;
    std::vector<RoleArmature*> customers_;
    std::array<engine::SkeletonAnimation*, 9> furnitureSkeletons_{};
    int pendingDaySteps_ = 0;
};
