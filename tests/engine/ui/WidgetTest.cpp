// The widget base: which touches a widget takes, ended versus canceled, turning it off mid-touch,
// callbacks that remove their widget, sizes, look-up by name and deep clones.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/ReleasePool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

using WidgetTouch = UiTest;

// Sends injected touches to widgets and compares what their callbacks hear, then checks sizes,
// look-up by name and cloning on small trees built by hand. record makes a widget add its label
// and the event to heard, and comparing that list whole catches missing, extra and misplaced
// events alike. Tests that loop over cases clear heard at the start of each round, since it is
// shared by the whole test. Touches are dispatched through the scene, so the touch tests add their
// widgets there, while the size and look-up tests use loose ones.
struct ReleaseCase {
    const char* what;
    // Where the finger moves to and is then lifted.
    Vec2 release;
    std::vector<std::string> expected;
};

TEST_F(WidgetTouch, ReleaseOverTheButtonEndsItAndElsewhereCancelsIt) {
    ui::Button* button = ui::Button::create();
    // The button has no picture to take a size from, so adapting is turned off to let the 80 x 40
    // set next count.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({80, 40});
    button->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    button->setPosition(100, 100);
    scene->addChild(button);
    record(button, "button");
    // The button covers x 100 to 180 and y 100 to 140. Its far corner (180, 140) still counts as
    // inside, while (300, 120) is well to the right of it.
    const std::vector<ReleaseCase> cases = {
        {"inside", {150, 120}, {"button began", "button moved", "button ended"}},
        {"on the edge", {180, 140}, {"button began", "button moved", "button ended"}},
        {"outside", {300, 120}, {"button began", "button moved", "button canceled"}},
        {"back inside after leaving", {110, 110}, {"button began", "button moved", "button ended"}},
    };
    for (const ReleaseCase& c : cases) {
        heard.clear();
        InputInjector::touchDown({120, 120});
        InputInjector::touchMove(c.release);
        // While the finger is down the highlight follows it, so it must agree with the hit test at
        // the new point.
        EXPECT_EQ(button->isHighlighted(), button->hitTest(c.release)) << c.what;
        InputInjector::touchUp(c.release);
        EXPECT_EQ(heard, c.expected) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
        // The began position stays at the touch-down point after the move, and the end position is
        // set for canceled touches as well.
        EXPECT_EQ(button->getTouchBeganPosition(), Vec2(120, 120)) << c.what;
        EXPECT_EQ(button->getTouchEndPosition(), c.release) << c.what;
    }
}

TEST_F(WidgetTouch, TouchTakenAwayBySystemIsCanceled) {
    Widget* button = addWidget(scene, {0, 0, 50, 50});
    record(button, "button");
    InputInjector::touchDown({10, 10});
    InputInjector::touchCancel({10, 10});
    // The finger is still over the button, yet a cancel from the system must not count as a press.
    EXPECT_EQ(heard, (Heard{"button began", "button canceled"}));
}

TEST_F(WidgetTouch, WidgetDisabledDuringADragGetsNothingMoreOfThatTouch) {
    // Both switches, setEnabled and setTouchEnabled, have to cut off a running touch in the same
    // way.
    for (const bool byTouchFlag : {false, true}) {
        heard.clear();
        Widget* item = addWidget(scene, {0, 0, 100, 100});
        record(item, "item");
        int moves = 0;
        // This listener takes the place of the one from record, so heard holds no "item" entries
        // below.
        item->addTouchEventListener([&](Ref*, TouchEventType type) {
            heard.push_back(type == TouchEventType::Moved ? "moved" : "other");
            // Only the first move turns the item off, and it does so from inside the item's own
            // callback.
            if (type == TouchEventType::Moved && ++moves == 1) {
                byTouchFlag ? item->setTouchEnabled(false) : item->setEnabled(false);
            }
        });
        InputInjector::touchDown({10, 10});
        InputInjector::touchMove({20, 10});
        InputInjector::touchMove({30, 10});
        // Turned on again mid-touch: that touch does not come back.
        byTouchFlag ? item->setTouchEnabled(true) : item->setEnabled(true);
        InputInjector::touchMove({40, 10});
        InputInjector::touchUp({40, 10});
        // The touch-down gives "other" and the first move "moved"; then nothing follows, neither a
        // canceled nor an ended event.
        EXPECT_EQ(heard, (Heard{"other", "moved"})) << "by touch flag: " << byTouchFlag;
        // The next touch is heard again.
        tap({10, 10});
        // The tap adds a began and an ended event, both written as "other": 2 + 2 = 4.
        EXPECT_EQ(heard.size(), 4u) << "by touch flag: " << byTouchFlag;
        // The listener holds moves by reference, so the item leaves the scene before that variable
        // ends with the round.
        item->removeFromParent();
    }
}

TEST_F(WidgetTouch, OnlyTouchableVisibleEnabledWidgetsUnderTheFingerTakeTouches) {
    struct Case {
        const char* what;
        // Runs after the widget was set up and just before the tap, so a case states only how it
        // differs from the plain one.
        std::function<void(Widget*, Widget*)> change;  // (panel, widget)
        Vec2 at;
        bool heard;
    };
    const Vec2 middle{50, 50};
    // Brightness changes only the look, so that case is still heard. The hidden parent shows that
    // the ancestors count as well as the widget.
    const std::vector<Case> cases = {
        {"plain", [](Widget*, Widget*) {}, middle, true},
        {"touch off", [](Widget*, Widget* w) { w->setTouchEnabled(false); }, middle, false},
        {"disabled", [](Widget*, Widget* w) { w->setEnabled(false); }, middle, false},
        {"not bright", [](Widget*, Widget* w) { w->setBright(false); }, middle, true},
        {"hidden", [](Widget*, Widget* w) { w->setVisible(false); }, middle, false},
        {"hidden parent", [](Widget* p, Widget*) { p->setVisible(false); }, middle, false},
        {"scale 0", [](Widget*, Widget* w) { w->setScale(0.0f); }, {0, 0}, false},
        {"moved away", [](Widget*, Widget* w) { w->setPosition(500, 500); }, middle, false},
        {"outside a clipping parent",
         [](Widget* p, Widget* w) {
             // Moved to (150, 150) the widget covers 150 to 250, while the panel ends at 200. The
             // point (220, 220) is thus on the widget but clipped away, and (180, 180) is on both.
             // The cast holds because the loop below passes a Layout as the panel.
             static_cast<ui::Layout*>(p)->setClippingEnabled(true);
             w->setPosition(150, 150);
         },
         {220, 220},
         false},
        {"inside a clipping parent",
         [](Widget* p, Widget* w) {
             static_cast<ui::Layout*>(p)->setClippingEnabled(true);
             w->setPosition(150, 150);
         },
         {180, 180},
         true},
        {"outside a panel that does not clip",
         [](Widget*, Widget* w) { w->setPosition(150, 150); },
         {220, 220},
         true},
    };
    for (const Case& c : cases) {
        heard.clear();
        // A new panel for each case keeps a change such as hiding or clipping from reaching the
        // next one.
        ui::Layout* panel = ui::Layout::create();
        panel->setContentSize({200, 200});
        scene->addChild(panel);
        Widget* widget = addWidget(panel, {0, 0, 100, 100});
        record(widget, "w");
        c.change(panel, widget);
        tap(c.at);
        EXPECT_EQ(!heard.empty(), c.heard) << c.what;
        panel->removeFromParent();
    }
}

TEST_F(WidgetTouch, FrontWidgetSwallowsTheTouch) {
    Widget* back = addWidget(scene, {0, 0, 100, 100}, "back");
    // Added later at the same place, this widget lies in front and is asked first.
    Widget* front = addWidget(scene, {0, 0, 100, 100}, "front");
    record(back, "back");
    record(front, "front");
    tap({50, 50});
    EXPECT_EQ(heard, (Heard{"front began", "front ended"}));
    heard.clear();
    front->setSwallowTouches(false);
    tap({50, 50});
    // Without swallowing, each phase goes to the front widget and then to the back one before the
    // next phase begins.
    EXPECT_EQ(heard, (Heard{"front began", "back began", "front ended", "back ended"}));
}

TEST_F(WidgetTouch, CallbackMayRemoveAndFreeItsOwnWidget) {
    Widget* panel = addWidget(scene, {0, 0, 100, 100});
    Widget* button = addWidget(panel, {0, 0, 100, 100});
    bool destroyed = false;
    // Sets the flag at the moment the button is really destroyed, which tells removal from the
    // scene and destruction apart.
    button->setDestructionCallback([&] { destroyed = true; });
    button->setTouchEnabled(true);
    button->addTouchEventListener([&](Ref* sender, TouchEventType type) {
        EXPECT_EQ(sender, button);
        if (type == TouchEventType::Began) {
            panel->removeFromParent();  // frees the panel and the button below it
            // Draining drops the references waiting in the pool, so the button would be destroyed
            // here if nothing else held it.
            ReleasePool::current().drain();
            // Still alive: the widget holds itself while its callback runs.
            EXPECT_FALSE(destroyed);
            EXPECT_EQ(button->getTouchBeganPosition(), Vec2(50, 50));
        }
    });
    InputInjector::touchDown({50, 50});
    // The hold ends with the dispatch, so the button must be gone as soon as touchDown returns.
    EXPECT_TRUE(destroyed);
    // The rest of the touch has lost its widget and must end without reaching it.
    InputInjector::touchUp({50, 50});
}

// A Ref, so that the test can end its life with release while the button still has the listener.
class Screen : public Ref {
  public:
    void onButton(Ref* sender, ui::Widget::TouchEventType type) {
        // A tap brings a began event too; only the ended one counts as a press.
        if (type == ui::Widget::TouchEventType::Ended) {
            pressedBy = sender;
        }
    }
    Ref* pressedBy = nullptr;
};

TEST_F(WidgetTouch, CallbackCanBeAMemberFunctionThatStopsWhenItsObjectGoes) {
    Widget* button = addWidget(scene, {0, 0, 100, 100});
    button->setTouchEnabled(true);
    auto* screen = new Screen;
    button->addTouchEventListener(screen, &Screen::onButton);
    tap({10, 10});
    EXPECT_EQ(screen->pressedBy, button);
    // Gives up the one reference from new. The listener does not keep the screen alive, so it has
    // to notice that its object is gone.
    screen->release();
    tap({10, 10});  // nothing to call, and no crash under the sanitizers
}

TEST_F(WidgetTouch, ClearedCallbackHearsNothing) {
    Widget* button = addWidget(scene, {0, 0, 100, 100});
    record(button, "button");
    // Null takes the recording listener away; touches on the button itself are not turned off.
    button->addTouchEventListener(nullptr);
    tap({10, 10});
    EXPECT_TRUE(heard.empty());
}

using WidgetSize = UiTest;

TEST_F(WidgetSize, CustomSizeIsKeptUnlessContentAdaptationIsIgnored) {
    Widget* widget = Widget::create();
    // A plain widget starts without adapting, unlike an ImageView, so the size set here is in
    // force at once.
    widget->setContentSize({30, 40});
    EXPECT_EQ(widget->getContentSize(), Size(30, 40));
    widget->ignoreContentAdaptWithSize(true);  // a plain widget shows nothing of its own size
    EXPECT_EQ(widget->getContentSize(), Size::ZERO);
    // Adapting hides the custom size without erasing it, so turning it off again restores 30 x 40.
    EXPECT_EQ(widget->getCustomSize(), Size(30, 40));
    widget->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(widget->getContentSize(), Size(30, 40));

    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize({200, 100});
    panel->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(panel->getContentSize(), Size(200, 100)) << "panels keep their custom size";
}

using WidgetLookup = UiTest;

TEST_F(WidgetLookup, FindsTheFirstWidgetOfANameDepthFirstWithinTheRoot) {
    Widget* root = Widget::create();
    root->setName("Panel_Root");
    // Two names occur twice to make the search order visible: Img_Icon in both items, and Img_Deep
    // three levels down in the first item and again directly below the root.
    Widget* item1 = addWidget(root, {}, "Panel_Item_1");
    Widget* icon1 = addWidget(item1, {}, "Img_Icon");
    Widget* deep = addWidget(icon1, {}, "Img_Deep");
    Widget* item2 = addWidget(root, {}, "Panel_Item_2");
    Widget* icon2 = addWidget(item2, {}, "Img_Icon");
    // The match that a breadth-first search would find first.
    Widget* late = addWidget(root, {}, "Img_Deep");
    // Not a widget: the search must never answer this node, but must pass through it to the widget
    // below.
    Node* plain = Node::create();
    plain->setName("Img_Plain");
    item2->addChild(plain);
    Widget* underPlain = addWidget(plain, {}, "Img_UnderPlain");

    EXPECT_EQ(ui::findWidgetByName(root, "Panel_Root"), root) << "the root itself first";
    EXPECT_EQ(ui::findWidgetByName(root, "Img_Icon"), icon1);
    EXPECT_EQ(ui::findWidgetByName(item2, "Img_Icon"), icon2) << "in scope";
    EXPECT_EQ(ui::findWidgetByName(root, "Img_Deep"), deep) << "depth before breadth";
    // The late Img_Deep is a sibling of this item and not below it, so it is out of scope.
    EXPECT_EQ(ui::findWidgetByName(item2, "Img_Deep"), nullptr);
    EXPECT_EQ(ui::findWidgetByName(root, "Img_Plain"), nullptr) << "only widgets";
    EXPECT_EQ(ui::findWidgetByName(root, "Img_UnderPlain"), underPlain);
    EXPECT_EQ(ui::findWidgetByName(root, "Missing"), nullptr);
    EXPECT_EQ(ui::findWidgetByName(nullptr, "Img_Icon"), nullptr);
    EXPECT_NE(late, nullptr);
}

using WidgetClone = UiTest;

TEST_F(WidgetClone, CopiesTheSubtreeWithNamesTagsGameDataAndLooks) {
    ui::Layout* row = ui::Layout::create();
    row->setName("Panel_Row_Item");
    row->setTag(7);
    row->setContentSize({200, 120});
    row->setPosition(10, 20);
    row->setBackGroundColorType(ui::Layout::BackGroundColorType::Solid);
    row->setBackGroundColor({10, 20, 30});
    row->setBackGroundColorOpacity(90);
    // The explicit std::string matters: a bare literal would be stored as a character pointer, and
    // the any_cast to std::string below would throw.
    row->setGameData(std::string("{12,34}"));
    row->setOpacity(100);
    Widget* icon = addWidget(row, {5, 5, 50, 50}, "Img_Icon", 3);
    icon->setTag(41);
    icon->setVisible(false);
    icon->setTouchEnabled(true);
    // Counts ended events only, so that one tap adds exactly one.
    int calls = 0;
    icon->addTouchEventListener(
        [&](Ref*, TouchEventType type) { calls += type == TouchEventType::Ended ? 1 : 0; });
    addWidget(icon, {}, "Img_Lock");
    // Gives the row a second child that is no widget, which the clone has to leave out.
    Node* notAWidget = Node::create();
    row->addChild(notAWidget);

    Widget* copy = row->clone();
    ASSERT_NE(copy, nullptr);
    auto* copyRow = dynamic_cast<ui::Layout*>(copy);
    ASSERT_NE(copyRow, nullptr) << "the same kind";
    EXPECT_EQ(copy->getName(), "Panel_Row_Item");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getContentSize(), Size(200, 120));
    EXPECT_EQ(copy->getPosition(), Vec2(10, 20));
    EXPECT_EQ(copy->getOpacity(), 100);
    EXPECT_EQ(std::any_cast<std::string>(copy->getGameData()), "{12,34}");
    EXPECT_EQ(copyRow->getBackGroundColorType(), ui::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(copyRow->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(copyRow->getBackGroundColorOpacity(), 90);
    ASSERT_EQ(copy->getChildrenCount(), 1u) << "widget children only";
    Widget* copyIcon = ui::findWidgetByName(copy, "Img_Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_NE(copyIcon, icon);
    EXPECT_EQ(copyIcon->getTag(), 41);
    EXPECT_EQ(copyIcon->getLocalZOrder(), 3);
    EXPECT_FALSE(copyIcon->isVisible());
    EXPECT_TRUE(copyIcon->isTouchEnabled());
    // One level further down, which shows that cloning goes through the whole subtree.
    EXPECT_NE(ui::findWidgetByName(copyIcon, "Img_Lock"), nullptr);

    // The clone is independent of its model.
    copyIcon->setTag(99);
    EXPECT_EQ(icon->getTag(), 41);

    // And it takes touches with the model's callback.
    scene->addChild(copy);
    // The clone took over the model's position (10, 20). At (0, 0) its icon covers 5 to 55 both
    // ways, so the tap at (20, 20) hits it.
    copy->setPosition(0, 0);
    // The icon was cloned hidden, and a hidden widget takes no touches.
    copyIcon->setVisible(true);
    tap({20, 20});
    // The model was never added to the scene, so this call can only come from the clone.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::testing
