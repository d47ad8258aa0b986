// The show-window chore through the game scene on the game's own content: each step's passes and
// opacities, the can's spout, the rag judged on release by the spots and the dust, tools that
// take no touch while flying in or outside their step, the end through the praise popup, and a
// missing dust picture; the dust measure on small pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Common/WelldoneForm.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/ShowWindowForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::Widget;

// Plays the chore with real touches. The helpers build on each other: showWindow() opens it,
// reachTheRag() finishes step 1 and reachTheBrush() step 2, each waiting for the next tool to
// arrive. Spots are shared by the steps through getSpots(), and the passes a spot still needs are
// kept in its tag.
class ShowWindowFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        standInAroundWorkScreen();
        // Records the integers posted with NOTIFY_FINISH_JOB from before the scene runs, so a job
        // reported too early is seen as well.
        finishedJobs_ = recordIntegerPosts(NOTIFY_FINISH_JOB);
    }

    // Window 37 as the hall opens it, past the loading screen.
    ShowWindowForm* showWindow() {
        scene_ = runGameScene();
        return showWorkScreen<ShowWindowForm>(scene_, WINDOW_ID_SHOW_WINDOW);
    }

    // Past the tool's flight in.
    void waitForTool() { stepSeconds(ShowWindowForm::FLY_IN_SECONDS + 2 * FRAME); }

    // Where the finger goes so that the can's spout covers point.
    static Vec2 spoutOver(ShowWindowForm* form, const Vec2& point) {
        // A dragged can follows the finger with its own point, and the spout sits at an offset
        // from that. The offset is subtracted: if the spout is 30 to the right of the can's point
        // and 80 above it, the finger goes 30 to the left of the target and 80 below.
        Widget* can = form->getWaterCan();
        Widget* spout = engine::ui::findWidgetByName(can, "Panel_Block");
        return point - (worldCentre(spout) - GTools::toWorldPoint(can));
    }

    // One touch on the tool, moved to each of the points in turn (one frame apart), and lifted
    // there when lift is set.
    void stroke(Widget* tool, const std::vector<Vec2>& points, bool lift = true) {
        // The touch begins at the tool's present place, so the tool must have arrived and be
        // enabled. With lift false the finger stays down and the caller has to release it. Without
        // points the finger is lifted where it went down.
        InputInjector::touchDown(GTools::toWorldPoint(tool));
        for (const Vec2& point : points) {
            InputInjector::touchMove(point);
            stepFrames(1);
        }
        if (lift) {
            InputInjector::touchUp(points.empty() ? GTools::toWorldPoint(tool) : points.back());
        }
    }

    // Each move over a spot is one pass, so the point is repeated once for every pass needed: 20
    // for each of the four spots makes 80 moves in a single touch.
    void wetEverySpot(ShowWindowForm* form) {
        std::vector<Vec2> moves;
        for (Widget* spot : form->getSpots()) {
            moves.insert(moves.end(), ShowWindowForm::WATER_PASSES,
                         spoutOver(form, worldCentre(spot)));
        }
        stroke(form->getWaterCan(), moves);
    }

    // Every spot wet, and step 2's rag in place a second later.
    void waterToTheRag(ShowWindowForm* form) {
        wetEverySpot(form);
        // The delay brings up step 2, and the rag's flight starts only then, so the two waits have
        // to come in this order.
        stepSeconds(ShowWindowForm::NEXT_STEP_DELAY);
        waitForTool();
    }

    // Rubs the rag over the whole glass in rows, a point every 40 points.
    std::vector<Vec2> overTheGlass(ShowWindowForm* form) {
        // The loops run one spacing past the far edges, so the last row and column reach them even
        // when the size is no multiple of 40. A glass 100 wide gives x offsets of 0, 40, 80 and
        // 120.
        const engine::Rect glass = GTools::toWorldRect(form->getDirtLayer());
        std::vector<Vec2> points;
        for (float y = glass.getMinY(); y <= glass.getMaxY() + 40.0f; y += 40.0f) {
            for (float x = glass.getMinX(); x <= glass.getMaxX() + 40.0f; x += 40.0f) {
                points.emplace_back(x, y);
            }
        }
        return points;
    }

    // Rubs at the centres of the spots alone, which uses up their passes but leaves the dust
    // elsewhere on the glass. Tests use it for the state with the spots gone and the glass still
    // dirty.
    void wipeEverySpot(ShowWindowForm* form, bool lift) {
        std::vector<Vec2> moves;
        for (Widget* spot : form->getSpots()) {
            moves.insert(moves.end(), ShowWindowForm::WIPE_PASSES, worldCentre(spot));
        }
        stroke(form->getRag(), moves, lift);
    }

    // Step 1 done, step 2's rag in place.
    ShowWindowForm* reachTheRag() {
        // A form that did not open is handed on as null, so the test's own assertion stops it.
        ShowWindowForm* form = showWindow();
        if (form == nullptr) {
            return nullptr;
        }
        waitForTool();
        waterToTheRag(form);
        EXPECT_EQ(form->getStep(), 2);
        return form;
    }

    // Step 1 and step 2 done, step 3's brush in place.
    ShowWindowForm* reachTheBrush() {
        ShowWindowForm* form = reachTheRag();
        if (form == nullptr) {
            return nullptr;
        }
        // Glass and spots are rubbed in one touch, because the rag's step is judged on release and
        // both have to be done by then. The rows alone may not give each spot its full number of
        // passes, so the centres are added at the end.
        std::vector<Vec2> moves = overTheGlass(form);
        for (Widget* spot : form->getSpots()) {
            moves.insert(moves.end(), ShowWindowForm::WIPE_PASSES, worldCentre(spot));
        }
        stroke(form->getRag(), moves);
        stepSeconds(ShowWindowForm::NEXT_STEP_DELAY);
        waitForTool();
        EXPECT_EQ(form->getStep(), 3);
        return form;
    }

    // Counts down: a full tag is an untouched spot and 0 a finished one.
    static int passes(Widget* spot) { return spot->getTag(); }

    std::shared_ptr<std::vector<int>> finishedJobs_;
    GameScene* scene_ = nullptr;
};

TEST_F(ShowWindowFormTest, WateringWetsASpotPassByPassUntilItIsFullyWet) {
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getStep(), 1);
    ASSERT_EQ(form->getSpots().size(), 4u);
    for (Widget* spot : form->getSpots()) {
        // rfind() with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(spot->getName().rfind("Img_Water_", 0), 0u);
        EXPECT_EQ(passes(spot), ShowWindowForm::WATER_PASSES);
        EXPECT_EQ(spot->getOpacity(), 0);
        EXPECT_TRUE(spot->isVisible());
    }
    waitForTool();
    Widget* spot = form->getSpots()[0];
    InputInjector::touchDown(GTools::toWorldPoint(form->getWaterCan()));
    const Vec2 over = spoutOver(form, worldCentre(spot));
    // After n passes: (20 - left) / 20 of full opacity, whole numbers only; never below 0.
    const struct {
        // The moves add up to 20. One pass gives 255 / 20 = 12.75, cut to 12; ten give 127.5, cut
        // to 127; nineteen give 242.25, cut to 242; and all twenty give 255.
        int moves;
        int left;
        int opacity;
    } cases[] = {{1, 19, 12}, {9, 10, 127}, {9, 1, 242}, {1, 0, 255}};
    for (const auto& row : cases) {
        for (int i = 0; i < row.moves; ++i) {
            // No frame is stepped between the moves: passes are counted by touch events and not by
            // time.
            InputInjector::touchMove(over);
        }
        EXPECT_EQ(passes(spot), row.left);
        EXPECT_EQ(spot->getOpacity(), row.opacity);
    }
    InputInjector::touchMove(over);
    EXPECT_EQ(passes(spot), 0) << "a wet spot is tested no more";
    EXPECT_EQ(form->getStep(), 1) << "three spots are still dry";
    InputInjector::touchUp(over);
    // Released before its step is over, the can goes home and can be picked up again.
    stepSeconds(ShowWindowForm::HOME_SECONDS + 2 * FRAME);
    EXPECT_EQ(form->getWaterCan()->getPosition(),
              NodeHomeData::getHomePosition(form->getWaterCan()));
    EXPECT_TRUE(form->getWaterCan()->isTouchEnabled());
}

// Holds the can so that its picture overlaps the spot while the spout does not, and then moves the
// spout over it in the same touch. Five moves of the first kind count nothing, one of the second
// kind counts one pass.
TEST_F(ShowWindowFormTest, OnlyTheCansSpoutWetsASpot) {
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    waitForTool();
    Widget* can = form->getWaterCan();
    Widget* spout = engine::ui::findWidgetByName(can, "Panel_Block");
    Widget* spot = form->getSpots()[0];
    // The can's lower half on the spot, the spout at its top above it.
    const Vec2 body = worldCentre(spot) + Vec2(0.0f, GTools::toWorldRect(can).size.height * 0.45f);
    InputInjector::touchDown(GTools::toWorldPoint(can));
    for (int i = 0; i < 5; ++i) {
        InputInjector::touchMove(body);
    }
    // These two assertions guard the set-up: if the can's picture or its spout changed size, the
    // test would report that instead of passing without having tried the case.
    ASSERT_TRUE(GTools::toWorldRect(can).intersectsRect(GTools::toWorldRect(spot)));
    ASSERT_FALSE(GTools::toWorldRect(spout).intersectsRect(GTools::toWorldRect(spot)));
    EXPECT_EQ(passes(spot), ShowWindowForm::WATER_PASSES);
    EXPECT_EQ(spot->getOpacity(), 0);
    InputInjector::touchMove(spoutOver(form, worldCentre(spot)));
    EXPECT_EQ(passes(spot), ShowWindowForm::WATER_PASSES - 1);
    InputInjector::touchUp(body);
}

TEST_F(ShowWindowFormTest, TheLastWetSpotEndsTheFirstStepAndTheRagFliesInASecondLater) {
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    waitForTool();
    wetEverySpot(form);
    // The can is locked as soon as the last spot is wet, although the step number changes only
    // after the delay. In between no tool can be used.
    EXPECT_FALSE(form->getWaterCan()->isTouchEnabled());
    EXPECT_EQ(form->getStep(), 1);
    stepSeconds(ShowWindowForm::NEXT_STEP_DELAY + FRAME);
    ASSERT_EQ(form->getStep(), 2);
    for (Widget* spot : form->getSpots()) {
        EXPECT_EQ(spot->getName().rfind("Img_Water_", 0), 0u);
        // Step 2 works on the same water spots: their tags are loaded again with the rag's passes,
        // and they stay at full opacity.
        EXPECT_EQ(passes(spot), ShowWindowForm::WIPE_PASSES);
        EXPECT_EQ(spot->getOpacity(), 255);
    }
    EXPECT_FALSE(form->getRag()->isTouchEnabled()) << "still flying in";
    waitForTool();
    EXPECT_TRUE(form->getRag()->isTouchEnabled());
    EXPECT_EQ(form->getRag()->getPosition(), NodeHomeData::getHomePosition(form->getRag()));
}

// Goes through the two conditions one at a time: first the spots without the dust, which leaves
// the step open after a release, then the dust, where the finger is kept down to show that the
// release decides.
TEST_F(ShowWindowFormTest, TheRagEndsItsStepOnReleaseOnlyWhenTheSpotsAndTheDustAreGone) {
    ShowWindowForm* form = reachTheRag();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getDirtLayer(), nullptr);
    ASSERT_FALSE(form->checkCleanDirty()) << "the glass starts dusty";

    // Every spot wiped, but only the dust under the spots rubbed off: still dirty.
    wipeEverySpot(form, true);
    for (Widget* spot : form->getSpots()) {
        EXPECT_EQ(passes(spot), 0);
    }
    EXPECT_FALSE(form->checkCleanDirty());
    stepSeconds(ShowWindowForm::SPOT_FADE_SECONDS + 2 * FRAME);
    for (Widget* spot : form->getSpots()) {
        EXPECT_FALSE(spot->isVisible()) << "a wiped spot fades and goes";
    }
    EXPECT_EQ(form->getStep(), 2);
    EXPECT_TRUE(form->getDirtLayer()->isVisible());
    EXPECT_TRUE(form->getRag()->isTouchEnabled());

    // Rubbing the rest clean ends nothing while the finger is down...
    stepSeconds(ShowWindowForm::HOME_SECONDS + 2 * FRAME);
    stroke(form->getRag(), overTheGlass(form), false);
    EXPECT_TRUE(form->checkCleanDirty());
    // Half a second with the finger down on a clean glass: the step does not end by itself with
    // time.
    stepSeconds(0.5f);
    EXPECT_TRUE(form->getRag()->isTouchEnabled());
    EXPECT_TRUE(form->getDirtLayer()->isVisible());
    // ...the release does.
    InputInjector::touchUp(worldCentre(form->getSpots()[0]));
    // Checked without stepping a frame: the release itself locks the rag and hides what is left of
    // the dust.
    EXPECT_FALSE(form->getRag()->isTouchEnabled());
    EXPECT_FALSE(form->getDirtLayer()->isVisible());
    stepSeconds(ShowWindowForm::NEXT_STEP_DELAY + FRAME);
    EXPECT_EQ(form->getStep(), 3);
    EXPECT_EQ(form->getRag()->getPosition(), NodeHomeData::getHomePosition(form->getRag()))
        << "the rag rests at home, not past it";
}

// Tries both sides of the limit on the real layer. The dust is painted by hand, which gives a
// known share that rubbing with the rag could not.
TEST_F(ShowWindowFormTest, AnyDustLeftOverATenthOfTheGlassKeepsTheRagsStep) {
    ShowWindowForm* form = reachTheRag();
    ASSERT_NE(form, nullptr);
    engine::RenderTexture* dust = form->getDirtLayer();
    ASSERT_NE(dust, nullptr);
    // A band of dust left along the bottom: 12 % of the glass, then 8 %.
    for (const auto& [band, clean] : {std::pair{0.12f, false}, std::pair{0.08f, true}}) {
        SCOPED_TRACE(band);
        // Empties the layer to full transparency, so the band of the previous row does not add to
        // this one.
        dust->clear(engine::Color4B(0, 0, 0, 0));
        dust->begin();
        auto* left = engine::Sprite::create(ShowWindowForm::DIRT_IMAGE);
        ASSERT_NE(left, nullptr);
        // With the anchor in the lower left corner, scaling the height keeps the picture on the
        // bottom edge: a scale of 0.12 covers the lowest 12 % of the glass.
        left->setAnchorPoint(Vec2::ZERO);
        left->setScaleY(band);
        dust->visit(left);
        dust->end();
        EXPECT_EQ(form->checkCleanDirty(), clean);
    }
}

TEST_F(ShowWindowFormTest, ScrubbingFadesEachSmudgeOverTenPassesAndTheLastEndsTheChore) {
    ShowWindowForm* form = reachTheBrush();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getSpots().size(), 4u);
    for (Widget* spot : form->getSpots()) {
        EXPECT_EQ(spot->getName().rfind("Img_Dirty_", 0), 0u);
        EXPECT_EQ(passes(spot), ShowWindowForm::SCRUB_PASSES);
        EXPECT_TRUE(spot->isVisible());
    }
    Widget* smudge = form->getSpots()[0];
    InputInjector::touchDown(GTools::toWorldPoint(form->getBrush()));
    const struct {
        int moves;
        int left;
        int opacity;
    } cases[] = {{1, 9, 229}, {4, 5, 127}, {4, 1, 25}, {1, 0, 0}, {1, 0, 0}};
    for (const auto& row : cases) {
        for (int i = 0; i < row.moves; ++i) {
            InputInjector::touchMove(worldCentre(smudge));
        }
        EXPECT_EQ(passes(smudge), row.left);
        EXPECT_EQ(smudge->getOpacity(), row.opacity);
    }
    InputInjector::touchUp(worldCentre(smudge));
    // The brush has to be home again before the next stroke picks it up.
    stepSeconds(ShowWindowForm::HOME_SECONDS + 2 * FRAME);

    std::vector<Vec2> moves;
    // Starts at 1, as the first smudge is already gone, and ends with the last pass of the last
    // one. No release is needed for this step, unlike the rag's.
    for (size_t i = 1; i < form->getSpots().size(); ++i) {
        moves.insert(moves.end(), ShowWindowForm::SCRUB_PASSES, worldCentre(form->getSpots()[i]));
    }
    stroke(form->getBrush(), moves, false);
    EXPECT_FALSE(form->getBrush()->isTouchEnabled()) << "the last smudge ends the step at once";
    InputInjector::touchUp(moves.back());
    stepSeconds(ShowWindowForm::NEXT_STEP_DELAY + 2 * FRAME);
    WelldoneForm* praise = shownPraise();
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->getAniType(), WELLDONE_ANI_STEP);
    // The praise is up but the job is not yet reported; that waits until the popup is closed.
    EXPECT_TRUE(finishedJobs_->empty());

    closePraise(praise);
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
    // Comparing the whole list shows that the job was posted once and that no other job came with
    // it.
    EXPECT_EQ(*finishedJobs_, std::vector<int>{HALL_JOB_SHOW_WINDOW});
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_SHOW_WINDOW), nullptr);
}

// Covers both guards. The first half sends real touches to a tool in flight; the second calls the
// handlers directly, which goes past the widget's touch switch and reaches the check of the step.
TEST_F(ShowWindowFormTest, ToolsFlyingInOrOutsideTheirStepTakeNoTouch) {
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    Widget* can = form->getWaterCan();
    // Half way in: the can is on screen but takes no touch.
    stepSeconds(ShowWindowForm::FLY_IN_SECONDS / 2);
    ASSERT_LT(GTools::toWorldPoint(can).x, 960.0f);
    const Vec2 flying = GTools::toWorldPoint(can);
    InputInjector::touchDown(flying);
    // Moves the spout's target over a spot, so a can that had taken the touch would show a pass
    // there.
    InputInjector::touchMove(spoutOver(form, worldCentre(form->getSpots()[0])));
    InputInjector::touchUp(flying);
    EXPECT_EQ(passes(form->getSpots()[0]), ShowWindowForm::WATER_PASSES);
    stepSeconds(ShowWindowForm::FLY_IN_SECONDS / 2 + 2 * FRAME);
    EXPECT_EQ(can->getPosition(), NodeHomeData::getHomePosition(can)) << "its flight went on";

    // The rag and the brush answer nothing in the can's step, the can nothing after it.
    const Vec2 ragAt = form->getRag()->getPosition();
    form->onTouchItem2Callback(form->getRag(), Widget::TouchEventType::Began);
    form->onTouchItem3Callback(form->getBrush(), Widget::TouchEventType::Began);
    EXPECT_EQ(form->getRag()->getPosition(), ragAt);
    waterToTheRag(form);
    ASSERT_EQ(form->getStep(), 2);
    // By now the can has returned home, so a change of its position could come only from the calls
    // below.
    stepSeconds(ShowWindowForm::HOME_SECONDS);
    const Vec2 canAt = can->getPosition();
    form->onTouchItem1Callback(can, Widget::TouchEventType::Began);
    form->onTouchItem1Callback(can, Widget::TouchEventType::Moved);
    EXPECT_EQ(can->getPosition(), canAt);
    for (Widget* spot : form->getSpots()) {
        // The spots belong to the rag now; a can still at work would have altered the counts.
        EXPECT_EQ(passes(spot), ShowWindowForm::WIPE_PASSES);
    }
}

// The hand belongs to the guide overlay, not to the chore's form, so it is fetched from there once
// and watched through both steps.
TEST_F(ShowWindowFormTest, TheHintSlidesFromTheToolToASpotLeftAndShowsNothingWhenNoneIs) {
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    auto* overlay = dynamic_cast<UIGuideForm*>(UIManager::getInstance()->findForm(WINDOW_ID_GUIDE));
    ASSERT_NE(overlay, nullptr);
    engine::Node* hand = overlay->getTrackHand();
    ASSERT_NE(hand, nullptr);
    waitForTool();
    EXPECT_FALSE(hand->isVisible()) << "half a second after the can has arrived";
    stepSeconds(ShowWindowForm::GUIDE_DELAY + FRAME);
    EXPECT_TRUE(hand->isVisible());
    // A touch takes the hint away; the release brings it back half a second later.
    InputInjector::touchDown(GTools::toWorldPoint(form->getWaterCan()));
    EXPECT_FALSE(hand->isVisible());
    InputInjector::touchUp(GTools::toWorldPoint(form->getWaterCan()));
    // Checked 0.1 s before the delay is over and one frame after it, so the hint can be neither
    // early nor late by much.
    stepSeconds(ShowWindowForm::GUIDE_DELAY - 0.1f);
    EXPECT_FALSE(hand->isVisible());
    stepSeconds(0.1f + FRAME);
    EXPECT_TRUE(hand->isVisible());

    waterToTheRag(form);
    // The spots are wiped but the dust is not: a hint is due, with no spot left to show.
    wipeEverySpot(form, true);
    // The release has started the delay as usual, so the hand stays hidden for lack of a spot and
    // not for lack of time.
    stepSeconds(ShowWindowForm::GUIDE_DELAY + FRAME);
    EXPECT_EQ(form->getStep(), 2);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(ShowWindowFormTest, AnEmptyDustPictureLeavesTheGlassCleanAndTheChoreFinishable) {
    // The game's content with the dust picture as an empty file.
    const std::filesystem::path copy = std::filesystem::path(contentFolder()) / "res";
    // Works on a copy in the test's own folder, so that the game's real picture is not touched.
    std::filesystem::copy(VELUNOR_RES_DIR, copy, std::filesystem::copy_options::recursive);
    // Opening with trunc cuts the file to nothing but leaves it in place: it is found, yet holds
    // no picture.
    std::ofstream(copy / ShowWindowForm::DIRT_IMAGE, std::ios::trunc).close();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The root is switched before the window is opened, because the dust picture is read while the
    // form is built.
    files->setResourceRoot(contentFolder());
    files->addSearchPath("res", true);

    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    // The problem is logged exactly once, and the fixture is then told that the lines so far were
    // expected.
    EXPECT_EQ(log_.count("ani_dirty_window.png\" is missing or empty"), 1u);
    expectedProblems_ = log_.problemCount();
    EXPECT_EQ(form->getDirtLayer(), nullptr);
    // Without a layer the glass counts as clean, so the wiped spots alone decide the rag's release
    // below. Otherwise step 2 could not be finished.
    EXPECT_TRUE(form->checkCleanDirty());
    waitForTool();
    waterToTheRag(form);
    wipeEverySpot(form, true);
    stepSeconds(ShowWindowForm::NEXT_STEP_DELAY + FRAME);
    EXPECT_EQ(form->getStep(), 3);
}

TEST_F(ShowWindowFormTest, OnAWiderWindowTheGlassItsDustAndItsSpotsStayTogetherInTheMiddle) {
    // The window size and both scales are set before the form is opened, as it places its parts
    // while it is built. The height stays at 640, so only the horizontal scale differs from 1.
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        1136, 640, engine::ResolutionPolicy::ShowAll);
    GAME_SCALE_X = 1136.0f / AUTHOR_WIDTH;
    GAME_SCALE_Y = 1.0f;
    ShowWindowForm* form = showWindow();
    ASSERT_NE(form, nullptr);
    Widget* closet = engine::ui::findWidgetByName(form, "Img_Closet");
    Widget* background = engine::ui::findWidgetByName(form, "Img_Bg");
    ASSERT_NE(closet, nullptr);
    ASSERT_NE(background, nullptr);
    // 568 is half of 1136. Closet and dust are measured separately, since the dust is a layer of
    // its own and could be left behind when the closet is centred.
    EXPECT_FLOAT_EQ(worldCentre(closet).x, 568.0f);
    const engine::Rect dust = GTools::toWorldRect(form->getDirtLayer());
    EXPECT_FLOAT_EQ(dust.getMidX(), 568.0f);
    for (Widget* spot : form->getSpots()) {
        EXPECT_TRUE(GTools::toWorldRect(closet).containsPoint(worldCentre(spot)))
            << spot->getName();
    }
    // The background has to reach both sides of the wider window, or a bare strip would show.
    const engine::Rect covered = GTools::toWorldRect(background);
    EXPECT_LE(covered.getMinX(), 0.0f);
    EXPECT_GE(covered.getMaxX(), 1136.0f);
    // The can's home lies at a quarter of the real width, 284, and is stored while the can itself
    // still waits outside the right edge.
    EXPECT_FLOAT_EQ(NodeHomeData::getHomePosition(form->getWaterCan()).x, 1136.0f * 0.25f);
    EXPECT_GT(GTools::toWorldPoint(form->getWaterCan()).x, 1136.0f) << "still flying in";
}

// Feeds pictures of known content to the static measure, so no form, scene or fixture is needed.
TEST(ShowWindowDirt, CoverageCountsSamplesThatAreNotFullyTransparentOnABoundedGrid) {
    const auto image = [](int width, int height, int opaqueRows) {
        auto picture = engine::RefPtr<engine::Image>::adopt(new engine::Image());
        picture->initWithSize(width, height);
        // Rows from the top, as the picture is stored.
        std::vector<uint8_t>& data = picture->getData();
        for (int row = 0; row < opaqueRows; ++row) {
            for (int column = 0; column < width; ++column) {
                // A pixel has four bytes with the alpha last. The value 1 is the faintest that is
                // not transparent, so this also shows that barely visible dust counts.
                data[(static_cast<size_t>(row) * width + column) * 4 + 3] = 1;
            }
        }
        return picture;
    };
    const struct {
        int width, height, opaqueRows;
        int opaque, samples;
        bool clean;
    } cases[] = {
        // Small pictures are read pixel by pixel; exactly a tenth left is still dirty.
        {10, 10, 0, 0, 100, true},
        {10, 10, 1, 10, 100, false},
        {10, 10, 10, 100, 100, false},
        {1, 1, 0, 0, 1, true},
        {1, 1, 1, 1, 1, false},
        // Larger ones on a 64 x 64 grid: here every second row, 6 or 7 of them in the band.
        {128, 128, 12, 384, 4096, true},
        {128, 128, 14, 448, 4096, false},
        {2000, 1500, 1500, 4096, 4096, false},
        {2000, 1500, 0, 0, 4096, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " with "
                                        << row.opaqueRows << " rows of dust");
        const auto picture = image(row.width, row.height, row.opaqueRows);
        const ShowWindowForm::DirtCoverage coverage = ShowWindowForm::measureDirt(picture.get());
        EXPECT_EQ(coverage.samples, row.samples);
        EXPECT_EQ(coverage.opaque, row.opaque);
        EXPECT_EQ(coverage.isClean(), row.clean);
    }
    // Nothing to look at is nothing left to clean.
    EXPECT_TRUE(ShowWindowForm::measureDirt(nullptr).isClean());
    // An image that was never given a size has no pixels: it yields 0 samples, and 0 of 0 has to
    // count as clean.
    const auto empty = engine::RefPtr<engine::Image>::adopt(new engine::Image());
    EXPECT_EQ(ShowWindowForm::measureDirt(empty.get()).samples, 0);
    EXPECT_TRUE(ShowWindowForm::measureDirt(empty.get()).isClean());
}

}  // namespace
}  // namespace game::test
