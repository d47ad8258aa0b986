// The tidy room shown through the game scene on a copy of the game's content: clothes and hats
// go only onto targets of their kind, a taken target refuses another, an item placed during a
// touch stays placed, the whole chore ends with one notification, and short tables or a hat
// without a peg leave the chore finishable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Entity/FittingRoomModel.h"
#include "Entity/ItemList.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/WelldoneForm.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/TidyRoomForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ImageView.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::findWidgetByName;
using engine::ui::Widget;

// The kind is one of the TidyRoomForm::TIDY_CLASS_ values and decides which targets accept the
// item.
int kindOf(Widget* item) {
    return NodeHomeData::getNodeKind(item);
}

// A target is free while its counter is above zero. On a tray item the same counter holds the
// index of its record instead, so this question only makes sense for targets.
bool isFree(Widget* target) {
    return NodeHomeData::getNodeCounter(target) > 0;
}

// Shows the tidy room in a running game scene and plays it through injected touches. Tests that
// damage the content do so before showTidyRoom(), which starts the scene; after that the drag
// helpers work on the widgets the form hands out, and finishedChores_ tells whether the chore was
// reported.
class TidyRoomFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        // A copy of the game's content, so that a test can damage its tables and layout.
        std::filesystem::copy(VELUNOR_RES_DIR, contentFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        standInAroundWorkScreen();
        // A fixed seed makes draws from std::rand repeat from run to run.
        std::srand(5);
        // Recording starts before any form is shown, so a notification posted too early would be
        // caught as well.
        finishedChores_ = recordIntegerPosts(NOTIFY_FINISH_JOB);
    }

    // Keeps the rows of the tidy room's table that keep answers true, changed by it.
    void editRecords(const std::function<bool(rapidjson::Value& row)>& keep) {
        rapidjson::Document table;
        table.Parse(readContent("config/FittingRoom.json").c_str());
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(table.IsArray());
        for (auto row = table.Begin(); row != table.End();) {
            // Erase returns the position of the row that moved up into the gap, so the loop must
            // not step on after a removal. With rows 3 and 4 side by side, erasing 3 leaves the
            // iterator on 4, which is then checked in its turn.
            row = keep(*row) ? row + 1 : table.Erase(row);
        }
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        table.Accept(writer);
        // Overwrites the test's own copy of the table, not the game's resource folder.
        writeContent("config/FittingRoom.json", text.GetString());
    }

    // Where an item must be dropped to land on the target.
    static Vec2 dropPointOf(Widget* target) {
        // A target with a Panel_Block is hit at the centre of that panel, any other at its own
        // centre.
        Widget* block = findWidgetByName(target, "Panel_Block");
        return worldCentre(block != nullptr ? block : target);
    }

    // The result can be null, so the tests assert it before use.
    TidyRoomForm* showTidyRoom() {
        scene_ = runGameScene();
        return showWorkScreen<TidyRoomForm>(scene_, WINDOW_ID_TIDY_ROOM);
    }

    // One touch from the item through every point, lifted at the last.
    static void drag(Widget* item, const std::vector<Vec2>& through) {
        // Each leg is sent as two moves, first halfway and then to the point itself. From (100,
        // 100) to (200, 300) the moves go to (150, 200) and (200, 300). The next leg starts where
        // the last one ended, and the finger is lifted only after the final point.
        Vec2 at = GTools::toWorldPoint(item);
        InputInjector::touchDown(at);
        for (const Vec2& point : through) {
            InputInjector::touchMove(at + (point - at) * 0.5f);
            InputInjector::touchMove(point);
            at = point;
        }
        InputInjector::touchUp(at);
    }

    // The first tray item still in play of that kind; null when none.
    static Widget* itemOfKind(TidyRoomForm* form, int kind) {
        // Placed items stay in the tray list but are hidden and no longer take touches, so the
        // kind alone would also find items already put away.
        for (Widget* item : form->getTrayItems()) {
            if (kindOf(item) == kind && item->isVisible() && item->isTouchEnabled()) {
                return item;
            }
        }
        return nullptr;
    }

    // Takes the targets in list order; null when all of them are taken.
    static Widget* firstFree(const std::vector<Widget*>& targets) {
        for (Widget* target : targets) {
            if (isFree(target)) {
                return target;
            }
        }
        return nullptr;
    }

    // Puts every clothes item onto a free target of its kind.
    void tidyClothes(TidyRoomForm* form) {
        // A copy, because placing the last piece of clothing starts the hat step, which fills the
        // tray anew while this loop is still running.
        const std::vector<Widget*> items = form->getTrayItems();
        for (Widget* item : items) {
            // Any kind other than hanger clothes is sent to a stand hanger, so this helper fits
            // the clothes step only.
            Widget* target = firstFree(kindOf(item) == TidyRoomForm::TIDY_CLASS_CLOTHES
                                           ? form->getHangers()
                                           : form->getStandHangers());
            ASSERT_NE(target, nullptr);
            drag(item, {dropPointOf(target)});
            // Gives the item time to settle before the next touch begins.
            stepSeconds(0.3f);
        }
    }

    // Target 0 is the head stand and target 1 the wall. All wall hats are dropped at the same
    // point, and the form itself picks the peg for each of them.
    void tidyHats(TidyRoomForm* form) {
        const std::vector<Widget*> items = form->getTrayItems();
        for (Widget* item : items) {
            drag(item,
                 {dropPointOf(
                     form->getTargets()[kindOf(item) == TidyRoomForm::TIDY_CLASS_HEAD_HAT ? 0
                                                                                          : 1])});
            stepSeconds(0.3f);
        }
    }

    // The chore's praise popup closed through its Ok.
    void closeChorePraise() {
        // The praise must be the step animation, and closing it is what posts the finish
        // notification.
        WelldoneForm* praise = shownPraise();
        ASSERT_NE(praise, nullptr);
        EXPECT_EQ(praise->getAniType(), WELLDONE_ANI_STEP);
        closePraise(praise);
    }

    // Null until showTidyRoom() has started the scene.
    GameScene* scene_ = nullptr;
    // Holds the integer of every NOTIFY_FINISH_JOB post in order, so its size shows how often a
    // chore was reported.
    std::shared_ptr<std::vector<int>> finishedChores_;
};

// Plays the whole chore: six pieces of clothing, then four hats, then the praise popup. The checks
// between the steps fix when the tray changes and when the notification goes out.
TEST_F(TidyRoomFormTest, EveryItemGoesAwayAndClosingThePraiseReturnsToTheHallWithOneNotification) {
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getStep(), 1);
    ASSERT_EQ(form->getTargets().size(), 6u);
    ASSERT_EQ(form->getTrayItems().size(), 6u);
    // Two stand-hanger clothes, then four hanger clothes, all different records.
    std::set<int> records;
    for (size_t i = 0; i < 6; ++i) {
        Widget* item = form->getTrayItems()[i];
        EXPECT_EQ(kindOf(item),
                  i < 2 ? TidyRoomForm::TIDY_CLASS_STAND_CLOTHES : TidyRoomForm::TIDY_CLASS_CLOTHES)
            << i;
        // An item's tag is the ID of its record, which is how the tests get from a widget back to
        // the table.
        const FittingRoomModel* record =
            ItemList::getInstance()->getFittingRoomByID(item->getTag());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(NodeHomeData::getNodeCounter(item), record->getIndex());
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(item)->getTextureFile(), record->getIcon());
        records.insert(item->getTag());
    }
    // The set drops duplicates, so six entries prove that no record was drawn twice.
    EXPECT_EQ(records.size(), 6u);
    Widget* next = findWidgetByName(form->getRoot(), "Img_Next");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());

    tidyClothes(form);
    EXPECT_EQ(form->getStep(), 2) << "the last piece of clothing starts the hats at once";
    for (Widget* target : form->getHangers()) {
        EXPECT_FALSE(isFree(target));
        EXPECT_TRUE(findWidgetByName(target, "Img_HoldPace")->isVisible());
    }
    // One hat for the head stand, then every hat of the wall.
    ASSERT_EQ(form->getTrayItems().size(), 4u);
    EXPECT_EQ(kindOf(form->getTrayItems()[0]), TidyRoomForm::TIDY_CLASS_HEAD_HAT);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(kindOf(form->getTrayItems()[i]), TidyRoomForm::TIDY_CLASS_WALL_HAT);
        // The wall hats come in the order of their record index, 1 to 3, which is also the number
        // of the peg each one hangs on.
        EXPECT_EQ(NodeHomeData::getNodeCounter(form->getTrayItems()[i]), static_cast<int>(i));
    }

    tidyHats(form);
    // Peg numbers start at 1 and the class list at 0, so peg 1 shows the file of record 0. A
    // placed item shows the record's file, while on the tray it shows the icon.
    for (int peg = 1; peg <= 3; ++peg) {
        auto* slot = dynamic_cast<engine::ui::ImageView*>(
            findWidgetByName(form->getTargets()[1], "Img_Needle_" + std::to_string(peg)));
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->isVisible());
        EXPECT_EQ(slot->getTextureFile(),
                  ItemList::getInstance()->getFittingRoomByClass(3)[peg - 1]->getFile());
    }
    EXPECT_EQ(form->getGameOverCount(), 1);
    EXPECT_TRUE(finishedChores_->empty()) << "the chore ends when the praise popup closes";
    closeChorePraise();
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(*finishedChores_, std::vector<int>{HALL_JOB_TIDY_ROOM});
    // Another second shows that no second notification follows.
    stepSeconds(1.0f);
    EXPECT_EQ(finishedChores_->size(), 1u);
}

// The two refusals come first and leave the first target of each list free. The third case then
// drags the same piece that the first case sent to the wrong place, so a refused item must still
// be usable.
TEST_F(TidyRoomFormTest, ClothesGoOnlyOntoFreeTargetsOfTheirKindAndOthersSlideHome) {
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* what;
        int kind;
        bool toHanger;
        bool placed;
    };
    const Case cases[] = {
        {"hanger clothes on a stand hanger", TidyRoomForm::TIDY_CLASS_CLOTHES, false, false},
        {"stand clothes on a hanger", TidyRoomForm::TIDY_CLASS_STAND_CLOTHES, true, false},
        {"hanger clothes on a hanger", TidyRoomForm::TIDY_CLASS_CLOTHES, true, true},
        {"stand clothes on a stand hanger", TidyRoomForm::TIDY_CLASS_STAND_CLOTHES, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widget* item = itemOfKind(form, c.kind);
        ASSERT_NE(item, nullptr);
        Widget* target = (c.toHanger ? form->getHangers() : form->getStandHangers())[0];
        // Read while the item is at rest, as the place it has to return to.
        const Vec2 home = item->getPosition();
        drag(item, {dropPointOf(target)});
        stepSeconds(0.3f);
        EXPECT_EQ(isFree(target), !c.placed);
        EXPECT_EQ(findWidgetByName(target, "Img_HoldPace")->isVisible(), c.placed);
        EXPECT_EQ(item->isVisible(), !c.placed);
        EXPECT_EQ(item->isTouchEnabled(), !c.placed);
        // This holds in all four cases: a placed item is also back at its home position, only
        // hidden.
        EXPECT_NEAR(item->getPosition().x, home.x, 0.5f);
        EXPECT_NEAR(item->getPosition().y, home.y, 0.5f);
        if (c.placed) {
            auto* slot =
                dynamic_cast<engine::ui::ImageView*>(findWidgetByName(target, "Img_HoldPace"));
            EXPECT_EQ(slot->getTextureFile(),
                      ItemList::getInstance()->getFittingRoomByID(item->getTag())->getFile());
        }
    }
    // Two of the six pieces are away, so the clothes step goes on.
    EXPECT_EQ(form->getStep(), 1);
}

// For each kind a second item is dropped on a target already in use. It must stay in play, leave
// the picture there unchanged, and still be accepted by the next target.
TEST_F(TidyRoomFormTest, ATakenTargetRefusesAnotherItem) {
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    for (const int kind :
         {TidyRoomForm::TIDY_CLASS_CLOTHES, TidyRoomForm::TIDY_CLASS_STAND_CLOTHES}) {
        SCOPED_TRACE(kind);
        const std::vector<Widget*>& targets =
            kind == TidyRoomForm::TIDY_CLASS_CLOTHES ? form->getHangers() : form->getStandHangers();
        Widget* first = itemOfKind(form, kind);
        drag(first, {dropPointOf(targets[0])});
        stepSeconds(0.3f);
        ASSERT_FALSE(isFree(targets[0]));
        // Copied as a string before the second drag, so a change of the slot's picture would show.
        const std::string shown =
            dynamic_cast<engine::ui::ImageView*>(findWidgetByName(targets[0], "Img_HoldPace"))
                ->getTextureFile();

        // The first item is hidden by now, so this finds a different one.
        Widget* second = itemOfKind(form, kind);
        ASSERT_NE(second, nullptr);
        drag(second, {dropPointOf(targets[0])});
        stepSeconds(0.3f);
        EXPECT_TRUE(second->isVisible());
        EXPECT_TRUE(second->isTouchEnabled());
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(findWidgetByName(targets[0], "Img_HoldPace"))
                      ->getTextureFile(),
                  shown);
        drag(second, {dropPointOf(targets[1])});
        stepSeconds(0.3f);
        EXPECT_FALSE(second->isVisible());
        EXPECT_FALSE(isFree(targets[1]));
    }
}

// An item is put away by the move that reaches its target; the rest of that touch neither
// places it again elsewhere nor brings it back onto the tray.
TEST_F(TidyRoomFormTest, AnItemPlacedDuringATouchCannotBePlacedTwice) {
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    Widget* shirt = itemOfKind(form, TidyRoomForm::TIDY_CLASS_CLOTHES);
    ASSERT_NE(shirt, nullptr);
    const std::vector<Widget*>& hangers = form->getHangers();
    // One touch passes over three hangers. The item belongs to the first one it reaches, and the
    // other two must stay free.
    drag(shirt, {dropPointOf(hangers[0]), dropPointOf(hangers[1]), dropPointOf(hangers[2])});
    stepSeconds(0.5f);
    EXPECT_FALSE(isFree(hangers[0]));
    EXPECT_TRUE(isFree(hangers[1]));
    EXPECT_TRUE(isFree(hangers[2]));
    EXPECT_FALSE(shirt->isVisible());
    EXPECT_FALSE(shirt->isTouchEnabled());
    // A new touch where the placed item waits at home reaches nothing.
    drag(shirt, {dropPointOf(hangers[1])});
    stepSeconds(0.3f);
    EXPECT_TRUE(isFree(hangers[1]));

    // The placed shirt is still in the tray list, but its drag reaches nothing. The three other
    // hanger clothes fill hangers 1 to 3, so the step still completes.
    tidyClothes(form);
    ASSERT_EQ(form->getStep(), 2);
    // Tray item 0 is the head hat, so item 1 is the first wall hat.
    Widget* hat = form->getTrayItems()[1];
    Widget* wall = form->getTargets()[1];
    // After reaching the wall the touch moves on over it and ends away from it, which must not
    // bring the hat back.
    drag(hat, {dropPointOf(wall), dropPointOf(wall) + Vec2(0, 20), Vec2(480, 320)});
    stepSeconds(0.5f);
    EXPECT_FALSE(hat->isVisible());
    EXPECT_FALSE(hat->isTouchEnabled());
    // Three hats are still on the tray, so the chore is not over.
    EXPECT_EQ(form->getGameOverCount(), 0);
}

// Both hats are first dropped on each other's target, and neither target may lose its free place.
// The head hat then goes onto the stand, so the refusal did not use it up.
TEST_F(TidyRoomFormTest, AHatGoesOnlyOntoItsOwnTarget) {
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    tidyClothes(form);
    ASSERT_EQ(form->getStep(), 2);
    Widget* head = form->getTargets()[0];
    Widget* wall = form->getTargets()[1];
    Widget* headHat = form->getTrayItems()[0];
    Widget* wallHat = form->getTrayItems()[1];
    drag(headHat, {dropPointOf(wall)});
    drag(wallHat, {dropPointOf(head)});
    stepSeconds(0.3f);
    EXPECT_TRUE(headHat->isVisible());
    EXPECT_TRUE(wallHat->isVisible());
    EXPECT_TRUE(isFree(head));
    EXPECT_TRUE(isFree(wall));
    drag(headHat, {dropPointOf(head)});
    stepSeconds(0.3f);
    EXPECT_FALSE(headHat->isVisible());
    EXPECT_FALSE(isFree(head));
    EXPECT_TRUE(findWidgetByName(head, "Img_HoldPace")->isVisible());
}

// A class with too few records to draw from, or a wall hat with no peg, leaves that class off
// the tray with one line, and the rest of the chore still ends it.
struct ShortContent {
    // Also the text that names the case in test output, through PrintTo.
    const char* what;
    // IDs of the records taken out of the table before the scene starts.
    std::set<int> removedIds;
    bool removePeg;
    // Warnings that must each be logged exactly once.
    std::vector<std::string> lines;
    // Tray size in the clothes step; 0 means that the form starts with the hats.
    size_t clothes;
    // Tray size in the hat step.
    size_t hats;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShortContent.
void PrintTo(const ShortContent& content, std::ostream* out) {
    *out << content.what;
}

class TidyRoomShortContentTest : public TidyRoomFormTest,
                                 public ::testing::WithParamInterface<ShortContent> {};

TEST_P(TidyRoomShortContentTest, LeavesTheChoreFinishableAndLogsOneLine) {
    const ShortContent& c = GetParam();
    // The table and layout are changed before the form is shown, since showing it starts the scene
    // that uses them.
    editRecords(
        [&c](rapidjson::Value& row) { return c.removedIds.count(row["ID"].GetInt()) == 0; });
    if (c.removePeg) {
        // The new name leaves nothing called Img_Needle_3 to be found. The quotes belong to the
        // search text, so only the complete name matches.
        replaceInContent(TidyRoomForm::LAYOUT_FILE, "\"Img_Needle_3\"", "\"Img_Needle_30\"");
    }
    TidyRoomForm* form = showTidyRoom();
    ASSERT_NE(form, nullptr);
    if (c.clothes == 0) {
        EXPECT_EQ(form->getStep(), 2) << "an empty tray goes straight on to the hats";
    } else {
        EXPECT_EQ(form->getTrayItems().size(), c.clothes);
        tidyClothes(form);
    }
    ASSERT_EQ(form->getStep(), 2);
    EXPECT_EQ(form->getTrayItems().size(), c.hats);
    for (const std::string& line : c.lines) {
        EXPECT_EQ(log_.count(line, engine::LogLevel::Warning), 1u) << line;
    }
    // One problem for each expected line; the case without clothes adds two.
    expectedProblems_ += c.lines.size();
    tidyHats(form);
    EXPECT_EQ(form->getGameOverCount(), 1);
    closeChorePraise();
    EXPECT_EQ(*finishedChores_, std::vector<int>{HALL_JOB_TIDY_ROOM});
}

// A short class is left out completely, not drawn in part. With IDs 3 and 4 removed, class 0 still
// holds 2 records but needs 3, so both stand clothes are missing and 6 - 2 = 4 pieces remain. In
// the second case both clothes classes fall short and the tray is empty. With one head hat record
// instead of two, or with the third peg missing, one hat drops out and 4 - 1 = 3 remain.
INSTANTIATE_TEST_SUITE_P(
    Tables, TidyRoomShortContentTest,
    ::testing::Values(ShortContent{"two stand clothes for two stand hangers",
                                   {3, 4},
                                   false,
                                   {"class 0 holds 2 records, fewer than the 3 it needs"},
                                   4,
                                   4},
                      ShortContent{"no clothes to draw from at all",
                                   {2, 3, 4, 6, 7, 8, 9, 10},
                                   false,
                                   {"class 0 holds 1 records", "class 1 holds 1 records"},
                                   0,
                                   4},
                      ShortContent{"one head hat",
                                   {12, 13},
                                   false,
                                   {"class 2 holds 1 records, fewer than the 2 it needs"},
                                   6,
                                   3},
                      ShortContent{"a wall hat whose peg is missing",
                                   {},
                                   true,
                                   {"hat 16 (class 3, index 3) has no slot to hang on"},
                                   6,
                                   3}));

}  // namespace
}  // namespace game::test
