// The list view: items after push back, insert, remove (kept or not) and remove all, their
// layout in the inner container, jumps, timed scrolls and dragging.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/ReleasePool.h"
#include "engine/ui/ListView.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class ListViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        list = ui::ListView::create();
        list->setContentSize({200, 300});
        list->setItemsMargin(10);
        scene->addChild(list);
    }

    // A row of 200 x 100 tagged `tag`.
    static Widget* row(int tag) {
        Widget* item = ui::Layout::create();
        item->setContentSize({200, 100});
        item->setTag(tag);
        return item;
    }

    std::vector<int> tags() const {
        std::vector<int> out;
        for (Widget* item : list->getItems()) {
            out.push_back(item->getTag());
        }
        return out;
    }

    ui::ListView* list = nullptr;
};

TEST_F(ListViewTest, ItemsFollowPushBackInsertRemoveAndRemoveAll) {
    for (int tag : {1, 2, 3}) {
        list->pushBackCustomItem(row(tag));
    }
    list->insertCustomItem(row(0), 0);
    list->insertCustomItem(row(9), 99);
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_EQ(list->getItem(1)->getTag(), 1);
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getIndex(list->getItem(3)), 3);

    list->removeItem(0);
    list->removeLastItem();
    list->removeItem(42);  // out of range: nothing
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3}));

    // An item taken out elsewhere is no longer an item.
    list->getItem(1)->removeFromParent();
    EXPECT_EQ(tags(), (std::vector<int>{1, 3}));
    EXPECT_EQ(ui::findWidgetByName(list, ""), list) << "items are found under the list";

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300)) << "never smaller than the list";
}

TEST_F(ListViewTest, ItemRemovedWithoutCleanupKeepsItsActionsForReuse) {
    Widget* templateRow = row(5);
    list->pushBackCustomItem(templateRow);
    bool ticked = false;
    templateRow->schedule([&](float) { ticked = true; }, 0.0f, "tick");
    RefPtr<Widget> kept(templateRow);  // the screen holds the template
    list->removeItem(0, false);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_TRUE(kept->isScheduled("tick")) << "kept intact";

    Widget* dropped = row(6);
    list->pushBackCustomItem(dropped);
    dropped->schedule([](float) {}, 0.0f, "tick");
    RefPtr<Widget> holder(dropped);
    list->removeItem(0);
    EXPECT_FALSE(holder->isScheduled("tick")) << "cleaned up";
    EXPECT_FALSE(ticked);
}

TEST_F(ListViewTest, ItemsStackFromTheTopWithTheMarginAndTheTopShows) {
    for (int tag : {1, 2, 3, 4}) {
        list->pushBackCustomItem(row(tag));
    }
    // 4 x 100 + 3 x 10 = 430 high; the list shows 300 of it.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 430));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -130));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 330));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 220));
    EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(0, 0));
    // The first row sits at the top of the list on screen.
    EXPECT_EQ(list->getItem(0)->convertToWorldSpace({0, 100}), Vec2(0, 300));

    // An item anchored in its middle is placed by its anchor.
    Widget* centred = row(5);
    centred->setAnchorPoint({0.5f, 0.5f});
    list->insertCustomItem(centred, 0);
    EXPECT_EQ(centred->getPosition(), Vec2(100, 490));
}

TEST_F(ListViewTest, RowsPushedOneByOneArePlacedBeforeAnythingReadsThem) {
    // Appending defers the layout; every read through the list sees it done, and the result is
    // the one of laying out after each row.
    ui::ListView* stepwise = ui::ListView::create();
    stepwise->setContentSize({200, 300});
    stepwise->setItemsMargin(10);
    scene->addChild(stepwise);
    for (int tag = 0; tag < 30; ++tag) {
        list->pushBackCustomItem(row(tag));
        stepwise->pushBackCustomItem(row(tag));
        stepwise->forceDoLayout();
    }
    // 30 x 100 + 29 x 10 = 3290 high, the top shown.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 3290));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -2990));
    EXPECT_EQ(stepwise->getInnerContainerPosition(), Vec2(0, -2990));
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->getItem(i)->getPosition(), Vec2(0, 3190 - 110.0f * i));
        EXPECT_EQ(list->getItem(i)->getPosition(), stepwise->getItem(i)->getPosition());
    }
    // Scrolled to the bottom, more rows keep the bottom where it was relative to the top edge.
    list->jumpToBottom();
    stepwise->jumpToBottom();
    for (int tag = 30; tag < 33; ++tag) {
        list->pushBackCustomItem(row(tag));
        stepwise->pushBackCustomItem(row(tag));
        stepwise->forceDoLayout();
    }
    EXPECT_EQ(list->getInnerContainerPosition(), stepwise->getInnerContainerPosition());
    EXPECT_EQ(list->getItem(32)->getPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, ATouchFindsARowPushedSinceTheLastRead) {
    // Nothing reads the list between the pushes and the touch: the hit test lays it out.
    Widget* second = nullptr;
    for (int tag : {1, 2, 3}) {
        Widget* item = row(tag);
        list->pushBackCustomItem(item);
        second = tag == 2 ? item : second;
    }
    record(second, "second");
    InputInjector::touchDown({100, 150});  // the second row spans y 80 to 180 on screen
    InputInjector::touchUp({100, 150});
    EXPECT_EQ(heard, (Heard{"second began", "second ended"}));
}

TEST_F(ListViewTest, JumpsAndPercentsMoveTheInnerContainerWithinItsRange) {
    for (int tag : {1, 2, 3, 4}) {
        list->pushBackCustomItem(row(tag));
    }
    struct Case {
        float percent;
        float y;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         std::vector<Case>{{0, -130}, {100, 0}, {50, -65}, {-20, -130}, {150, 0}, {nan, -130}}) {
        list->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.y) << c.percent;
    }
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToTop();
    EXPECT_EQ(list->getInnerContainerPosition().y, -130);
    list->setInnerContainerPosition({30, 40});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0)) << "clamped";
}

TEST_F(ListViewTest, ScrollToTopTakesItsTime) {
    for (int tag : {1, 2, 3, 4}) {
        list->pushBackCustomItem(row(tag));
    }
    for (const bool attenuated : {false, true}) {
        list->jumpToBottom();
        list->scrollToTop(0.5f, attenuated);
        EXPECT_TRUE(list->isAutoScrolling());
        stepFrames(15);
        const float halfway = list->getInnerContainerPosition().y;
        EXPECT_LT(halfway, 0.0f);
        EXPECT_GT(halfway, -130.0f);
        EXPECT_EQ(halfway < -65.0f - 1.0f, attenuated) << "attenuated runs ahead at first";
        stepFrames(15);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -130.0f);
        EXPECT_FALSE(list->isAutoScrolling());
    }
    list->jumpToBottom();
    list->scrollToTop(0.0f, true);
    EXPECT_EQ(list->getInnerContainerPosition().y, -130.0f) << "no time: at once";
}

TEST_F(ListViewTest, DraggingTheListOrAnItemScrollsIt) {
    for (int tag : {1, 2, 3, 4}) {
        list->pushBackCustomItem(row(tag));
    }
    Widget* first = list->getItem(0);
    record(first, "row");
    // A drag that begins on an item: the item hears it and the list scrolls with it.
    InputInjector::touchDown({100, 250});
    InputInjector::touchMove({100, 300});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -80.0f);
    InputInjector::touchMove({100, 500});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.0f) << "not past the end";
    InputInjector::touchUp({100, 500});
    EXPECT_EQ(heard.front(), "row began");

    // An item that does not pass its touches on leaves the list still.
    list->jumpToTop();
    first->setPropagateTouchEvents(false);
    InputInjector::touchDown({100, 250});
    InputInjector::touchMove({100, 300});
    InputInjector::touchUp({100, 300});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -130.0f);

    // A drag on the list's own background.
    list->removeItem(0);
    list->jumpToTop();
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 320));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -20.0f);
    InputInjector::touchDown({100, 20});
    InputInjector::touchMove({100, 30});
    InputInjector::touchUp({100, 30});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -10.0f);
}

TEST_F(ListViewTest, DraggingByARowCancelsItsTouchWhileATapPicksIt) {
    for (int tag : {1, 2, 3, 4}) {
        list->pushBackCustomItem(row(tag));
    }
    Widget* first = list->getItem(0);
    record(first, "row");
    struct Case {
        const char* what;
        float moveTo;  // y of the release; the touch begins at y 250
        Heard expected;
    };
    const std::vector<Case> cases = {
        {"a tap", 250, {"row began", "row ended"}},
        {"a small wobble", 253, {"row began", "row moved", "row ended"}},
        {"a drag back to where it began",
         250 + 0.1f,
         {"row began", "row moved", "row moved", "row canceled"}},
        {"a drag", 290, {"row began", "row moved", "row canceled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->jumpToTop();
        heard.clear();
        InputInjector::touchDown({100, 250});
        if (std::string(c.what) == "a drag back to where it began") {
            InputInjector::touchMove({100, 280});
        }
        if (c.moveTo != 250) {
            InputInjector::touchMove({100, c.moveTo});
        }
        InputInjector::touchUp({100, c.moveTo});
        EXPECT_EQ(heard, c.expected);
        EXPECT_FALSE(first->isHighlighted());
    }
}

TEST_F(ListViewTest, CloneCopiesTheItemsAndTheSettings) {
    list->setScrollBarEnabled(false);
    list->setDirection(ui::ListView::Direction::Horizontal);
    for (int tag : {1, 2}) {
        list->pushBackCustomItem(row(tag));
    }
    auto* copy = dynamic_cast<ui::ListView*>(list->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isScrollBarEnabled());
    EXPECT_EQ(copy->getDirection(), ui::ListView::Direction::Horizontal);
    EXPECT_FLOAT_EQ(copy->getItemsMargin(), 10.0f);
    ASSERT_EQ(copy->getItems().size(), 2u);
    EXPECT_EQ(copy->getItem(1)->getTag(), 2);
    EXPECT_NE(copy->getItem(1), list->getItem(1));
    EXPECT_EQ(copy->getInnerContainerSize(), Size(410, 300));
}

}  // namespace
}  // namespace engine::testing
