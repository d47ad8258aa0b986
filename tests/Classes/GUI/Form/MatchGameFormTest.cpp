// The match game shown through the game scene on the game's content: the waves by score, what a
// catch of each kind is worth and that it counts once, the clamped score and its stars, the clock
// that ends the game at 60 s, pause and resume, the basket's moves, and the outcome by band: the
// fail dialog with retry and lobby, the podium with the avatar, the reward, and the finish-job
// post only once the day's orders are done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Common/TaskTips.h"
#include "Entity/ItemList.h"
#include "Entity/RoleModel.h"
#include "Entity/ShowcaseModel.h"
#include "GUI/Avatar/AvatarRender.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/MatchGameForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::findWidgetByName;
using engine::ui::ImageView;
using engine::ui::Widget;

// How long the tests let the countdown run. They add a margin to it, since the state changes only
// when a frame is stepped.
constexpr float COUNTDOWN_SECONDS = 3.0f;

// Gives the middle of the node in world coordinates, the space the injected touches use. A box at
// (100, 40) of 60 by 20 gives (130, 50).
Vec2 centreOf(engine::Node* node) {
    const engine::Rect box = GTools::toWorldRect(node);
    return box.origin + Vec2(box.size.width / 2.0f, box.size.height / 2.0f);
}

// The point is worked out once, so press and release land on the same spot even if the press moves
// the node. No frame runs in between or after: the caller has to step frames to see what the tap
// led to.
void tap(engine::Node* node) {
    const Vec2 at = centreOf(node);
    InputInjector::touchDown(at);
    InputInjector::touchUp(at);
}

// A holder or star that cannot be found counts as unlit, so a false result alone does not prove
// that the star is there.
bool isLit(MatchGameForm* form, const char* holder) {
    Widget* lv = findWidgetByName(form->getRoot(), holder);
    Widget* star = lv != nullptr ? findWidgetByName(lv, "Img_Star") : nullptr;
    return star != nullptr && star->isVisible();
}

// Collects the keys of types 1 and 2 that need unlocking and have no permission yet. The order is
// that of ItemList, so a list taken before a win can be compared directly with one taken after it.
std::vector<std::string> lockedProductKeys() {
    std::vector<std::string> keys;
    for (int type : {1, 2}) {
        for (ShowcaseModel* product : ItemList::getInstance()->getShowcaseModelsByType(type)) {
            if (product->getUnlockType() >= 1 &&
                !Permission::getInstance()->getItemPermission(product->getKey())) {
                keys.push_back(product->getKey());
            }
        }
    }
    return keys;
}

// The helpers build on each other: showMatch opens the form, startMatch goes on past the
// countdown, and finishWithScore goes on to the outcome. All of them step time through clock_ and
// the frames together, so a test should use play rather than bare stepFrames unless it wants the
// two to differ.
class MatchGameFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        // Runs as a virtual call, so a derived class can put other content in place before any
        // form is loaded.
        prepareContent();
        // From here the wall clock moves only when a test advances it, whatever time the run
        // really takes.
        engine::setClock(&clock_);
        SoundManage::getInstance()->setSoundOn(false);
        standIn(WINDOW_ID_NAV_MENU);
        standIn(WINDOW_ID_HALL);
        standIn(WINDOW_ID_MATCH_START);
        answerHost("hasNaiveAd", "()Z", engine::JavaValue(false));
        // A fixed seed makes the random draws repeat from run to run. Tests that look at the
        // reward seed again just before each game.
        std::srand(7);
        observer_ = engine::Node::create();
        engine::NotificationCenter::getInstance()->addObserver(
            observer_.get(),
            [this](engine::Ref* payload) {
                // A payload that is not an Integer is recorded as -1, so a wrong post shows up in
                // the list instead of being lost.
                auto* code = engine::valueCast<engine::Integer>(payload);
                finishedJobs_.push_back(code != nullptr ? code->getValue() : -1);
            },
            NOTIFY_FINISH_JOB);
    }

    // The observer's callback captures this test, so it is removed before anything else. The
    // Player is a singleton and would carry the finished-tasks flag into the next test. The clock
    // is put back last: the base teardown still runs on clock_, and the engine must not be left
    // with a pointer to a member that is about to go.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(observer_.get());
        observer_ = nullptr;
        Player::getInstance()->setIsFinishAllTask(false);
        GameSceneTestFixture::TearDown();
        engine::setClock(nullptr);
    }

    virtual void prepareContent() { useGameContent(); }

    // Frames with the wall clock moving along, as on a phone.
    void play(float seconds) {
        // Rounds to the nearest whole frame, so a quotient that falls just under a whole number
        // does not lose one. With frames of 1/60 s, 0.1 s gives 6.5 before the cast and so 6
        // frames.
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so the frame already sees the new time.
            clock_.advance(FRAME);
            stepFrames(1);
        }
    }

    static MatchGameForm* currentForm() {
        // Null means that the window is not open or that the form found is of another class; the
        // cast passes a null pointer through.
        return dynamic_cast<MatchGameForm*>(
            UIManager::getInstance()->findForm(WINDOW_ID_MATCH_GAME));
    }

    // Window 49 as the lobby opens it, past the loading screen; still counting down.
    MatchGameForm* showMatch() {
        // Each call runs the game scene anew, which lets a test loop over its cases with a fresh
        // form. Coins, unlocked products and the Player's flag are not reset here.
        scene_ = runGameScene();
        scene_->showWinForm(WINDOW_ID_MATCH_GAME);
        play(LOADING_TIME + 3 * FRAME);
        MatchGameForm* form = currentForm();
        // ASSERT_NE returns without a value and cannot be used in a function that returns one. The
        // failure is only recorded here, and callers have to check for null themselves.
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The same past the countdown, playing.
    MatchGameForm* startMatch() {
        MatchGameForm* form = showMatch();
        if (form != nullptr) {
            // The extra 0.1 s carries the game into play, so the first wave is already on the
            // field when this returns.
            play(COUNTDOWN_SECONDS + 0.1f);
            EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_PLAYING);
        }
        return form;
    }

    // The items on the field not caught yet.
    static std::vector<ImageView*> uncaught(MatchGameForm* form) {
        std::vector<ImageView*> items;
        for (ImageView* item : form->getFallingItems()) {
            // Asks for visibility as well as the counter, which also leaves out the items that
            // playWithoutCatches has hidden. The pointers do not own the items: after another
            // frame some may be gone.
            if (NodeHomeData::getNodeCounter(item) == 0 && item->isVisible()) {
                items.push_back(item);
            }
        }
        return items;
    }

    // Frames in which nothing can be caught: every item still falling is taken off the field.
    void playWithoutCatches(MatchGameForm* form, float seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Repeated before every frame because waves keep coming. A new item is hidden in the
            // next round, while it is still near the top of the window and far from the basket.
            for (ImageView* item : uncaught(form)) {
                item->setVisible(false);
            }
            clock_.advance(FRAME);
            stepFrames(1);
        }
    }

    // Ends the game with this final score and waits for the outcome and its dialog.
    MatchGameForm* finishWithScore(int score) {
        MatchGameForm* form = startMatch();
        if (form == nullptr) {
            return nullptr;
        }
        // Adds the difference and not the score itself, in case something was caught since play
        // began. Going from 6 to 60 adds 54.
        form->addScores(score - form->getScore());
        form->showGameOver();
        // Long enough for a win to show both its podium and its dialog. Hiding the items keeps the
        // final score exactly as asked for.
        playWithoutCatches(form, MatchGameForm::SUCCESS_DELAY + 0.5f);
        return form;
    }

    // The assertions leave only this helper when they fail, and the test itself goes on. Once it
    // returns the form may have been destroyed, so tests ask currentForm again instead of using
    // the old pointer.
    void tapDialogButton(MatchGameForm* form, const char* name) {
        ASSERT_NE(form->getDialogLayout(), nullptr);
        Widget* button = findWidgetByName(form->getDialogLayout(), name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        tap(button);
        // The dialog closes in 0.3 s, and the exit follows 0.2 s later.
        play(0.6f);
    }

    engine::ManualClock clock_{1.0e9};
    GameScene* scene_ = nullptr;
    // Serves only as the identity under which the callback is registered and later removed.
    engine::RefPtr<engine::Node> observer_;
    std::vector<int> finishedJobs_;
};

TEST_F(MatchGameFormTest, TheCountdownLeadsToSixtySecondsOfPlayAndTheFirstWaveFallsAtOnce) {
    MatchGameForm* form = showMatch();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_READY);
    // The time left stays 0 until play starts; it does not show the full minute during the
    // countdown.
    EXPECT_EQ(form->getTimeLeft(), 0);
    EXPECT_TRUE(form->getFallingItems().empty());
    play(COUNTDOWN_SECONDS + 2 * FRAME);
    EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_PLAYING);
    EXPECT_EQ(form->getTimeLeft(), MatchGameForm::GAME_SECONDS);
    // At score 0 a wave is a single ball, so one item means exactly one wave.
    ASSERT_EQ(form->getFallingItems().size(), 1u);
    EXPECT_EQ(form->getFallingItems()[0]->getName(), MatchGameForm::BALL_NAME);
    // The tag is the item's row in MATCH_LEVEL_DATAS. Rows below 3 are balls, and bombs start at
    // 3.
    EXPECT_LT(form->getFallingItems()[0]->getTag(), 3);
}

TEST_F(MatchGameFormTest, AWaveHoldsTheBallsAndBombsOfTheScoreAtItsInterval) {
    struct Case {
        int score;
        float interval;
        size_t balls;
        size_t mostBombs;
    };
    // The scores sit on both sides of the steps: a second ball from 10, the shorter interval and a
    // possible bomb from 30, a third ball from 50. The bombs are an upper limit because a wave may
    // come without one.
    const Case cases[] = {{0, 2.0f, 1, 0},  {10, 2.0f, 2, 0}, {29, 2.0f, 2, 0},
                          {30, 1.0f, 2, 1}, {49, 1.0f, 2, 1}, {50, 1.0f, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        MatchGameForm* form = startMatch();
        ASSERT_NE(form, nullptr);
        form->addScores(c.score);
        // Every wave over a few intervals has the score's balls and at most its bombs; the
        // gate counts whole seconds of the wall clock.
        for (int wave = 0; wave < 4; ++wave) {
            // New items are added at the end, so those from this index on belong to the new wave.
            // The clock jumps by whole seconds while only single frames run, so the earlier items
            // hardly fall and none leaves the list in the meantime.
            size_t before = form->getFallingItems().size();
            if (wave > 0) {
                clock_.advance(1.0);
                stepFrames(1);
                // With an interval of 2 s the first second must bring nothing and the next one the
                // wave. With 1 s the wave has already come.
                if (c.interval > 1.0f) {
                    EXPECT_EQ(form->getFallingItems().size(), before) << "a wave after 1 s";
                    clock_.advance(1.0);
                    stepFrames(1);
                }
            } else {
                // The first round only brings the wave on after a full interval. It does not test
                // the halfway point, since some of the interval had already passed in startMatch.
                clock_.advance(c.interval);
                stepFrames(1);
            }
            size_t balls = 0;
            size_t bombs = 0;
            std::set<int> rows;
            for (size_t i = before; i < form->getFallingItems().size(); ++i) {
                ImageView* item = form->getFallingItems()[i];
                const bool bomb = item->getName() == MatchGameForm::BOMB_NAME;
                (bomb ? bombs : balls) += 1;
                // Name, tag and kind are set separately and have to agree: a tag of 3 or more goes
                // with the bomb name and kind 1, a lower one with kind 0.
                EXPECT_EQ(bomb, item->getTag() >= 3) << item->getTag();
                EXPECT_EQ(NodeHomeData::getNodeKind(item), bomb ? 1 : 0);
                EXPECT_EQ(NodeHomeData::getNodeCounter(item), 0);
                EXPECT_GE(item->getPositionX(), 50.0f);
                EXPECT_LT(item->getPositionX(), form->getWindowSize().width - 50.0f);
                // The item starts above the window and must still be out of sight after its first
                // frame.
                EXPECT_GT(item->getPositionY(), form->getWindowSize().height);
            }
            EXPECT_EQ(balls, c.balls);
            EXPECT_LE(bombs, c.mostBombs);
        }
    }
}

TEST_F(MatchGameFormTest, EveryCatchScoresItsKindOnceAndBombsTakePointsAway) {
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    // From 30 on bombs fall too; every item is steered into the basket.
    form->addScores(30);
    // The test keeps its own score beside the form's and compares the two after each frame, so a
    // catch counted twice or missed fails in the frame where it happens.
    int expected = form->getScore();
    std::set<int> kindsCaught;
    const float basketX = GTools::toWorldPoint(form->getBasket()).x;
    // Stops once the expected score reaches 80, or after 1200 frames if bombs hold it down.
    for (int frame = 0; frame < 20 * 60 && expected < 80; ++frame) {
        // Held, so that an item that leaves the field in this frame can still be asked.
        std::vector<engine::RefPtr<ImageView>> waiting;
        for (ImageView* item : uncaught(form)) {
            item->setPositionX(basketX);
            waiting.emplace_back(item);
        }
        clock_.advance(FRAME);
        stepFrames(1);
        for (const engine::RefPtr<ImageView>& item : waiting) {
            // The list held only items with counter 0 before the frame, so a 1 here means a catch
            // in this very frame. The item is not in the next list, so its points are expected
            // only once.
            if (NodeHomeData::getNodeCounter(item.get()) == 1) {
                EXPECT_FALSE(item->isVisible());
                const int row = item->getTag();
                // The limits apply to each catch in turn and not to the sum. From 5, a bomb of -8
                // gives 0, and a ball of 6 after it gives 6, where the plain sum would be 3.
                expected = std::clamp(
                    expected + static_cast<int>(MatchGameForm::MATCH_LEVEL_DATAS[row].score), 0,
                    100);
                kindsCaught.insert(row);
            }
        }
        ASSERT_EQ(form->getScore(), expected) << "frame " << frame;
    }
    EXPECT_GE(kindsCaught.size(), 4u);
    // Rows 3 and 4 are bombs. Without one of them the loop would have tested only gains.
    EXPECT_TRUE(kindsCaught.count(3) + kindsCaught.count(4) > 0) << "no bomb was caught";
    // A caught item leaves the field in a later tick.
    play(0.2f);
    for (ImageView* item : form->getFallingItems()) {
        EXPECT_EQ(NodeHomeData::getNodeCounter(item), 0);
    }
}

TEST_F(MatchGameFormTest, AnItemBesideTheBasketIsNotCaughtAndFallsOffTheList) {
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getFallingItems().size(), 1u);
    // Holding a reference keeps the item alive after it has left the field, so its counter and
    // parent can still be read.
    engine::RefPtr<ImageView> item = form->getFallingItems()[0];
    // Far enough to the side that the item passes the basket at rest.
    item->setPositionX(GTools::toWorldPoint(form->getBasket()).x + 200.0f);
    // The slowest fall is 6 s; new waves keep coming meanwhile.
    play(6.5f);
    EXPECT_EQ(NodeHomeData::getNodeCounter(item.get()), 0);
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_EQ(
        std::count(form->getFallingItems().begin(), form->getFallingItems().end(), item.get()), 0);
}

TEST_F(MatchGameFormTest, TheScoreStaysWithinZeroAndAHundredAndLightsOneStarACatch) {
    struct Case {
        int start;
        int points;
        int score;
        int stars;
    };
    // The stars after both catches: one step a catch at most.
    const Case cases[] = {
        {3, -4, 0, 0},  {0, -8, 0, 0},  {97, 6, 100, 2},  {58, 18, 76, 1},
        {59, 1, 60, 1}, {74, 1, 75, 2}, {0, 100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.points);
        MatchGameForm* form = startMatch();
        ASSERT_NE(form, nullptr);
        form->addScores(c.start);
        form->addScores(c.points);
        EXPECT_EQ(form->getScore(), c.score);
        EXPECT_EQ(form->getStars(), c.stars);
    }
    // 58 to 76 lights the first star only; the second lights on a later catch at 75 or more, and
    // stars never go out.
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    form->addScores(58);
    form->addScores(18);
    EXPECT_EQ(form->getStars(), 1);
    // The stars light from Img_Lv_3 through Img_Lv_2 to Img_Lv_1, so the holder's number falls as
    // the count rises.
    EXPECT_TRUE(isLit(form, "Img_Lv_3"));
    EXPECT_FALSE(isLit(form, "Img_Lv_2"));
    // The score drops from 76 to 72, below the second step, and the first star stays lit. Adding 8
    // then gives 80 and lights the second.
    form->addScores(-4);
    EXPECT_EQ(form->getStars(), 1);
    form->addScores(8);
    EXPECT_EQ(form->getScore(), 80);
    EXPECT_EQ(form->getStars(), 2);
    EXPECT_TRUE(isLit(form, "Img_Lv_2"));
    // Back to 0 the two stars remain, so the next catch, up to 100, lights the third.
    form->addScores(-80);
    form->addScores(100);
    EXPECT_EQ(form->getStars(), 3);
    EXPECT_TRUE(isLit(form, "Img_Lv_1"));
}

TEST_F(MatchGameFormTest, TheClockRunsDownAndTheGameEndsAtSixtySeconds) {
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    auto atlasText = [form](const char* name) {
        auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(findWidgetByName(form->getRoot(), name));
        // A label that is missing or of another class gives "?", which fails the comparison
        // instead of crashing the test.
        return atlas != nullptr ? atlas->getString() : std::string("?");
    };
    // Label_1 holds the minutes and Label_2 the seconds. The 0.1 s already played does not show,
    // because the time left falls by whole seconds: 60 reads as 01 and 00.
    EXPECT_EQ(atlasText("Label_1"), "01");
    EXPECT_EQ(atlasText("Label_2"), "00");
    play(15.0f);
    EXPECT_EQ(form->getTimeLeft(), 45);
    EXPECT_EQ(atlasText("Label_1"), "00");
    EXPECT_EQ(atlasText("Label_2"), "45");
    // With the 0.1 s from startMatch this makes about 59.6 s of play, just inside the minute. The
    // next 0.6 s go past it.
    play(44.5f);
    EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_PLAYING);
    play(0.6f);
    EXPECT_EQ(form->getTimeLeft(), 0);
    EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_OVER);
    EXPECT_EQ(form->getDialogLayout(), nullptr);
    // Nothing is caught once the time is up, and the outcome follows a second later.
    for (ImageView* item : uncaught(form)) {
        // The items are moved over the basket on purpose, so an unchanged score shows that
        // catching has stopped and not that nothing came near.
        item->setPositionX(GTools::toWorldPoint(form->getBasket()).x);
    }
    const int finalScore = form->getScore();
    // The back key no longer pauses.
    InputInjector::keyRelease(engine::KeyCode::Back);
    stepFrames(1);
    EXPECT_EQ(findWidgetByName(form, "Img_Resume"), nullptr);
    play(MatchGameForm::GAME_OVER_DELAY + 0.1f);
    EXPECT_EQ(form->getScore(), finalScore);
    EXPECT_EQ(form->getGameOverCount(), 1);
    ASSERT_NE(form->getDialogLayout(), nullptr);
    // The basket at rest may have caught items by chance during the minute, so the expected panel
    // follows from the score reached.
    EXPECT_EQ(findWidgetByName(form->getDialogLayout(), "Panel_Success")->isVisible(),
              finalScore >= MatchGameForm::WIN_SCORE);
    // More time passes to show that the end of the game is handled once and not again on later
    // ticks.
    play(5.0f);
    EXPECT_EQ(form->getGameOverCount(), 1);
}

TEST_F(MatchGameFormTest, PauseFreezesTheFallAndTheClockAndResumeGoesOn) {
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    play(0.5f);
    ASSERT_FALSE(form->getFallingItems().empty());
    ImageView* item = form->getFallingItems()[0];
    const float y = item->getPositionY();
    const int timeLeft = form->getTimeLeft();
    const size_t items = form->getFallingItems().size();
    engine::NotificationCenter::getInstance()->post(NOTIFY_PAUSE_GAME);
    Widget* resume = findWidgetByName(form, "Img_Resume");
    ASSERT_NE(resume, nullptr);
    // The wall clock goes on during the pause. A game that ignored it would lose about 3 s and let
    // at least one more wave fall.
    play(3.0f);
    EXPECT_FLOAT_EQ(item->getPositionY(), y);
    EXPECT_EQ(form->getTimeLeft(), timeLeft);
    EXPECT_EQ(form->getFallingItems().size(), items);
    tap(resume);
    play(1.0f);
    EXPECT_EQ(findWidgetByName(form, "Img_Resume"), nullptr);
    EXPECT_LT(item->getPositionY(), y);
    // Four seconds of wall clock have passed since the pause, but only the one after resuming may
    // count.
    EXPECT_EQ(form->getTimeLeft(), timeLeft - 1);
}

TEST_F(MatchGameFormTest, TheBackKeyPausesOnlyWhilePlayingAndHomeOpensTheLobby) {
    MatchGameForm* form = showMatch();
    ASSERT_NE(form, nullptr);
    // During the countdown the key must open no pause layer; the same key does so once play has
    // begun.
    InputInjector::keyRelease(engine::KeyCode::Back);
    stepFrames(1);
    EXPECT_EQ(findWidgetByName(form, "Img_Home"), nullptr);
    play(COUNTDOWN_SECONDS + 0.1f);
    InputInjector::keyRelease(engine::KeyCode::Back);
    stepFrames(1);
    Widget* home = findWidgetByName(form, "Img_Home");
    ASSERT_NE(home, nullptr);
    tap(home);
    // Waits out the loading screen between the game and the lobby. By then the form is destroyed,
    // so it is looked up again.
    play(LOADING_TIME + 0.2f);
    EXPECT_EQ(currentForm(), nullptr);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MATCH_START], 1);
}

TEST_F(MatchGameFormTest, TheBasketFollowsADragOutsideItsDeadZoneAndStaysOnTheField) {
    MatchGameForm* form = showMatch();
    ASSERT_NE(form, nullptr);
    Widget* basket = form->getBasket();
    const float width = form->getWindowSize().width;
    // The checks compare the basket's own x with this world x, so they rely on the field's x axis
    // matching the window's.
    const Vec2 start = GTools::toWorldPoint(basket);
    // During the countdown the basket takes the touch but stays.
    InputInjector::touchDown(start);
    InputInjector::touchMove(start + Vec2(200.0f, 0.0f));
    play(0.5f);
    InputInjector::touchUp(start + Vec2(200.0f, 0.0f));
    EXPECT_FLOAT_EQ(basket->getPositionX(), start.x);
    play(COUNTDOWN_SECONDS);
    ASSERT_EQ(form->getState(), MatchGameForm::MATCH_STATE_PLAYING);
    // Within 20 points it does not move.
    InputInjector::touchDown(start);
    // Exactly 20 points still belongs to the dead zone. The finger stays down after this, and the
    // next move continues the same drag.
    InputInjector::touchMove(start + Vec2(20.0f, 0.0f));
    play(0.5f);
    EXPECT_FLOAT_EQ(basket->getPositionX(), start.x);
    // Further right it moves 5 points a frame, up to the field's edge.
    InputInjector::touchMove({width + 100.0f, start.y});
    play(0.1f);
    // 0.1 s is about 6 frames of 5 points, so 30 in all, with one frame either way allowed.
    EXPECT_NEAR(basket->getPositionX(), start.x + 30.0f, 5.0f);
    play(3.0f);
    EXPECT_FLOAT_EQ(basket->getPositionX(), width - MatchGameForm::BASKET_MARGIN);
    // The drag has to end before the arrow is pressed, or two touches would steer the basket at
    // once.
    InputInjector::touchUp({width + 100.0f, start.y});
    // The left arrow takes it to the other edge while held.
    Widget* left = findWidgetByName(form->getRoot(), "Img_Arrow_Left");
    ASSERT_NE(left, nullptr);
    InputInjector::touchDown(centreOf(left));
    play(4.0f);
    EXPECT_FLOAT_EQ(basket->getPositionX(), MatchGameForm::BASKET_MARGIN);
    InputInjector::touchUp(centreOf(left));
    // Letting go of the arrow must clear the direction, or the basket would go on moving without a
    // touch.
    EXPECT_EQ(form->getDirection(), MatchGameForm::MATCH_DIRECTION_NONE);
}

TEST_F(MatchGameFormTest, EachWinningBandPutsTheAvatarOnItsPlaceWithItsMedal) {
    struct Case {
        int score;
        MatchGameForm::MATCH_PLACE place;
        const char* medal;
    };
    // Both ends of each band are tried: below 60 no place, 60 to 74 third, 75 to 89 second, 90 to
    // 100 first.
    const Case cases[] = {
        {59, MatchGameForm::MATCH_PLACE_NONE, nullptr},
        {60, MatchGameForm::MATCH_PLACE_THIRD, "jiangzhang03"},
        {74, MatchGameForm::MATCH_PLACE_THIRD, "jiangzhang03"},
        {75, MatchGameForm::MATCH_PLACE_SECOND, "jiangzhang02"},
        {89, MatchGameForm::MATCH_PLACE_SECOND, "jiangzhang02"},
        {90, MatchGameForm::MATCH_PLACE_FIRST, "jiangzhang01"},
        {100, MatchGameForm::MATCH_PLACE_FIRST, "jiangzhang01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(MatchGameForm::placeForScore(c.score), c.place);
        MatchGameForm* form = finishWithScore(c.score);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->getDialogLayout(), nullptr);
        Widget* success = findWidgetByName(form->getDialogLayout(), "Panel_Success");
        Widget* fail = findWidgetByName(form->getDialogLayout(), "Panel_Fail");
        // A fail builds no podium and its case has no medal name. The loop goes on here, before
        // that null pointer could reach the string search below.
        if (c.place == MatchGameForm::MATCH_PLACE_NONE) {
            EXPECT_EQ(form->getResultLayout(), nullptr);
            EXPECT_FALSE(success->isVisible());
            EXPECT_TRUE(fail->isVisible());
            continue;
        }
        EXPECT_TRUE(success->isVisible());
        EXPECT_FALSE(fail->isVisible());
        EXPECT_FALSE(findWidgetByName(form->getDialogLayout(), "Btn_Retry")->isVisible());
        auto* medal =
            dynamic_cast<ImageView*>(findWidgetByName(form->getDialogLayout(), "Img_No_Icon"));
        ASSERT_NE(medal, nullptr);
        EXPECT_NE(medal->getTextureFile().find(c.medal), std::string::npos)
            << medal->getTextureFile();
        // Three figures on the podium: the avatar on the player's place, rivals elsewhere.
        ASSERT_NE(form->getResultLayout(), nullptr);
        Widget* platform = findWidgetByName(form->getResultLayout(), "Img_Platform");
        ASSERT_NE(platform, nullptr);
        int avatars = 0;
        int rivals = 0;
        for (engine::Node* child : platform->getChildren()) {
            if (dynamic_cast<AvatarRender*>(child) != nullptr) {
                ++avatars;
                char dot[16];
                // The place's numeric value picks the dot the avatar stands on. The feet are
                // expected AVATAR_FOOT_MARGIN below that dot.
                std::snprintf(dot, sizeof dot, "Img_Dot_%d", static_cast<int>(c.place));
                const Vec2 feet = findWidgetByName(platform, dot)->getPosition() -
                                  Vec2(0.0f, MatchGameForm::AVATAR_FOOT_MARGIN);
                EXPECT_EQ(child->getPosition(), feet);
                EXPECT_FLOAT_EQ(child->getScale(), MatchGameForm::AVATAR_SCALE);
            } else if (auto* rival = dynamic_cast<RoleArmature*>(child)) {
                ++rivals;
                // The rival of place p is role p - 1: never the one the player took.
                EXPECT_NE(rival->getRole()->getID(), static_cast<int>(c.place) - 1);
            }
        }
        EXPECT_EQ(avatars, 1);
        EXPECT_EQ(rivals, 2);
    }
}

TEST_F(MatchGameFormTest, AWinPaysTheBandsCoinsOrUnlocksALockedProductWithATip) {
    struct Case {
        int score;
        int minCoins;
        int maxCoins;
    };
    // The limits are inclusive, and the bands overlap: 95 coins could come from a score of 60 or
    // of 75.
    const Case cases[] = {{60, 80, 99}, {75, 90, 119}, {90, 110, 139}};
    SaveManage* save = SaveManage::getInstance();
    for (const Case& c : cases) {
        int products = 0;
        int payouts = 0;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << c.score << " seed " << seed);
            // Coins and unlocked products carry over from one seed to the next, so each win is
            // judged by what changed and not by totals.
            const std::vector<std::string> lockedBefore = lockedProductKeys();
            const int coinsBefore = save->getIntSave(SAVE_ID_INT_COIN, 0);
            // Seeded right before the game, so each seed gives the same draws whatever ran
            // earlier.
            std::srand(seed);
            MatchGameForm* form = finishWithScore(c.score);
            ASSERT_NE(form, nullptr);
            Widget* coinsText = findWidgetByName(form->getDialogLayout(), "Txt_Coins");
            const int paid = save->getIntSave(SAVE_ID_INT_COIN, 0) - coinsBefore;
            const std::vector<std::string> lockedAfter = lockedProductKeys();
            // A win pays coins or unlocks a product, never both. No change in coins therefore
            // means that exactly one product must have left the locked list.
            if (paid == 0) {
                ++products;
                ASSERT_EQ(lockedAfter.size() + 1, lockedBefore.size());
                EXPECT_FALSE(coinsText->isVisible());
                for (const std::string& key : lockedBefore) {
                    // The key that was locked before and is no longer in the list is the one just
                    // won, and it must have its tip.
                    if (std::find(lockedAfter.begin(), lockedAfter.end(), key) ==
                        lockedAfter.end()) {
                        EXPECT_TRUE(TaskTips::getInstance()->hasTaskTips(key)) << key;
                    }
                }
            } else {
                ++payouts;
                EXPECT_GE(paid, c.minCoins);
                EXPECT_LE(paid, c.maxCoins);
                EXPECT_EQ(lockedAfter, lockedBefore);
                EXPECT_TRUE(coinsText->isVisible());
                EXPECT_EQ(dynamic_cast<engine::ui::Text*>(coinsText)->getString(),
                          std::to_string(paid));
            }
        }
        EXPECT_GT(products + payouts, 0);
    }
    // Products were drawn and coins paid over these seeds.
    EXPECT_LT(lockedProductKeys().size(), 8u);
}

TEST_F(MatchGameFormTest, WithEveryProductUnlockedEveryWinPaysCoins) {
    // The helper returns a new list, so unlocking products inside the loop does not change what is
    // being walked through.
    for (const std::string& key : lockedProductKeys()) {
        Permission::getInstance()->unlockItemPermission(key);
    }
    SaveManage* save = SaveManage::getInstance();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const int coinsBefore = save->getIntSave(SAVE_ID_INT_COIN, 0);
        std::srand(seed);
        ASSERT_NE(finishWithScore(90), nullptr);
        const int paid = save->getIntSave(SAVE_ID_INT_COIN, 0) - coinsBefore;
        // A score of 90 is in the top band, which pays 110 to 139 coins. With nothing left to
        // unlock, a win that pays 0 fails here.
        EXPECT_GE(paid, 110);
        EXPECT_LE(paid, 139);
    }
}

TEST_F(MatchGameFormTest, LeavingAWinReturnsToTheHallAndEndsTheDayOnlyAfterClosingTime) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        // Both rounds share one fixture, so posts from the round before have to be cleared.
        finishedJobs_.clear();
        Player::getInstance()->setIsFinishAllTask(closed);
        MatchGameForm* form = finishWithScore(75);
        ASSERT_NE(form, nullptr);
        // The hall stays built under the other screens: it enters again.
        const int hallsBefore = ledger_.entered[WINDOW_ID_HALL];
        tapDialogButton(form, "Btn_Exit");
        EXPECT_EQ(currentForm(), nullptr);
        EXPECT_EQ(ledger_.entered[WINDOW_ID_HALL], hallsBefore + 1);
        EXPECT_EQ(finishedJobs_,
                  closed ? std::vector<int>{HALL_JOB_MATCH_GAME} : std::vector<int>{});
        // Another second shows that no post comes late after an open day and no second one after a
        // closed day.
        play(1.0f);
        EXPECT_EQ(finishedJobs_.size(), closed ? 1u : 0u);
    }
}

TEST_F(MatchGameFormTest, TheFailDialogRetriesAtOnceOrGoesBackToTheLobby) {
    MatchGameForm* form = finishWithScore(20);
    ASSERT_NE(form, nullptr);
    tapDialogButton(form, "Btn_Retry");
    play(LOADING_TIME + 0.1f);
    MatchGameForm* again = currentForm();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getState(), MatchGameForm::MATCH_STATE_READY);
    EXPECT_EQ(again->getScore(), 0);
    // Retry must open a new game directly. A lobby built on the way would be counted here.
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MATCH_START], 0);
    play(COUNTDOWN_SECONDS + 0.1f);
    EXPECT_EQ(again->getState(), MatchGameForm::MATCH_STATE_PLAYING);
    again->showGameOver();
    // A fail shows its dialog without the delay of a win, so half a second is enough. With the
    // items hidden the score cannot climb.
    playWithoutCatches(again, 0.5f);
    tapDialogButton(again, "Btn_Exit");
    play(LOADING_TIME + 0.1f);
    EXPECT_EQ(currentForm(), nullptr);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MATCH_START], 1);
    // Neither retrying nor leaving after a fail counts as a finished job.
    EXPECT_TRUE(finishedJobs_.empty());
}

// A copy of the game's content, so that a test can take files away.
class MatchGameBadContentTest : public MatchGameFormTest {
  protected:
    void prepareContent() override {
        // Tests remove files from this copy, so the game's own content stays whole. Existing files
        // are overwritten in case the folder is not empty.
        std::filesystem::copy(VELUNOR_RES_DIR, contentFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // The loader's one error line for a file taken away.
    void expectMissing(const char* file) {
        removeContent(file);
        missing_ = file;
    }

    void TearDown() override {
        if (missing_ != nullptr) {
            // Checked before the base teardown, and the lines found are added to the expected
            // problems so that they are not held against the test there.
            EXPECT_EQ(log_.count(missing_, engine::LogLevel::Error), missingLines_) << missing_;
            expectedProblems_ += missingLines_;
        }
        MatchGameFormTest::TearDown();
    }

    const char* missing_ = nullptr;
    // One line for each attempt to load the file. A test that makes the form try more often has to
    // raise this number.
    size_t missingLines_ = 1;
};

TEST_F(MatchGameBadContentTest, WithoutItsCountdownTheGameStartsAtOnce) {
    expectMissing(MatchGameForm::COUNTDOWN_FILE);
    MatchGameForm* form = showMatch();
    ASSERT_NE(form, nullptr);
    // showMatch waits only for the loading screen and a few frames, so play can have begun this
    // early only if the countdown was skipped.
    EXPECT_EQ(form->getState(), MatchGameForm::MATCH_STATE_PLAYING);
    EXPECT_EQ(form->getTimeLeft(), MatchGameForm::GAME_SECONDS);
}

TEST_F(MatchGameBadContentTest, WithoutItsPauseLayerTheGameGoesOnUnpaused) {
    expectMissing(MatchGameForm::PAUSE_FILE);
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    engine::NotificationCenter::getInstance()->post(NOTIFY_PAUSE_GAME);
    const int timeLeft = form->getTimeLeft();
    play(1.1f);
    // The pause is asked for but has no layer to resume from, so the game must run on. In 1.1 s
    // the time left drops by one.
    EXPECT_EQ(form->getTimeLeft(), timeLeft - 1);
}

TEST_F(MatchGameBadContentTest, WithoutTheResultDialogAWinStillEndsTheDayAndAFailGoesToTheLobby) {
    expectMissing(MatchGameForm::REWARD_FILE);
    // Set before the match, so that leaving the win has a job to post even though no dialog button
    // can be tapped.
    Player::getInstance()->setIsFinishAllTask(true);
    MatchGameForm* form = startMatch();
    ASSERT_NE(form, nullptr);
    const int hallsBefore = ledger_.entered[WINDOW_ID_HALL];
    form->addScores(90);
    // finishWithScore cannot be used here: it looks at the form's items in every frame, and this
    // form is destroyed during the wait.
    form->showGameOver();
    // The screen goes once the reward would show: play on without looking at it.
    play(MatchGameForm::SUCCESS_DELAY + 0.1f);
    EXPECT_EQ(currentForm(), nullptr);
    EXPECT_EQ(ledger_.entered[WINDOW_ID_HALL], hallsBefore + 1);
    EXPECT_EQ(finishedJobs_, std::vector<int>{HALL_JOB_MATCH_GAME});
    // Each opening of the dialog logs its own line: two in all.
    missingLines_ = 2;
    form = startMatch();
    ASSERT_NE(form, nullptr);
    // Without a catch the score is below the winning band, so the fail path runs. With no dialog
    // to offer a choice, it goes through the loading screen to the lobby.
    form->showGameOver();
    play(LOADING_TIME + 0.1f);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MATCH_START], 1);
}

}  // namespace
}  // namespace game::test
