// The hall on the game's own content: its build, skins, furniture, door, the day from the
// clock-in swipe through the cleaning to the chore sign and the opening board, jobs, the closing
// step and the end of the day, and the avatar's outfit.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../Common/PopupTestFixture.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Entity/ItemList.h"
#include "Entity/RoleModel.h"
#include "Entity/TaskModel.h"
#include "GUI/Avatar/AvatarRender.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/RepeatSprite.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/HallForm.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::ui::Widget;

// Writes straight to the key-value store under the mapped key. Tests use it to set a record before
// the hall or the avatar reads it.
void storeInt(SAVE_ID id, int value) {
    engine::KeyValueStore::getInstance()->setIntegerForKey(SaveMapping::getSaveKey(id), value);
}

// Reads the store directly as well. The tests take an empty text to mean that no record is there.
std::string storedText(SAVE_ID id) {
    return engine::KeyValueStore::getInstance()->getStringForKey(SaveMapping::getSaveKey(id));
}

// The texture's file, from "imgs/" on.
std::string skinOf(RepeatSprite* sprite) {
    // Skins are compared without the folder they were loaded from:
    // "/data/imgs/skin/ani_floor_1.png" becomes "imgs/skin/ani_floor_1.png". The last "imgs/" is
    // the one used, and a path without it is returned whole.
    const std::string& path = sprite->getTexture()->getPath();
    const size_t at = path.rfind("imgs/");
    return at == std::string::npos ? path : path.substr(at);
}

// A test enters the hall, walks it through the day with clockIn, mopTheFloor and openShop in that
// order, and checks phase, cards, signs, customers and stored records. Each of these helpers
// relies on the state the one before it leaves behind. Jobs are reported by notification, as the
// other screens would do it, and time passes only through stepped frames.
class HallFormTest : public PopupTestFixture {
  protected:
    void SetUp() override {
        PopupTestFixture::SetUp();
        // The hall plays the game's own sounds.
        engine::AudioEngine::getInstance()->setPathResolver(
            [](const std::string& name) { return std::string(VELUNOR_RES_DIR) + "/" + name; });
    }

    // A hall added to the running scene (its first entry builds it).
    HallForm* enterHall() {
        // The scene holds the hall once it is added, and hall_ is a plain pointer to it. The
        // single frame lets the first entry run.
        hall_ = engine::initAndAutorelease(new HallForm());
        scene()->addChild(hall_);
        stepFrames(1);
        return hall_;
    }

    // The hall leaves the scene, its actions cleaned up as a screen switch does, and is added
    // again: its entry runs once more.
    void leaveAndReenterHall() {
        // The scene's reference goes with the removal. Without this extra one the hall could be
        // destroyed before it is added again.
        engine::RefPtr<HallForm> keep(hall_);
        hall_->removeFromParentAndCleanup(true);
        scene()->addChild(hall_);
    }

    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one. At 60 frames a second, 1.1 s is 66 frames.
    void runSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Swipes the time card down by distance points and lets its sequence run out.
    void swipeCard(float distance) {
        // The y axis points up, so a downward swipe subtracts the distance. A distance of 120
        // sends moves to 60 and 120 below the centre, and a negative distance swipes upwards. No
        // frame is stepped here, so callers wait for the card's sequence themselves.
        Widget* page = widget(hall_->getCard(), "Img_CheckIn_Page");
        const engine::Vec2 from = worldCentre(page);
        engine::InputInjector::touchDown(from);
        engine::InputInjector::touchMove(from + engine::Vec2(0, -distance / 2));
        engine::InputInjector::touchMove(from + engine::Vec2(0, -distance));
        engine::InputInjector::touchUp(from + engine::Vec2(0, -distance));
    }

    // The card needs 0.6 s to appear and become ready. The swipe of 120 points is past the 100
    // that the card asks for, and after six seconds the card is gone and the cleaning panel is up.
    void clockIn() {
        runSeconds(0.6f);
        ASSERT_NE(hall_->getCard(), nullptr);
        swipeCard(120.0f);
        runSeconds(6.0f);
    }

    // Drags the mop from its mark over every water spot.
    void mopTheFloor() {
        runSeconds(1.1f);
        Widget* mop = widget(hall_->getPopPanel(), "Img_Mop");
        const engine::Vec2 home = worldCentre(mop);
        engine::InputInjector::touchDown(home);
        // One frame is stepped for each spot so that the hall deals with the mop at that place
        // before the next move takes it away.
        for (Widget* spot : hall_->getWaterSpots()) {
            engine::InputInjector::touchMove(worldCentre(spot) + engine::Vec2(0, 20));
            stepFrames(1);
        }
        // The release is at the mop's present position, which is no longer the home point where
        // the touch began.
        engine::InputInjector::touchUp(worldCentre(mop));
    }

    // From the clock-in through the cleaning and the day's chore to the closed opening board.
    void openShop() {
        clockIn();
        mopTheFloor();
        runSeconds(1.1f);
        // The chore reported must be the one whose sign hangs in the hall. A fresh save is on a
        // day whose chore is the show window, and any other code would leave the sign up and the
        // board closed.
        postJob(HALL_JOB_SHOW_WINDOW);
        runSeconds(1.5f);
        tap(widget(hall_->getCard(), "Img_Close"));
        runSeconds(0.6f);
    }

    void post(const char* name, engine::Ref* payload = nullptr) {
        engine::NotificationCenter::getInstance()->post(name, payload);
    }

    // The payload tells the two uses of the notification apart. With a job code it reports a chore
    // or the closing match, and without one it reports a customer's order as finished.
    void postJob(int code) { post("ENotify_FinishJob", engine::Integer::create(code)); }

    // Each customer's bubble warns while its garment's icon is not drawn yet.
    void expectMissingOrderIcons() {
        // Only the customers let in so far are counted, so a test calls this after its last
        // customer has entered.
        for (RoleArmature* customer : hall_->getCustomers()) {
            if (customer->getClothID() == 0) {
                continue;  // a parcel: no garment in the bubble
            }
            char icon[64];
            // The id is padded to two digits: cloth 7 gives "imgs/cloth/cloth_07/ui_icon.png".
            std::snprintf(icon, sizeof icon, "imgs/cloth/cloth_%02d/ui_icon.png",
                          customer->getClothID());
            if (!engine::FileUtils::getInstance()->isFileExist(icon)) {
                ++expectedProblems_;
            }
        }
    }

    // Set by enterHall, so the helpers that use it may only be called after that.
    HallForm* hall_ = nullptr;
};

TEST_F(HallFormTest, FirstEntryBuildsTheShopWithItsFurnitureAvatarAndSkins) {
    HallForm* hall = enterHall();
    ASSERT_TRUE(hall->isBuilt());
    EXPECT_EQ(hall->getPhase(), HALL_PHASE_NEW);
    for (const HallForm::Furniture& piece : HallForm::furniture()) {
        // Each piece is looked up by the name of its touch panel, the same key that the furniture
        // tests use for their taps.
        engine::SkeletonAnimation* skeleton = hall->getFurniture(piece.touchPanel);
        ASSERT_NE(skeleton, nullptr) << piece.skeleton;
        EXPECT_EQ(skeleton->getCurrentAnimationName(), "aniStand");
        EXPECT_EQ(skeleton->getLocalZOrder(), piece.zOrder);
    }
    ASSERT_NE(hall->getAvatar(), nullptr);
    EXPECT_FLOAT_EQ(hall->getAvatar()->getScale(), 0.45f);
    ASSERT_NE(hall->getWallSprite(), nullptr);
    ASSERT_NE(hall->getFloorSprite(), nullptr);
    EXPECT_EQ(skinOf(hall->getWallSprite()), "imgs/skin/ani_wallpaper_1.png");
    EXPECT_EQ(skinOf(hall->getFloorSprite()), "imgs/skin/ani_floor_1.png");
    // The panel with the cleaning tools stays hidden until the check-in is done.
    EXPECT_FALSE(hall->getPopPanel()->isVisible());
}

TEST_F(HallFormTest, StoredSkinIdsCountFromTheirFirstSkinAndAMissingRecordFallsBack) {
    const struct {
        int wallpaper, floor, wallSkin, floorSkin;
    } cases[] = {{0, 0, 1, 7}, {1, 7, 1, 7}, {3, 9, 3, 9}};
    // An id of 0 means nothing is stored and gives the first skin of its kind. Wallpapers start at
    // 1 and floors at 7, so the default floor has the id 7 even though its picture is number 1.
    for (const auto& c : cases) {
        storeInt(SAVE_ID_INT_SKIN_WALLPAGE, c.wallpaper);
        storeInt(SAVE_ID_INT_SKIN_FLOOR, c.floor);
        EXPECT_EQ(HallForm::wallpaperSkinId(), c.wallSkin);
        EXPECT_EQ(HallForm::floorSkinId(), c.floorSkin);
    }
    // Id 99 has no record, so the picture of the fallback id 1 is returned and one problem is
    // logged.
    EXPECT_EQ(HallForm::skinTexture(99, 1), "imgs/skin/ani_wallpaper_1.png");
    ++expectedProblems_;
}

TEST_F(HallFormTest, SkinNotificationReskinsOneSecondLater) {
    HallForm* hall = enterHall();
    storeInt(SAVE_ID_INT_SKIN_WALLPAGE, 4);
    post("ENotify_RefreshSkin");
    // The two waits stand on either side of the one second delay: at 0.9 s the old wallpaper is
    // still up, and at 1.1 s the new one is.
    runSeconds(0.9f);
    EXPECT_EQ(skinOf(hall->getWallSprite()), "imgs/skin/ani_wallpaper_1.png");
    runSeconds(0.2f);
    EXPECT_EQ(skinOf(hall->getWallSprite()), "imgs/skin/ani_wallpaper_4.png");
}

TEST_F(HallFormTest, DoorTimelinesSwingTheDoorOpenAndShut) {
    HallForm* hall = enterHall();
    Widget* door = widget(hall->getRoot(), "Img_Door");
    post("ENotify_OpenDoor");
    runSeconds(0.5f);
    // The door swings by its horizontal scale: 1 is shut, and close to 0 is open.
    EXPECT_LT(door->getScaleX(), 0.2f);
    post("ENotify_CloseDoor");
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(door->getScaleX(), 1.0f);
    // The hall leaves with its door open (a customer was walking in): it comes back shut.
    post("ENotify_OpenDoor");
    runSeconds(0.5f);
    ASSERT_LT(door->getScaleX(), 0.2f);
    // Leaving cleans up the actions, so no closing timeline could finish the swing. The entry
    // itself has to put the door back.
    leaveAndReenterHall();
    stepFrames(1);
    EXPECT_FLOAT_EQ(door->getScaleX(), 1.0f);
}

TEST_F(HallFormTest, ClockInNeedsADownwardSwipeOfAHundredPoints) {
    HallForm* hall = enterHall();
    runSeconds(0.6f);
    ASSERT_EQ(hall->getPhase(), HALL_PHASE_PRE_WORK);
    Widget* page = widget(hall->getCard(), "Img_CheckIn_Page");
    // One point short of the limit: the page must still take touches and no time may be stored.
    swipeCard(99.0f);
    runSeconds(1.0f);
    EXPECT_TRUE(page->isTouchEnabled());
    EXPECT_EQ(storedText(SAVE_ID_STRING_CHECKIN_TIME), "");
    // An upward swipe of twice the length, which shows that the direction counts and not the
    // distance alone.
    swipeCard(-200.0f);
    runSeconds(1.0f);
    EXPECT_TRUE(page->isTouchEnabled());
    // Exactly 100 points is enough. The page then stops taking touches, so the card cannot be
    // stamped a second time while its sequence runs.
    swipeCard(100.0f);
    runSeconds(3.0f);
    EXPECT_FALSE(page->isTouchEnabled());
    EXPECT_NE(storedText(SAVE_ID_STRING_CHECKIN_TIME), "");
    runSeconds(3.0f);
    EXPECT_EQ(hall->getCard(), nullptr);
    EXPECT_TRUE(hall->getCleaningPanel()->isVisible());
}

TEST_F(HallFormTest, CleaningFindsItsSpotsByNameAndEndsOnTheLastWipeWithTheChoreSign) {
    HallForm* hall = enterHall();
    clockIn();
    ASSERT_EQ(hall->getWaterSpots().size(), 5u);
    EXPECT_EQ(hall->getDirtSpots().size(), 3u);
    EXPECT_EQ(hall->getCleaningKind(), HALL_CLEANING_WATER);
    // Nothing is wiped yet. This makes sure that the true result after mopping comes from the
    // mopping.
    EXPECT_FALSE(hall->checkFinishClean());
    mopTheFloor();
    // No time is stepped after the mopping, so the cleaning has to end on the last wipe itself.
    // The chore sign follows about a second later and is therefore still missing here.
    EXPECT_TRUE(hall->checkFinishClean());
    EXPECT_FALSE(hall->getCleaningPanel()->isVisible());
    EXPECT_TRUE(hall->getSigns().empty());
    runSeconds(1.1f);
    ASSERT_EQ(hall->getSigns().size(), 1u);
    EXPECT_EQ(hall->getSigns().front()->getTag(), HALL_JOB_SHOW_WINDOW);
}

TEST_F(HallFormTest, ToolsIgnoreTouchesWhileNoCleaningRuns) {
    HallForm* hall = enterHall();
    Widget* cleaner = widget(hall->getPopPanel(), "Img_Cleaner");
    const engine::Vec2 before = cleaner->getPosition();
    // The panel and the tool are shown by hand so that the touch can reach them. What keeps the
    // tool still is then the lack of a running cleaning, not its being hidden.
    hall->getPopPanel()->setVisible(true);
    cleaner->setVisible(true);
    engine::InputInjector::touchDown(worldCentre(cleaner));
    engine::InputInjector::touchMove(worldCentre(cleaner) + engine::Vec2(-300, 0));
    engine::InputInjector::touchUp(worldCentre(cleaner) + engine::Vec2(-300, 0));
    EXPECT_EQ(cleaner->getPosition(), before);
}

TEST_F(HallFormTest, TheMopTakenAgainOnItsWayHomeStaysUnderTheFinger) {
    HallForm* hall = enterHall();
    clockIn();
    runSeconds(1.1f);
    Widget* mop = widget(hall->getPopPanel(), "Img_Mop");
    const engine::Vec2 home = worldCentre(mop);
    const engine::Vec2 away = home + engine::Vec2(-200, 0);
    engine::InputInjector::touchDown(home);
    engine::InputInjector::touchMove(away);
    engine::InputInjector::touchUp(away);
    // Three frames bring the mop a short way into its trip home, so it is caught while still
    // moving.
    stepFrames(3);
    const engine::Vec2 grip = worldCentre(mop);
    engine::InputInjector::touchDown(grip);
    // A homing move that was still running would carry the mop off in these 20 frames. It has to
    // stop when the mop is taken again, and half a point is left for rounding.
    stepFrames(20);
    EXPECT_NEAR(worldCentre(mop).x, grip.x, 0.5f);
    EXPECT_NEAR(worldCentre(mop).y, grip.y, 0.5f);
    engine::InputInjector::touchUp(grip);
}

TEST_F(HallFormTest, ChoreOfTheDayAlternatesFromTheFirstDay) {
    // Days 0 and 1 share the show window, so a save without a day count behaves like the first
    // day. From there odd days have the show window and even days the tidy room, as day 8 shows.
    const struct {
        int day;
        HALL_JOB chore;
    } cases[] = {{0, HALL_JOB_SHOW_WINDOW},
                 {1, HALL_JOB_SHOW_WINDOW},
                 {2, HALL_JOB_TIDY_ROOM},
                 {3, HALL_JOB_SHOW_WINDOW},
                 {8, HALL_JOB_TIDY_ROOM}};
    for (const auto& c : cases) {
        EXPECT_EQ(HallForm::choreOfDay(c.day), c.chore) << c.day;
    }
}

TEST_F(HallFormTest, FurnitureReactsOnceAndStaysWhileADayStepIsPending) {
    HallForm* hall = enterHall();
    Widget* clock = widget(hall->getRoot(), "Panel_Touch_Clock");
    // The check-in card is due: the furniture keeps still so the step cannot be dropped.
    ASSERT_TRUE(hall->isDayStepPending());
    tap(clock);
    EXPECT_EQ(hall->getFurniture("Panel_Touch_Clock")->getCurrentAnimationName(), "aniStand");
    clockIn();
    mopTheFloor();
    runSeconds(1.1f);
    ASSERT_FALSE(hall->isDayStepPending());
    tap(clock);
    EXPECT_EQ(hall->getFurniture("Panel_Touch_Clock")->getCurrentAnimationName(), "aniClick");
    // The panel is shut off during the bounce, so a second tap cannot start it again. After 0.6 s
    // it is back.
    EXPECT_FALSE(clock->isTouchEnabled());
    runSeconds(0.6f);
    EXPECT_TRUE(clock->isTouchEnabled());
    EXPECT_EQ(hall->getFurniture("Panel_Touch_Clock")->getCurrentAnimationName(), "aniStand");
}

TEST_F(HallFormTest, FurnitureWaitsForEveryPendingDayStepThroughTheDay) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    // With a single customer and no parcel, one finished order is enough to close the shop further
    // down.
    task->setCustomCount(1);
    task->setIsShowExpress(false);
    // Taps the clock; true when it bounced. Its panel is touchable again 0.5 s later.
    auto reacts = [this, hall] {
        tap(widget(hall->getRoot(), "Panel_Touch_Clock"));
        const bool bounced =
            hall->getFurniture("Panel_Touch_Clock")->getCurrentAnimationName() == "aniClick";
        // Waits out the panel's pause, so that a later refusal can only come from a pending day
        // step. Each call therefore also uses up 0.6 s of the hall's time, which the waits in
        // between build on.
        runSeconds(0.6f);
        return bounced;
    };
    clockIn();
    EXPECT_FALSE(reacts()) << "while the floor is cleaned";
    mopTheFloor();
    runSeconds(1.1f);
    postJob(HALL_JOB_SHOW_WINDOW);
    EXPECT_FALSE(reacts()) << "while the opening board is up";
    runSeconds(1.0f);
    tap(widget(hall->getCard(), "Img_Close"));
    runSeconds(0.6f);
    ASSERT_EQ(hall->getPhase(), HALL_PHASE_OPEN);
    EXPECT_TRUE(reacts()) << "in the open shop";
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    RoleArmature* customer = hall->getCustomers()[0];
    // The callback is called directly, so the customer need not have reached the counter first.
    hall->onTouchHeroCallback(customer, Widget::TouchEventType::Ended);
    // The order switch is still due at 0.2 s. This wait, the 0.6 s inside reacts and the 0.5 s
    // that follow make 1.3 s, by which time it has happened.
    runSeconds(0.2f);
    EXPECT_FALSE(reacts()) << "while the order switch is due";
    runSeconds(0.5f);
    EXPECT_TRUE(reacts()) << "once the order has switched";
    // The only customer of the day is finished, so the shop closes at once, while the closing sign
    // is still to come.
    post("ENotify_FinishJob");
    ASSERT_EQ(hall->getPhase(), HALL_PHASE_CLOSED);
    EXPECT_FALSE(reacts()) << "while the closing step is due";
    runSeconds(1.5f);
    ASSERT_EQ(hall->getSigns().size(), 1u);
    EXPECT_TRUE(reacts()) << "under the closing sign";
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, ChoreDoneOpensTheBoardAndItsCloseOpensTheShop) {
    HallForm* hall = enterHall();
    clockIn();
    mopTheFloor();
    runSeconds(1.1f);
    postJob(HALL_JOB_TIDY_ROOM);  // no such sign: the show-window sign stays
    EXPECT_EQ(hall->getSigns().size(), 1u);
    postJob(HALL_JOB_SHOW_WINDOW);
    EXPECT_TRUE(hall->getSigns().empty());
    // The board is there as soon as the chore is reported, but its close button is tapped only
    // after 1.5 s, when the board has settled.
    ASSERT_NE(hall->getCard(), nullptr);
    EXPECT_EQ(hall->getCard()->getName(), "Panel_NewDay");
    runSeconds(1.5f);
    tap(widget(hall->getCard(), "Img_Close"));
    runSeconds(0.6f);
    EXPECT_EQ(hall->getCard(), nullptr);
    EXPECT_EQ(hall->getPhase(), HALL_PHASE_OPEN);
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, LastJobClosesTheShopAndTheDayEndsWithItsRecordsCleared) {
    HallForm* hall = enterHall();
    openShop();
    ASSERT_EQ(hall->getPhase(), HALL_PHASE_OPEN);
    // A record is planted in the first slot so that its clearing at the end of the day can be
    // seen.
    engine::KeyValueStore::getInstance()->setStringForKey(
        SaveMapping::getSaveKey(SAVE_ID_STRING_ROLE1_DATA), "{2,45}");
    postJob(HALL_JOB_SHOW_WINDOW);  // a chore while open changes nothing
    EXPECT_EQ(hall->getJobCount(), 0);
    const int customers = hall->GetMaxTaskPerDay();
    // Refused and finished orders are mixed because both count towards the end of the day.
    for (int i = 0; i < customers; ++i) {
        post(i % 2 == 0 ? "ENotify_DenyJob" : "ENotify_FinishJob");
    }
    EXPECT_EQ(hall->getJobCount(), customers);
    EXPECT_EQ(hall->getPhase(), HALL_PHASE_CLOSED);
    runSeconds(2.1f);
    // This flag lets the player into the closing match, and it is set only when all of the day's
    // orders are done.
    EXPECT_TRUE(Player::getInstance()->getIsFinishAllTask());
    ASSERT_EQ(hall->getSigns().size(), 1u);
    EXPECT_EQ(hall->getSigns().front()->getTag(), HALL_JOB_MATCH_GAME);
    postJob(HALL_JOB_MATCH_GAME);
    // The statistics board needs the game scene, which this hall has not: on to the card.
    ASSERT_NE(hall->getCard(), nullptr);
    auto* checkIn = dynamic_cast<engine::ui::Text*>(widget(hall->getCard(), "Label_CheckIn_Time"));
    EXPECT_TRUE(checkIn->isVisible());
    EXPECT_EQ(checkIn->getString(), storedText(SAVE_ID_STRING_CHECKIN_TIME));
    // Read before the check-out swipe, so the check below compares with the day that is just
    // ending.
    const int day = SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0);
    runSeconds(0.6f);
    swipeCard(150.0f);
    runSeconds(6.0f);
    EXPECT_EQ(SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), day + 1);
    // Cleared with the day's increment, not by the step that can still be dropped.
    EXPECT_EQ(storedText(SAVE_ID_STRING_ROLE1_DATA), "");
    EXPECT_NE(storedText(SAVE_ID_STRING_CHECKOUT_TIME), "");
    // Counted before the night begins, because hall_ belongs to the scene that is then replaced.
    expectMissingOrderIcons();
    // The day ends in the night, which empties the clock texts and leads on to the next day.
    runSeconds(2.0f);
    // The night is a scene of its own, so the one running is no longer the fixture's.
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene());
    EXPECT_EQ(storedText(SAVE_ID_STRING_CHECKOUT_TIME), "");
}

TEST_F(HallFormTest, TheClosingSignKeepsTheDaysEndOpenAfterTheLobbyIsLeftThroughTheMenu) {
    HallForm* hall = enterHall();
    openShop();
    for (int i = 0; i < hall->GetMaxTaskPerDay(); ++i) {
        post("ENotify_DenyJob");
    }
    runSeconds(2.1f);
    ASSERT_TRUE(Player::getInstance()->getIsFinishAllTask());
    // The lobby's confirmed leave-step resets the current job on the way back to the hall.
    leaveAndReenterHall();
    // The reset clears the finished flag, so only the hall's next entry can set it again. It does
    // so because the closing sign is still up.
    Player::getInstance()->reset();
    leaveAndReenterHall();
    EXPECT_TRUE(Player::getInstance()->getIsFinishAllTask());
    // A won match still ends the day.
    postJob(HALL_JOB_MATCH_GAME);
    EXPECT_TRUE(hall->getSigns().empty());
    EXPECT_NE(hall->getCard(), nullptr);
    expectMissingOrderIcons();
}

// The counterpart of the test above: entering the hall again must not set the flag while orders
// are still open.
TEST_F(HallFormTest, AnOpenShopDoesNotLetTheClosingMatchInFree) {
    enterHall();
    openShop();
    leaveAndReenterHall();
    EXPECT_FALSE(Player::getInstance()->getIsFinishAllTask());
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, OpenShopLetsTheDaysCustomersInEveryTenSecondsWithGarmentOrders) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    task->setCustomCount(3);
    task->setIsShowExpress(false);
    task->setIsControl(false);
    task->setClothData({});  // a short list: random orders all the same, never the parcel
    clockIn();
    mopTheFloor();
    runSeconds(1.1f);
    // The spawn step is called by hand before opening and must let nobody in, since the shop's
    // phase is checked first.
    hall->createHeros(0.0f);
    EXPECT_TRUE(hall->getCustomers().empty());  // not open yet
    postJob(HALL_JOB_SHOW_WINDOW);
    runSeconds(1.5f);
    tap(widget(hall->getCard(), "Img_Close"));
    runSeconds(0.6f);
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    EXPECT_EQ(hall->getCustomers()[0]->getGoPathID(), 1);
    EXPECT_EQ(hall->getCustomers()[0]->getGobackPathID(), 2);
    // The first customer came with the opening and the second comes ten seconds later. The 30 s
    // after that would be enough for more than one, but the day's count of 3 ends the spawning.
    runSeconds(10.0f);
    EXPECT_EQ(hall->getCustomers().size(), 2u);
    runSeconds(30.0f);
    ASSERT_EQ(hall->getCustomers().size(), 3u);
    // Sets drop duplicates, so a size of 3 for three customers means that no two share a way, a
    // role or a cloth.
    std::set<int> paths, roles, cloths;
    for (RoleArmature* customer : hall->getCustomers()) {
        EXPECT_NE(customer->getClothID(), 0);
        paths.insert(customer->getGoPathID());
        roles.insert(customer->getRole()->getID());
        cloths.insert(customer->getClothID());
    }
    EXPECT_EQ(paths.size(), 3u);
    EXPECT_EQ(roles.size(), 3u);
    EXPECT_EQ(cloths.size(), 3u);
    // A served and a refused customer leave their records under the first two slots.
    RoleArmature* served = hall->getCustomers()[0];
    RoleArmature* refused = hall->getCustomers()[1];
    // The stored record names the current role, so it has to be set before the job is reported.
    // The hall clears it again afterwards, which is why the refused customer is set anew.
    Player::getInstance()->setCurrentRole(served);
    Player::getInstance()->setBonusCoin(45);
    post("ENotify_FinishJob");
    EXPECT_EQ(storedText(SAVE_ID_STRING_ROLE1_DATA),
              "{" + std::to_string(served->getRole()->getID()) + ",45}");
    EXPECT_EQ(Player::getInstance()->getCurrentRole(), nullptr);
    Player::getInstance()->setCurrentRole(refused);
    // A refusal earns nothing. Its record holds a fixed zero written after a space, unlike the
    // earned coins, and the comparison is exact.
    post("ENotify_DenyJob");
    EXPECT_EQ(storedText(SAVE_ID_STRING_ROLE2_DATA),
              "{" + std::to_string(refused->getRole()->getID()) + ", 0}");
    EXPECT_EQ(hall->getJobCount(), 2);
    // Two of three orders are done, so the shop stays open.
    EXPECT_EQ(hall->getPhase(), HALL_PHASE_OPEN);
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, ReenteringTheHallFinishesWalksAndSpawnsAgain) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    task->setCustomCount(2);
    task->setIsShowExpress(false);
    openShop();
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    // The customer is still on its way in when the hall leaves, and the clean-up takes away the
    // walk's action. The entry must therefore put it at its goal, as the idle status shows.
    EXPECT_EQ(hall->getCustomers()[0]->getRoleStatus(), ROLE_STATUS_WALKING);
    leaveAndReenterHall();
    stepFrames(1);
    EXPECT_EQ(hall->getCustomers()[0]->getRoleStatus(), ROLE_STATUS_IDLE);
    // The entry's own spawn step lets the second customer in at once.
    EXPECT_EQ(hall->getCustomers().size(), 2u);
    // A customer served just before the hall leaves still walks out when it is back.
    RoleArmature* served = hall->getCustomers()[0];
    Player::getInstance()->setCurrentRole(served);
    // One of the two orders is done, so the shop stays open and only the way out has to be picked
    // up again.
    post("ENotify_FinishJob");
    leaveAndReenterHall();
    stepFrames(1);
    EXPECT_EQ(served->getRoleStatus(), ROLE_STATUS_WALKING);
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, AnIdleCustomersBubbleComesBackWhenTheHallReturns) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    task->setCustomCount(1);
    task->setIsShowExpress(false);
    openShop();
    ASSERT_EQ(hall->getCustomers().size(), 1u);
    RoleArmature* customer = hall->getCustomers()[0];
    // It walks in and stops at the counter, where its bubble starts to grow.
    for (int frame = 0; frame < 60 * 60 && customer->getRoleStatus() != ROLE_STATUS_IDLE; ++frame) {
        // The loop is limited to 3600 frames, one minute of play. The ASSERT after it tells an
        // arrival from running out of time.
        stepFrames(1);
    }
    ASSERT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
    Widget* bubble = customer->getDialog();
    ASSERT_NE(bubble, nullptr);
    // The hall leaves while the bubble is still growing: its growth goes with the clean-up.
    ASSERT_LT(bubble->getScale(), 0.5f);
    leaveAndReenterHall();
    runSeconds(1.0f);
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->isTouchEnabled());
    // The bubble has to grow anew after the return, because the action that was growing it is
    // gone. Being visible and touchable would not be enough if it stayed small.
    EXPECT_GT(bubble->getScale(), 0.9f);
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, ADeliveryDaysLastCustomerBringsAParcelByItsOwnWay) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    task->setCustomCount(2);
    task->setIsShowExpress(true);
    openShop();
    // With two customers and the parcel switched on, the first brings a garment order at the
    // opening and the last one, ten seconds later, the parcel.
    runSeconds(10.0f);
    ASSERT_EQ(hall->getCustomers().size(), 2u);
    RoleArmature* tailoring = hall->getCustomers()[0];
    RoleArmature* delivery = hall->getCustomers()[1];
    EXPECT_EQ(tailoring->getRole()->getRoleType(), 0);
    EXPECT_NE(tailoring->getClothID(), 0);
    ASSERT_NE(delivery->getRole(), nullptr);
    EXPECT_NE(delivery->getRole()->getRoleType(), 0);
    EXPECT_EQ(delivery->getClothID(), 0);
    // The parcel has its own pair of ways, 9 in and 10 out, where the first tailoring customer has
    // 1 and 2.
    EXPECT_EQ(delivery->getGoPathID(), 9);
    EXPECT_EQ(delivery->getGobackPathID(), 10);
    // Its tap is a parcel job, not a garment order.
    hall->onTouchHeroCallback(delivery, Widget::TouchEventType::Ended);
    EXPECT_EQ(Player::getInstance()->getCurrentRole(), delivery);
    EXPECT_EQ(Player::getInstance()->getGameMode(), GAME_MODE_EXPRESS);
    // A second tap while a job runs changes nothing.
    hall->onTouchHeroCallback(tailoring, Widget::TouchEventType::Ended);
    EXPECT_EQ(Player::getInstance()->getCurrentRole(), delivery);
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, AJobPastTheFourthHasNoRecordSlotAndLeavesTheGameDayAlone) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    task->setCustomCount(4);
    task->setIsShowExpress(false);
    openShop();
    ASSERT_FALSE(hall->getCustomers().empty());
    RoleArmature* customer = hall->getCustomers()[0];
    for (int job = 1; job <= 4; ++job) {
        Player::getInstance()->setCurrentRole(customer);
        // The coins carry the job's number, 41 to 44, so the fourth slot can be recognised by its
        // 44.
        Player::getInstance()->setBonusCoin(40 + job);
        post("ENotify_FinishJob");
    }
    ASSERT_EQ(hall->getPhase(), HALL_PHASE_CLOSED);
    const std::string role = std::to_string(customer->getRole()->getID());
    EXPECT_EQ(storedText(SAVE_ID_STRING_ROLE4_DATA), "{" + role + ",44}");
    // A known day is stored so that a fifth record written past the last slot into the game day
    // would show up.
    storeInt(SAVE_ID_INT_GAME_DAYS, 3);
    // A refusal that still arrives after the shop has closed is the fifth job of the day.
    Player::getInstance()->setCurrentRole(customer);
    post("ENotify_DenyJob");
    ++expectedProblems_;
    // The late refusal is still counted, although it has no slot to be recorded in and logs a
    // problem instead.
    EXPECT_EQ(hall->getJobCount(), 5);
    EXPECT_EQ(SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 0), 3);
    EXPECT_EQ(storedText(SAVE_ID_STRING_ROLE4_DATA), "{" + role + ",44}");
    expectMissingOrderIcons();
}

TEST_F(HallFormTest, RedrawsEndInAFreeValueHoweverTheDrawsFall) {
    // Draws given in turn (the last one repeats), the values already taken, and the answer.
    const struct {
        const char* name;
        int range, offset;
        std::vector<int> draws;
        std::set<int> taken;
        int expected;
    } cases[] = {
        {"a free first draw", 4, 0, {2}, {0, 1}, 2},
        {"a later free draw", 4, 0, {0, 1, 7}, {0, 1}, 3},
        {"every draw collides", 4, 0, {1}, {0, 1}, 2},
        {"every draw collides, counted from one", 24, 1, {0}, {1, 2, 3}, 4},
        {"every value taken", 4, 0, {3}, {0, 1, 2, 3}, 3},
    };
    // A draw is brought into the range and then moved by the offset. With the range 4, the draws 0
    // and 1 are taken and 7 becomes 3, which is free. With the range 24 and the offset 1, a draw
    // of 0 gives 1, and when each draw lands there the answer is the free 4. If all values are
    // taken, the drawn one is returned.
    for (const auto& c : cases) {
        size_t draws = 0;
        const int value = HallForm::drawFree(
            c.range, c.offset, [&c](int v) { return c.taken.count(v) > 0; },
            [&c, &draws] { return c.draws[std::min(draws++, c.draws.size() - 1)]; });
        EXPECT_EQ(value, c.expected) << c.name;
        // The number of draws is limited. A source that gives nothing but taken values must not
        // keep the hall waiting.
        EXPECT_LE(draws, 64u) << c.name;
    }
}

TEST_F(HallFormTest, CustomerCountOfADamagedTableIsClampedToOneToFour) {
    HallForm* hall = enterHall();
    TaskModel* task = ItemList::getInstance()->getTaskByID(1);
    ASSERT_NE(task, nullptr);
    const struct { int stored, used; } cases[] = {{9, 4}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        task->setCustomCount(c.stored);
        EXPECT_EQ(hall->GetMaxTaskPerDay(), c.used) << c.stored;
        // Each reading of a count outside 1 to 4 logs one problem. The valid 3 at the end passes
        // unchanged and adds none.
        ++expectedProblems_;
    }
    task->setCustomCount(3);
    EXPECT_EQ(hall->GetMaxTaskPerDay(), 3);
}

TEST_F(HallFormTest, AvatarDrawsTheSavedOutfitAndLeavesAMissingRecordEmpty) {
    AvatarRender* avatar = AvatarRender::create();
    ASSERT_NE(avatar, nullptr);
    // The avatar is not added to any scene, so this reference is what holds it.
    engine::RefPtr<AvatarRender> keep(avatar);
    EXPECT_TRUE(avatar->getLayer(0)->isVisible());
    EXPECT_TRUE(avatar->getLayer(4)->isVisible());
    EXPECT_FALSE(avatar->getLayer(1)->isVisible());
    EXPECT_FALSE(avatar->getLayer(5)->isVisible());

    // Every worn layer shows its record's picture, which must exist.
    auto worn = [avatar](int layer) -> std::string {
        // An empty text stands for a layer that is not an image, is hidden or has no texture
        // loaded. A correct path therefore also proves that the picture was found.
        auto* image = dynamic_cast<engine::ui::ImageView*>(avatar->getLayer(layer));
        if (image == nullptr || !image->isVisible() || !image->isTextureLoaded()) {
            return "";
        }
        return image->getTextureFile();
    };
    storeInt(SAVE_ID_INT_AVATAR_COATID, 203);
    storeInt(SAVE_ID_INT_AVATAR_PANTSID, 305);
    storeInt(SAVE_ID_INT_AVATAR_CATID, 404);
    storeInt(SAVE_ID_INT_AVATAR_ITEMID, 506);
    avatar->refreshAvatar();
    EXPECT_FALSE(avatar->getLayer(0)->isVisible());
    EXPECT_FALSE(avatar->getLayer(1)->isVisible());
    EXPECT_EQ(worn(2), "imgs/avatar/avatar2/ani_coat_3.png");
    EXPECT_EQ(worn(3), "imgs/avatar/avatar3/ani_pants_5.png");
    // The picture comes from the item's record and not from the digits of its id: 404 shows
    // picture 5, while coat 203 happens to show picture 3.
    EXPECT_EQ(worn(4), "imgs/avatar/avatar4/ani_maozi_5.png");
    EXPECT_EQ(worn(5), "imgs/avatar/avatar5/ani_item_6.png");
    // A suit takes the place of coat and pants, so layers 2 and 3 go out while the hat on layer 4
    // stays.
    avatar->setAvatarItem(AvatarRender::SUIT, 104);
    EXPECT_EQ(worn(1), "imgs/avatar/avatar1/ani_suit_4.png");
    EXPECT_FALSE(avatar->getLayer(2)->isVisible());
    EXPECT_FALSE(avatar->getLayer(3)->isVisible());
    EXPECT_EQ(worn(4), "imgs/avatar/avatar4/ani_maozi_5.png");

    // No suit has this id. Its layer stays empty, and the coat that is still stored does not step
    // in for it.
    storeInt(SAVE_ID_INT_AVATAR_SUITID, 9999);
    avatar->refreshAvatar();
    ++expectedProblems_;
    EXPECT_FALSE(avatar->getLayer(0)->isVisible());
    EXPECT_FALSE(avatar->getLayer(1)->isVisible());
    EXPECT_FALSE(avatar->getLayer(2)->isVisible());
}

}  // namespace
}  // namespace game::test
