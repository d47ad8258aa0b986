// The fitting room shown through the game scene with the game's own content: the check mark, a
// cloth choice resetting the fabric, the lock gate and its badges, an order naming no cloth, the
// strokes of the measuring (reach, direction, a value in flight), a role with fewer measures, the
// end of the step and the refusal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/Player.h"
#include "Entity/ItemList.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/ClipperNode.h"
#include "GUI/Common/ClothRender.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/ScissorNode.h"
#include "GUI/Common/UnlockItemForm.h"
#include "GUI/Form/FittingRoomForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Cloth class 1 holds cloths 1 to 4: 1 and 2 free, 3 sold for coins, 4 behind a video badge.
constexpr int FREE_CLOTH = 2;
constexpr int COIN_CLOTH = 3;
constexpr int VIDEO_CLOTH = 4;

// Each test calls showRoom to put an order into Player and open the fitting room. It then drives
// the form with injected touches and stepped time and reads the result through the form's getters.
// Time moves only when a helper steps it, so a check made right after a touch sees the form before
// its delayed work has run. Tests that provoke a warning add it to expectedProblems_.
class FittingRoomFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        standInAroundWorkScreen();
        standIn(WINDOW_ID_MEASUREMENT);
        denies_ = recordPosts(NOTIFY_DENY_JOB);
    }

    // Player was handed customer_.get(), a plain pointer, so it is reset while customer_ still
    // holds the figure. The base tears down last.
    void TearDown() override {
        Player::getInstance()->reset();
        customer_ = nullptr;
        GameSceneTestFixture::TearDown();
    }

    // The order the hall leaves behind, then window 47 as the hall opens it.
    FittingRoomForm* showRoom(int cloth, int fabric, int roleID = 0) {
        // Player is a singleton, so it is reset before the new order is written and nothing from
        // an earlier order is left in it. The order has to be complete before showWorkScreen,
        // because the form makes its lists and first choice from it on opening. Cloth 99, for
        // example, yields a form with empty lists.
        Player* player = Player::getInstance();
        player->reset();
        // The fixture's own reference keeps the customer alive for the whole test, while Player is
        // given the plain pointer.
        customer_ = RoleArmature::create(ItemList::getInstance()->getRoleByID(roleID));
        player->setCurrentRole(customer_.get());
        player->setGameMode(GAME_MODE_TAILOR);
        player->setCustomClothID(cloth);
        player->setCustomMaterialID(fabric);
        scene_ = runGameScene();
        return showWorkScreen<FittingRoomForm>(scene_, WINDOW_ID_FITTING_ROOM);
    }

    // Rows are found by tag, which holds the cloth or fabric id, and not by position: cloth 4 sits
    // at index 3. The result is nullptr when the id has no row, so callers check it before use.
    static Widget* rowOf(engine::ui::ListView* list, int id) {
        for (Widget* row : list->getItems()) {
            if (row->getTag() == id) {
                return row;
            }
        }
        return nullptr;
    }

    // Counts direct children only, and a class derived from T counts as a T. A clipper nested one
    // level deeper is not found.
    template <class T>
    static size_t childrenOf(engine::Node* node) {
        size_t count = 0;
        for (engine::Node* child : node->getChildren()) {
            count += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    // A null row and a row without that badge both read as false, so only a true result also shows
    // that the row was there.
    static bool badgeShown(Widget* row, const char* badge) {
        Widget* found = row != nullptr ? findWidgetByName(row, badge) : nullptr;
        return found != nullptr && found->isVisible();
    }

    // The ASSERT leaves only this helper, not the calling test: a null widget is recorded as a
    // failure, no touch is sent, and the test carries on. Down and up use one point computed
    // beforehand, so the touch is a tap without any drag.
    void tap(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const Vec2 at = GTools::toWorldPoint(widget);
        InputInjector::touchDown(at);
        InputInjector::touchUp(at);
    }

    // A tap on the cloth's icon and the half second until it is chosen.
    void tapCloth(FittingRoomForm* form, int cloth) {
        Widget* row = rowOf(form->getClothList(), cloth);
        ASSERT_NE(row, nullptr) << cloth;
        // The tray shows three rows: the fourth is scrolled into view.
        if (form->getClothList()->getIndex(row) >= 3) {
            form->getClothList()->jumpToBottom();
        } else {
            // A tap on cloth 4 leaves the list at its bottom, so the rows at index 0 to 2 need the
            // list back at the top before their position is read.
            form->getClothList()->jumpToTop();
        }
        // The world point is worked out inside tap, after the jump, and so matches where the icon
        // now is.
        tap(findWidgetByName(row, "Img_Icon"));
        // The choice is made half a second after the tap. The extra tenth keeps the checks that
        // follow clear of that moment.
        stepSeconds(0.6f);
    }

    // A tap on the fabric's icon once the list has scrolled back to its top, and the half
    // second until it is chosen.
    void tapFabric(FittingRoomForm* form, int fabric) {
        // This helper does no scrolling of its own. The tests ask it for fabrics 1 to 3 only, and
        // one further down the list would have to be brought into view first.
        Widget* row = rowOf(form->getMaterialList(), fabric);
        ASSERT_NE(row, nullptr) << fabric;
        stepSeconds(0.8f);
        tap(findWidgetByName(row, "Img_Icon"));
        stepSeconds(0.6f);
    }

    // From the fitting mode to the first line on the board, past the figure's move.
    void startMeasuring(FittingRoomForm* form) {
        // The mode is switched by a direct call, not through a button. Strokes have to wait for
        // the move to end because the figure changes its scale during it, and the dots that
        // lineDotWorld reports belong to the figure. Two spare frames cover rounding in the
        // stepped time.
        form->showMeasureMode();
        stepSeconds(FittingRoomForm::FIGURE_MOVE_SECONDS + 2 * FRAME);
    }

    // The whole stroke is sent without stepping a frame: down at the start, one move at the
    // midpoint, up at the end. For a stroke from (0, 0) to (100, 40) the move lies at (50, 20).
    static void stroke(const Vec2& from, const Vec2& to) {
        InputInjector::touchDown(from);
        InputInjector::touchMove((from + to) * 0.5f);
        InputInjector::touchUp(to);
    }

    // The stroke of a line, each end moved off its dot by the offset.
    static void strokeLine(FittingRoomForm* form, int line, const Vec2& offset) {
        stroke(form->lineDotWorld(line, 1) + offset, form->lineDotWorld(line, 2) + offset);
    }

    // A counted value jumps and flies for 1.5 s.
    void waitForValue() {
        // The wait covers both parts of the animation one after the other, and the three spare
        // frames let the form finish the step before a test reads the line index.
        stepSeconds(FittingRoomForm::VALUE_JUMP_SECONDS + FittingRoomForm::VALUE_FLIGHT_SECONDS +
                    3 * FRAME);
    }

    engine::RefPtr<RoleArmature> customer_;
    // Null until showRoom has run. Tests use it to ask which form is current.
    GameScene* scene_ = nullptr;
    // The list is shared with the recorder set up in SetUp, so posts made later in the test appear
    // in it.
    std::shared_ptr<std::vector<std::string>> denies_;
};

// The order names cloth 2 and fabric 3 while the form is expected to choose 1 and 1, which shows
// that the first choice comes from the lists and not from the order.
TEST_F(FittingRoomFormTest, TheFirstClothAndFabricAreChosenAtOnceAndNextIsShown) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getMode(), FittingRoomForm::FITTING_MODE_FIT);
    EXPECT_EQ(form->getOrderedClothID(), FREE_CLOTH);
    // An ASSERT, because the loop below indexes four rows and would read past the end of a shorter
    // list.
    ASSERT_EQ(form->getClothList()->getItems().size(), 4u) << "the ordered cloth's class";
    for (int n = 0; n < 4; ++n) {
        // The tag has to be the cloth's id, since rowOf and with it the tap helpers find rows this
        // way.
        EXPECT_EQ(form->getClothList()->getItems()[static_cast<size_t>(n)]->getTag(), n + 1);
    }
    EXPECT_EQ(form->getMaterialList()->getItems().size(),
              ItemList::getInstance()->getMaterialModels().size());
    EXPECT_EQ(form->getChosenClothID(), 1);
    EXPECT_EQ(form->getChosenMaterialID(), 1);
    EXPECT_TRUE(form->getNextButton()->isVisible());
    EXPECT_TRUE(form->getDenyButton()->isVisible());
    ASSERT_NE(form->getFigure(), nullptr);
    EXPECT_FLOAT_EQ(form->getFigure()->getScale(), FittingRoomForm::FIGURE_SCALE_FIT);
    // A top takes the place of the figure's own vest; the shorts stay.
    EXPECT_FALSE(findWidgetByName(form->getFigure(), "Img_Cloth_Up")->isVisible());
    EXPECT_TRUE(findWidgetByName(form->getFigure(), "Img_Cloth_Down")->isVisible());
    EXPECT_TRUE(form->getWishBubble()->isVisible());
    EXPECT_FALSE(form->getBoard()->isVisible());

    // The garment on the figure at the cloth's place and scale, above the vest's z-order.
    ClothRender* garment = form->getGarment();
    ASSERT_NE(garment, nullptr);
    EXPECT_EQ(garment->getParent(), form->getFigure());
    EXPECT_EQ(garment->getLocalZOrder(),
              ItemList::getInstance()->getClothClassByID(1)->getClothZOrder());
    EXPECT_EQ(garment->getPosition(), ItemList::getInstance()->getClothByID(1)->getLocation());
    EXPECT_EQ(garment->getClothID(), 1);
    EXPECT_EQ(garment->getMaterialID(), 1);
    // The wish, and every fabric swatch in the shape of the chosen cloth, through a clipper; the
    // fabric list is cut at its tray by a scissor.
    EXPECT_EQ(childrenOf<ClipperNode>(form->getWishBubble()), 1u);
    // Follows the position of the row, counted from 0, to compare it with the tag on the row's
    // clipper.
    size_t index = 0;
    for (Widget* row : form->getMaterialList()->getItems()) {
        Widget* icon = findWidgetByName(row, "Img_Icon");
        ASSERT_EQ(childrenOf<ClipperNode>(icon), 1u);
        // The icon itself is fully transparent and the clipped swatch inside it is what can be
        // seen. It still has to be in the row, because it is the widget that tapFabric touches.
        EXPECT_EQ(icon->getOpacity(), 0);
        for (engine::Node* child : icon->getChildren()) {
            if (dynamic_cast<ClipperNode*>(child) != nullptr) {
                EXPECT_EQ(child->getTag(), static_cast<int>(index));
            }
        }
        ++index;
    }
    // The scissor node is the list's direct parent and has the same size, so rows scrolled past
    // the edge of the tray are cut off there.
    auto* scissor = dynamic_cast<ScissorNode*>(form->getMaterialList()->getParent());
    ASSERT_NE(scissor, nullptr);
    EXPECT_TRUE(scissor->getIsScissorEnabled());
    EXPECT_EQ(scissor->getContentSize(), form->getMaterialList()->getContentSize());
}

// The mark needs the pair cloth 2 and fabric 3 at the same time. Since choosing a cloth puts the
// fabric back to 1, the ordered fabric must be tapped after the ordered cloth, and tapping the
// cloth again loses the match.
TEST_F(FittingRoomFormTest, TheCheckMarkShowsOnlyWhileBothOrderedIdsAreChosen) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 3);
    ASSERT_NE(form, nullptr);
    struct Step {
        const char* what;
        int cloth;   // 0: no cloth choice
        int fabric;  // 0: no fabric choice
        bool check;
    };
    // The steps build on each other, so their order matters. The chosen pair runs (1, 1), (1, 3),
    // (2, 1), (2, 3), (2, 2), (2, 3), (1, 1), (2, 1), and only the two (2, 3) entries show the
    // mark.
    const Step steps[] = {
        {"the first cloth and fabric", 0, 0, false},
        {"the ordered fabric on another cloth", 0, 3, false},
        {"the ordered cloth resets the fabric to the first", FREE_CLOTH, 0, false},
        {"then the ordered fabric", 0, 3, true},
        {"another fabric", 0, 2, false},
        {"the ordered fabric again", 0, 3, true},
        {"another cloth hides it and resets the fabric", 1, 0, false},
        {"the ordered cloth once more, fabric reset again", FREE_CLOTH, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.cloth != 0) {
            tapCloth(form, step.cloth);
            EXPECT_EQ(form->getChosenClothID(), step.cloth);
            EXPECT_EQ(form->getChosenMaterialID(), 1) << "a cloth choice resets the fabric";
        }
        if (step.fabric != 0) {
            tapFabric(form, step.fabric);
            EXPECT_EQ(form->getChosenMaterialID(), step.fabric);
        }
        ASSERT_NE(form->getGarment(), nullptr);
        // The garment on the figure must agree with the chosen ids after each step, not only where
        // the mark changes.
        EXPECT_EQ(form->getGarment()->getClothID(), form->getChosenClothID());
        EXPECT_EQ(form->getGarment()->getMaterialID(), form->getChosenMaterialID());
        EXPECT_EQ(form->getCheckMark()->isVisible(), step.check);
    }
    EXPECT_TRUE(form->getNextButton()->isVisible()) << "the mark is only a display";
}

TEST_F(FittingRoomFormTest, TheGarmentIsDrawnAgainOnlyForANewClothOrFabric) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 3);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getGarment(), nullptr);
    // A drawing replaces the fabric sprite under the render's cloth picture: one held from the
    // last drawing stays in place until the garment is drawn again.
    auto drawnFabric = [form] {
        return engine::RefPtr<engine::Node>(
            form->getGarment()->getRenderSprite()->getChildByTag(ClothRender::TAG_FABRIC));
    };
    struct Step {
        const char* what;
        int cloth;   // 0: a fabric choice
        int fabric;  // 0: a cloth choice
        bool drawn;
    };
    // The pair starts at (1, 1). The row that taps the same cloth again goes from (2, 3) to (2, 1)
    // and so does need a drawing although the cloth is unchanged. The last row stays at (2, 1) and
    // needs none.
    const Step steps[] = {
        {"the chosen fabric tapped again", 0, 1, false},
        {"another fabric", 0, 3, true},
        {"it again", 0, 3, false},
        {"another cloth", FREE_CLOTH, 0, true},
        {"another fabric on it", 0, 3, true},
        {"the same cloth again, its fabric back to the first", FREE_CLOTH, 0, true},
        {"the same cloth once more", FREE_CLOTH, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The reference keeps the old sprite alive after the render drops it. Without it the
        // parent check below could read a destroyed node.
        const engine::RefPtr<engine::Node> before = drawnFabric();
        ASSERT_NE(before.get(), nullptr);
        if (step.cloth != 0) {
            tapCloth(form, step.cloth);
        } else {
            tapFabric(form, step.fabric);
        }
        // A sprite without a parent was taken out by a new drawing, and one that still has its
        // parent shows that nothing was drawn.
        EXPECT_EQ(before->getParent() == nullptr, step.drawn);
        EXPECT_EQ(form->getGarment()->getClothID(), form->getChosenClothID());
        EXPECT_EQ(form->getGarment()->getMaterialID(), form->getChosenMaterialID());
    }
}

// The order equals the pair chosen on opening, so the mark has to be set while the form is built
// and not only in answer to a tap.
TEST_F(FittingRoomFormTest, AnOrderOfTheFirstClothAndFabricIsMatchedAtOnce) {
    FittingRoomForm* form = showRoom(1, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->getCheckMark()->isVisible());
}

TEST_F(FittingRoomFormTest, BadgesFollowTheLockTypeAndTheGateSendsLockedClothsToTheUnlock) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    engine::ui::ListView* cloths = form->getClothList();
    EXPECT_FALSE(badgeShown(rowOf(cloths, FREE_CLOTH), "Img_Lock"));
    EXPECT_FALSE(badgeShown(rowOf(cloths, FREE_CLOTH), "Img_Video"));
    EXPECT_TRUE(badgeShown(rowOf(cloths, COIN_CLOTH), "Img_Lock"));
    EXPECT_FALSE(badgeShown(rowOf(cloths, COIN_CLOTH), "Img_Video"));
    EXPECT_TRUE(badgeShown(rowOf(cloths, VIDEO_CLOTH), "Img_Video"));
    EXPECT_FALSE(badgeShown(rowOf(cloths, VIDEO_CLOTH), "Img_Lock"));
    for (Widget* row : form->getMaterialList()->getItems()) {
        EXPECT_FALSE(badgeShown(row, "Img_Lock")) << "fabrics are never locked here";
        EXPECT_FALSE(badgeShown(row, "Img_Video"));
    }

    // A locked cloth of either type opens the coin unlock for itself while its saved unlock is
    // not set, and is not chosen.
    for (int cloth : {COIN_CLOTH, VIDEO_CLOTH}) {
        SCOPED_TRACE(cloth);
        tapCloth(form, cloth);
        // Cloth 1 is the choice made on opening. It stays chosen because the locked cloth is
        // turned away before any change is made.
        EXPECT_EQ(form->getChosenClothID(), 1);
        auto* unlock = dynamic_cast<UnlockItemForm*>(
            UIManager::getInstance()->findForm(WINDOW_ID_UNLOCK_ITEM));
        ASSERT_NE(unlock, nullptr);
        // The popup carries the window that asked and the item concerned, so both must come from
        // the cloth that was tapped.
        EXPECT_EQ(unlock->getModuleID(), WINDOW_ID_FITTING_ROOM);
        EXPECT_EQ(unlock->getItemID(), cloth);
        // The popup has to be gone before the next round, which taps the list underneath and looks
        // up the same window id again.
        unlock->closeForm(nullptr);
        stepSeconds(0.5f);
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_UNLOCK_ITEM), nullptr);
    }

    // A purchase saves the unlock and posts the refresh: the coin badge goes, the video badge
    // stays until a video unlocks it, and the next tap chooses the cloth without the popup.
    for (int cloth : {COIN_CLOTH, VIDEO_CLOTH}) {
        // The unlock is stored under the cloth's key, not its id. Nothing tells the form about it
        // yet, hence the refresh post below.
        Permission::getInstance()->unlockItemPermission(
            ItemList::getInstance()->getClothByID(cloth)->getKey());
    }
    engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);
    EXPECT_FALSE(badgeShown(rowOf(cloths, COIN_CLOTH), "Img_Lock"));
    EXPECT_TRUE(badgeShown(rowOf(cloths, VIDEO_CLOTH), "Img_Video"));
    for (int cloth : {COIN_CLOTH, VIDEO_CLOTH}) {
        SCOPED_TRACE(cloth);
        tapCloth(form, cloth);
        EXPECT_EQ(form->getChosenClothID(), cloth);
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_UNLOCK_ITEM), nullptr);
    }
    // The saved unlock and the video unlock are two separate records. The first decides whether a
    // tap chooses the cloth, which is why cloth 4 could be chosen above with its badge still
    // showing. The second decides whether the video badge is shown.
    Permission::getInstance()->setVideoUnlock(
        ItemList::getInstance()->getClothByID(VIDEO_CLOTH)->getKey());
    engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);
    EXPECT_FALSE(badgeShown(rowOf(cloths, VIDEO_CLOTH), "Img_Video"));
}

TEST_F(FittingRoomFormTest, AnOrderedClothWithoutARecordShowsNothingToFitAndNoNext) {
    FittingRoomForm* form = showRoom(99, 1);
    ASSERT_NE(form, nullptr);
    // The exact count matters: the missing record is reported once, even though the lists, the
    // garment and the wish all go without it.
    EXPECT_EQ(log_.count("ordered cloth 99 has no record", engine::LogLevel::Warning), 1u);
    ++expectedProblems_;
    EXPECT_TRUE(form->getClothList()->getItems().empty());
    EXPECT_TRUE(form->getMaterialList()->getItems().empty());
    EXPECT_EQ(form->getGarment(), nullptr);
    EXPECT_EQ(childrenOf<ClipperNode>(form->getWishBubble()), 0u) << "no wish to picture";
    // Zero stands for no cloth chosen. Without a choice Next stays hidden, so the order cannot be
    // carried on with.
    EXPECT_EQ(form->getChosenClothID(), 0);
    EXPECT_FALSE(form->getNextButton()->isVisible());
    EXPECT_FALSE(form->getCheckMark()->isVisible());
    EXPECT_TRUE(form->getDenyButton()->isVisible()) << "the order can still be turned down";
}

TEST_F(FittingRoomFormTest, AClothWhosePictureIsMissingKeepsASlotThatCanBeChosen) {
    ClothModel* cloth = ItemList::getInstance()->getClothByID(FREE_CLOTH);
    ASSERT_NE(cloth, nullptr);
    // The model belongs to the ItemList singleton and outlives this test, so its icon path is kept
    // here and put back at the end. The change must come before showRoom, which builds the rows
    // from the model.
    const std::string saved = cloth->getIcon();
    cloth->setIcon("imgs/cloth/no_such_icon.png");
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    Widget* icon = findWidgetByName(rowOf(form->getClothList(), FREE_CLOTH), "Img_Icon");
    ASSERT_NE(icon, nullptr);
    // The slot needs a width even without a picture, otherwise the tap below would have no area to
    // hit.
    EXPECT_GT(icon->getContentSize().width, 0.0f);
    tapCloth(form, FREE_CLOTH);
    EXPECT_EQ(form->getChosenClothID(), FREE_CLOTH);
    // The row, and the wish and swatches cut in its shape, each say once that it is missing.
    const size_t missing = log_.count("no_such_icon.png", engine::LogLevel::Warning);
    EXPECT_GE(missing, 1u);
    // Several drawings report the same missing picture, so the number found in the log is added
    // instead of a fixed one.
    expectedProblems_ += missing;
    cloth->setIcon(saved);
}

TEST_F(FittingRoomFormTest, AStrokeCountsWithinReachOfBothDotsInItsOwnDirection) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    startMeasuring(form);
    EXPECT_EQ(form->getMode(), FittingRoomForm::FITTING_MODE_MEASURE);
    EXPECT_FLOAT_EQ(form->getFigure()->getScale(), FittingRoomForm::FIGURE_SCALE_MEASURE);
    EXPECT_TRUE(form->getBoard()->isVisible());
    EXPECT_TRUE(form->getMask()->isVisible());
    EXPECT_FALSE(form->getNextButton()->isVisible());
    EXPECT_FALSE(form->getDenyButton()->isVisible());
    EXPECT_FALSE(form->getWishBubble()->isVisible());
    ASSERT_EQ(form->getLineCount(), FittingRoomForm::LINE_COUNT);
    // The lines are long enough that a stroke from the second dot to the first cannot reach.
    EXPECT_GE(form->lineDotWorld(0, 1).distance(form->lineDotWorld(0, 2)),
              FittingRoomForm::STROKE_REACH);

    struct Case {
        const char* what;
        Vec2 startOffset;
        Vec2 endOffset;
        bool reversed;
        bool counts;
    };
    // The offsets run along one axis, so 200.5 is also the distance from the dot and falls just
    // outside the reach, while 199 falls inside. The stroke that counts must be last: it starts a
    // value's flight, during which the form ignores touches.
    const Case cases[] = {
        {"200 below both dots", Vec2(0, -200.5f), Vec2(0, -200.5f), false, false},
        {"200 off the first dot only", Vec2(-200.5f, 0), Vec2(0, 0), false, false},
        {"200 off the second dot only", Vec2(0, 0), Vec2(0, 200.5f), false, false},
        {"from the second dot to the first", Vec2(0, 0), Vec2(0, 0), true, false},
        {"199 below both dots", Vec2(0, -199), Vec2(0, -199), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 first = form->lineDotWorld(0, 1);
        const Vec2 second = form->lineDotWorld(0, 2);
        if (c.reversed) {
            stroke(second, first);
        } else {
            stroke(first + c.startOffset, second + c.endOffset);
        }
        stepFrames(1);
        // A stroke that counts makes the form busy by the next frame and shows its line, and a
        // rejected one does neither.
        EXPECT_EQ(form->isBusy(), c.counts);
        EXPECT_EQ(findWidgetByName(form->getFigure(), "Line_1")->isVisible(), c.counts);
    }
    waitForValue();
    EXPECT_EQ(form->getLineIndex(), 1);
    auto* value = dynamic_cast<engine::ui::Text*>(findWidgetByName(form->getBoard(), "Txt_Line_1"));
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->isVisible());
    EXPECT_EQ(value->getString(), "38cm") << "Mia's shoulder";
    auto* name =
        dynamic_cast<engine::ui::Text*>(findWidgetByName(form->getBoard(), "Txt_Line_Name_1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Shoulder");
}

TEST_F(FittingRoomFormTest, TouchesDuringAValuesFlightAreIgnoredAndTheNextLineCountsAfter) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    startMeasuring(form);
    strokeLine(form, 0, Vec2::ZERO);
    // Half a second lies well inside the 1.5 s that the value jumps and flies.
    stepSeconds(0.5f);
    ASSERT_TRUE(form->isBusy());
    strokeLine(form, 1, Vec2::ZERO);  // the next line, while the first value flies
    waitForValue();
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(form->getLineIndex(), 1) << "the stroke in flight was ignored";
    EXPECT_FALSE(findWidgetByName(form->getFigure(), "Line_2")->isVisible());
    strokeLine(form, 1, Vec2::ZERO);
    stepFrames(1);
    EXPECT_TRUE(form->isBusy());
    waitForValue();
    EXPECT_EQ(form->getLineIndex(), 2);
}

TEST_F(FittingRoomFormTest, FiveLinesFinishTheMeasuringAndNextOpensTheFabricStep) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    // The form opens with cloth 1 chosen. Cloth 2 is picked here so that the id found in Player at
    // the end can be told from that first choice.
    tapCloth(form, FREE_CLOTH);
    startMeasuring(form);
    const char* const expected[] = {"38cm", "64cm", "90cm", "58cm", "96cm"};
    for (int line = 0; line < FittingRoomForm::LINE_COUNT; ++line) {
        strokeLine(form, line, Vec2::ZERO);
        waitForValue();
        auto* value = dynamic_cast<engine::ui::Text*>(
            findWidgetByName(form->getBoard(), "Txt_Line_" + std::to_string(line + 1)));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getString(), expected[line]);
    }
    // The index goes back to 0 after the fifth line and does not stay at 5.
    EXPECT_EQ(form->getLineIndex(), 0);
    EXPECT_FALSE(findWidgetByName(form->getFigure(), "Panel_Line")->isVisible());
    // The mask stops taking touches as soon as the last value has landed, but it is hidden only
    // once the figure has moved back, as checked further down.
    EXPECT_FALSE(form->getMask()->isTouchEnabled());
    stepSeconds(FittingRoomForm::FIGURE_MOVE_SECONDS + 2 * FRAME);
    EXPECT_FLOAT_EQ(form->getFigure()->getScale(), FittingRoomForm::FIGURE_SCALE_FIT);
    EXPECT_FALSE(form->getMask()->isVisible());
    ASSERT_TRUE(form->getNextButton()->isVisible());
    EXPECT_FLOAT_EQ(form->getNextButton()->getPositionX(), form->getWindowSize().width - 60.0f);
    stepSeconds(1.0f);
    EXPECT_FALSE(form->isScheduled("fittingGuide")) << "no hint after the last line";

    tap(form->getNextButton());
    stepSeconds(0.4f);
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_MEASUREMENT);
    EXPECT_EQ(Player::getInstance()->getClothID(), FREE_CLOTH);
}

TEST_F(FittingRoomFormTest, ARoleWithFewerMeasuresIsMeasuredOnThoseAndCanBeFinished) {
    RoleModel* role = ItemList::getInstance()->getRoleByID(1);
    ASSERT_NE(role, nullptr);
    const std::vector<int> saved = role->getModelSize();
    // Two measures for a figure with five lines. They are set before showRoom so that the form
    // meets the short list from the start.
    role->setModelSize({46, 80});
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1, 1);
    ASSERT_NE(form, nullptr);
    startMeasuring(form);
    EXPECT_EQ(log_.count("2 of 5 lines can be measured", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log_.count("the role gives 2 measures", engine::LogLevel::Warning), 1u)
        << "the line says why: the figure has all five lines";
    // Both fragments searched for above stand in one log line, so it counts as a single problem.
    ++expectedProblems_;
    EXPECT_EQ(form->getLineCount(), 2);
    for (int line = 0; line < 2; ++line) {
        strokeLine(form, line, Vec2::ZERO);
        waitForValue();
    }
    EXPECT_FALSE(findWidgetByName(form->getBoard(), "Txt_Line_3")->isVisible());
    stepSeconds(FittingRoomForm::FIGURE_MOVE_SECONDS + 2 * FRAME);
    EXPECT_TRUE(form->getNextButton()->isVisible());
    role->setModelSize(saved);
}

TEST_F(FittingRoomFormTest, TurningTheOrderDownAsksFirstAndYesGoesBackToTheHall) {
    FittingRoomForm* form = showRoom(FREE_CLOTH, 1);
    ASSERT_NE(form, nullptr);
    // No comes first because the form must survive it to be asked again. After Yes the form is
    // closed and the pointer is not used any more.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        tap(form->getDenyButton());
        stepSeconds(0.6f);
        Form* box = UIManager::getInstance()->findForm(WINDOW_ID_ALERT);
        ASSERT_NE(box, nullptr);
        Widget* button = nullptr;
        // The box is a form while findWidgetByName wants a widget, so the search starts from its
        // widget child.
        for (engine::Node* child : box->getChildren()) {
            if (auto* widget = dynamic_cast<Widget*>(child)) {
                button = findWidgetByName(widget, yes ? "Btn_Yes" : "Btn_No");
            }
        }
        tap(button);
        stepSeconds(1.0f);
        if (!yes) {
            EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_FITTING_ROOM);
            EXPECT_TRUE(denies_->empty());
            EXPECT_TRUE(form->getDenyButton()->isVisible());
        }
    }
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
    // Exactly one post, from the Yes round: the list was still empty after No.
    EXPECT_EQ(denies_->size(), 1u);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_FITTING_ROOM), nullptr);
}

}  // namespace
}  // namespace game::test
