// The form's timers and animations: delayed calls and untouchable buttons, pop-ins, popups
// opening and closing, home moves, particles, and callbacks that remove what runs them.
#include <gtest/gtest.h>

#include <memory>

#include "FormTestFixture.h"
#include "GUI/Base/NodeHomeData.h"
#include "SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace game::test {
namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using engine::WeakRef;
using engine::ui::Widget;

// One row is enough for the popup sound. "AndroidFile" and "MusicFile" join to "sfx/popup", the
// tone that SetUpTestSuite makes with ".ogg" added and the name popupSounds() counts.
constexpr const char* SOUND_TABLE = R"([
  {"SoundID": 69, "SoundName": "popup", "AndroidFile": "sfx/", "MusicFile": "popup"}
])";

// Time runs in frames of 1/60 s, so a delay of 0.5 s is 30 calls of one frame. Most checks step to
// one frame before the end, expect that nothing has happened, then step the last frame. A change
// to a duration in the form therefore fails here even when it is a single frame long.
class FormActionsTest : public FormTestFixture {
  protected:
    // Runs once for the whole suite, so the tone is written one time and shared by the tests.
    static void SetUpTestSuite() {
        files_ = std::make_unique<engine::test::SoundFiles>();
        files_->makeTone({.name = "sfx/popup.ogg", .frames = 441});
    }
    static void TearDownTestSuite() { files_.reset(); }

    // The base SetUp comes first because the content folder and the scene used below belong to it.
    // The sound path and table are ready before the form exists.
    void SetUp() override {
        FormTestFixture::SetUp();
        // The lambda needs no capture because files_ is static. Sound names resolve to the suite's
        // generated files.
        engine::AudioEngine::getInstance()->setPathResolver(
            [](const std::string& name) { return files_->resolve(name); });
        writeContent("config/Sound.json", SOUND_TABLE);
        // The scene owns the form from addChild on, and form_ is a plain pointer to it.
        form_ = TestForm::create(WINDOW_ID_HALL);
        scene()->addChild(form_);
    }
    // Cached textures, such as the one the particle test loads, are dropped before the base
    // fixture ends, so none carries over into the next test.
    void TearDown() override {
        engine::TextureCache::reset();
        FormTestFixture::TearDown();
    }

    // Counts the recorded plays of the popup effect since the recorder was last emptied. Other
    // calls and other files add 0, because the comparison is added as a number.
    static size_t popupSounds() {
        size_t count = 0;
        for (const engine::AudioCall& call : audioRecorder().calls()) {
            count += call.kind == engine::AudioCallKind::PlayEffect && call.file == "sfx/popup.ogg";
        }
        return count;
    }
    // A widget of 100 x 40 at (200, 200) in the form, touch on.
    Widget* addButton() {
        // The tests touch at (250, 220), which is the position plus half of the size: 200 + 50 and
        // 200 + 20.
        Widget* button = Widget::create();
        button->setContentSize(engine::Size(100, 40));
        button->setPosition(200, 200);
        button->setTouchEnabled(true);
        form_->addChild(button);
        return button;
    }
    // "Root" > "Panel" > "Img_Dialog" added to form (the test's form when null), as popup
    // layouts are built.
    Widget* addPopupLayout(Widget** dialog, Form* form = nullptr) {
        // The names matter, since the popup actions find the panel and the dialog by them. The
        // root is returned and the dialog comes back through the pointer; the panel is reached as
        // the dialog's parent.
        Widget* root = Widget::create();
        root->setName("Root");
        Widget* panel = Widget::create();
        panel->setName("Panel");
        *dialog = Widget::create();
        (*dialog)->setName("Img_Dialog");
        panel->addChild(*dialog);
        root->addChild(panel);
        (form != nullptr ? form : form_)->addChild(root);
        return root;
    }

    // Not an owner: a test that removes the form from the scene must not use this pointer
    // afterwards.
    TestForm* form_ = nullptr;
    // Static, so it outlives the single tests and the path resolver can read it without a fixture
    // object.
    static inline std::unique_ptr<engine::test::SoundFiles> files_;
};

// ---- Delayed calls ----------------------------------------------------------------------

TEST_F(FormActionsTest, DelayExecuteKeepsAButtonUntouchableUntilItsCallbackRuns) {
    Widget* button = addButton();
    int touches = 0;
    // A press counts when it ends on the button, so one touchDown and touchUp pair adds 1.
    button->addTouchEventListener([&touches](engine::Ref*, Widget::TouchEventType type) {
        touches += type == Widget::TouchEventType::Ended;
    });
    bool touchableInCallback = false;
    int calls = 0;
    form_->delayExecute(button, 0.5f, [&] {
        ++calls;
        touchableInCallback = button->isTouchEnabled();
    });
    // Touch goes off inside the call itself, before any frame has run.
    EXPECT_FALSE(button->isTouchEnabled());
    // Frame 29 of 30, the last one in which the button must still ignore a press.
    stepFrames(29);
    engine::InputInjector::touchDown({250, 220});
    engine::InputInjector::touchUp({250, 220});
    EXPECT_EQ(touches, 0) << "pressed while its action is pending";
    EXPECT_EQ(calls, 0);
    stepFrames(1);  // 0.5 s
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(touchableInCallback) << "touchable again in the callback's own step";
    engine::InputInjector::touchDown({250, 220});
    engine::InputInjector::touchUp({250, 220});
    EXPECT_EQ(touches, 1);
    // A further second shows that the delayed call runs once and does not repeat.
    stepFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(FormActionsTest, DelayExecuteOnTheFormIsAPlainTimerThatDiesWithIt) {
    int calls = 0;
    // With the form as its own target there is no button to lock, and 0.25 s is due on frame 15.
    form_->delayExecute(form_, 0.25f, [&calls] { ++calls; });
    stepFrames(15);
    EXPECT_EQ(calls, 1);

    form_->delayExecute(form_, 0.25f, [&calls] { ++calls; });
    // The scene held the form, so form_ may be invalid from here on and is not used again. The 30
    // frames that follow are twice the delay, so a surviving timer would have raised calls to 2.
    form_->removeFromParent();
    stepFrames(30);
    EXPECT_EQ(calls, 1) << "removing the node cancels the call";
}

TEST_F(FormActionsTest, DelayedCallbacksMayRemoveTheirNode) {
    Widget* button = addButton();
    // Watches the button without keeping it alive, which is how the test sees when it is freed.
    WeakRef<Widget> weak(button);
    Node* received = nullptr;
    form_->delayExecuteWithNode(button, 0.1f, [&received](Node* node) {
        received = node;
        node->removeFromParent();  // its last owner
    });
    // 0.1 s is 6 frames, so the callback is still one frame away.
    stepFrames(5);
    EXPECT_EQ(received, nullptr);
    stepFrames(1);
    // Compares addresses and follows neither pointer, because the button has been freed by now.
    EXPECT_EQ(received, static_cast<Node*>(button));
    EXPECT_FALSE(weak) << "freed at the end of the frame, after the call";

    Widget* other = addButton();
    // The same lock without a callback: 0.2 s is 12 frames, untouchable through 11 and touchable
    // on the 12th.
    form_->delayEnableWidget(other, 0.2f);
    EXPECT_FALSE(other->isTouchEnabled());
    stepFrames(11);
    EXPECT_FALSE(other->isTouchEnabled());
    stepFrames(1);
    EXPECT_TRUE(other->isTouchEnabled());
}

// ---- Pop-ins and button animations ------------------------------------------------------

TEST_F(FormActionsTest, DelayShowNodeStepsBySpeed) {
    struct Case {
        int speed;
        // Length of one scale step. The pop has three equal steps, 0 to 1.3, 1.3 to 0.9 and 0.9 to
        // 1, so the normal speed takes 3 x 6 = 18 frames after the delay.
        int stepFrames;
    };
    // Every unknown speed steps as the normal one.
    for (const Case& c : {Case{FORM_SHOW_SPEED_FAST, 3}, Case{FORM_SHOW_SPEED_NORMAL, 6},
                          Case{FORM_SHOW_SPEED_SLOW, 9}, Case{7, 6}, Case{-1, 6}}) {
        Node* node = Node::create();
        form_->addChild(node);
        // The cast lets 7 and -1 through, values outside the named speeds, to reach the fallback.
        form_->delayShowNode(node, 1.0f, static_cast<FORM_SHOW_SPEED>(c.speed), false);
        // The node vanishes at the call and not when the delay ends, otherwise it would be seen at
        // full size for a second.
        EXPECT_EQ(node->getScale(), 0.0f);
        stepFrames(59);
        EXPECT_EQ(node->getScale(), 0.0f) << c.speed;
        // Frame 60 ends the delay and is where the pop starts, so the scale is still about 0.
        stepFrames(1);
        EXPECT_NEAR(node->getScale(), 0.0f, 1e-4) << c.speed;
        stepFrames(c.stepFrames);
        EXPECT_NEAR(node->getScale(), 1.3f, 1e-4) << c.speed;
        stepFrames(c.stepFrames);
        EXPECT_NEAR(node->getScale(), 0.9f, 1e-4) << c.speed;
        // One frame before the end the scale must still be below 1, which fixes the length of the
        // last step too.
        stepFrames(c.stepFrames - 1);
        EXPECT_LT(node->getScale(), 1.0f) << c.speed;
        stepFrames(1);  // 1.3 s for the normal speed
        EXPECT_EQ(node->getScale(), 1.0f) << c.speed;
        // The pop leaves no action behind when breathing was not asked for.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.speed;
    }
}

TEST_F(FormActionsTest, DelayShowNodeBreathesAfterwardsWhenAsked) {
    Node* node = Node::create();
    form_->addChild(node);
    // Without a delay the 18 frames of the pop start at once, and the breathing follows from a
    // scale of exactly 1.
    form_->delayShowNode(node, 0.0f, FORM_SHOW_SPEED_NORMAL, true);
    stepFrames(18);
    EXPECT_EQ(node->getScale(), 1.0f);
    stepFrames(30);
    EXPECT_NEAR(node->getScale(), 1.05f, 1e-3) << "half way to 1.1 in 1 s";
    // The breathing is the one action still running; it goes on from here.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(FormActionsTest, ButtonSquashesCallTheSelectorOfALiveFormOnly) {
    // A form with a countable selector. It is never added to the scene, so the RefPtr below
    // decides how long it lives.
    struct Probe : TestForm {
        static Probe* make() { return engine::initAndAutorelease(new Probe()); }
        void pressed() { ++presses; }
        int presses = 0;

      private:
        Probe() : TestForm(WINDOW_ID_HOME) {}
    };
    RefPtr<Probe> probe(Probe::make());
    Node* button = Node::create();
    form_->addChild(button);
    // The action runs on the button, which belongs to another form. It goes through 1.3 x 0.7 on
    // frame 6 and 0.7 x 1.3 on frame 12 back to 1 x 1 on frame 18, and calls the selector there.
    probe->ButtonAction(button, &Probe::pressed);
    stepFrames(6);
    EXPECT_NEAR(button->getScaleX(), 1.3f, 1e-4);
    EXPECT_NEAR(button->getScaleY(), 0.7f, 1e-4);
    stepFrames(6);
    EXPECT_NEAR(button->getScaleX(), 0.7f, 1e-4);
    EXPECT_NEAR(button->getScaleY(), 1.3f, 1e-4);
    // Frame 17 of 18: the selector must wait for the whole squash.
    stepFrames(5);
    EXPECT_EQ(probe->presses, 0);
    stepFrames(1);
    EXPECT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(button->getScaleY(), 1.0f);
    EXPECT_EQ(probe->presses, 1);

    // This variant scales both axes alike, down to 0.8 on frame 12 and back to 1 on frame 18.
    probe->ButtonAction2(button, &Probe::pressed);
    stepFrames(12);
    EXPECT_NEAR(button->getScale(), 0.8f, 1e-4);
    // Frees the probe while the button's action still holds its selector. The squash must finish
    // on the button and leave out the call, because there is no form left to receive it.
    probe = nullptr;  // the form goes before the squash ends
    stepFrames(6);
    EXPECT_EQ(button->getScale(), 1.0f);

    form_->ButtonAction(nullptr);  // nothing
    // Without a selector the animation still plays and ends after its 18 frames.
    form_->ButtonAction(button);
    stepFrames(18);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(FormActionsTest, RepeatingAndBreathingActionsRunForever) {
    Node* pulsing = Node::create();
    Node* breathing = Node::create();
    form_->addChild(pulsing);
    form_->addChild(breathing);
    // One round of the pulse is the 18 frames of the squash and a rest of 60 frames, 78 in all.
    form_->RepeatButtonAction(pulsing);
    form_->ButtonBreathAction(breathing);
    stepFrames(18);
    EXPECT_EQ(pulsing->getScaleX(), 1.0f);
    // Frame 84 in total: 84 - 78 = 6 frames into the second round, where the squash is at its
    // first peak of 1.3.
    stepFrames(60 + 6);  // the rest, then the first squash again
    EXPECT_NEAR(pulsing->getScaleX(), 1.3f, 1e-4);
    // The breath rises to 1.1 in 60 frames and has fallen for 24 since, so the expected scale is
    // 1.1 - 0.04 = 1.06.
    EXPECT_NEAR(breathing->getScale(), 1.1f - 0.1f * 24 / 60, 1e-3);  // 1.4 s: 0.4 s back down
    EXPECT_EQ(pulsing->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(breathing->getNumberOfRunningActions(), 1u);
}

TEST_F(FormActionsTest, PanelAndElasticAnimationsEndWhereTheyShouldAndThenCallBack) {
    struct Case {
        const char* name;
        // Wraps the differing signatures, so that one loop can start each animation with a node
        // and a callback.
        std::function<void(Node*, std::function<void()>)> start;
        // The frame on which the callback is due, such as 30 of delay plus 42 of animation for
        // NodeElasticAppear with 0.5 s.
        int frames;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {"elasticPanelAction", [this](Node* n, auto done) { form_->elasticPanelAction(n, done); },
         18, 1.0f, 1.0f},
        {"NodeElasticAppear",
         [this](Node* n, auto done) { form_->NodeElasticAppear(n, done, 0.5f); }, 30 + 42, 1.0f,
         1.0f},
        {"NodeElasticDisAppear",
         [this](Node* n, auto done) { form_->NodeElasticDisAppear(n, done, 0.0f); }, 23, 0.0f,
         0.0f},
        {"PulseNode",
         [this](Node* n, auto done) {
             // PulseNode takes no callback, so a timer on the form stands in for one. It waits 0.5
             // s, the length of two steps of 0.25 s, and the node must then rest at the second
             // scale, 0.9.
             form_->PulseNode(n, 1.2f, 0.9f, 0.25f, false, true);
             form_->delayExecute(form_, 0.5f, done);
         },
         30, 0.9f, 0.9f},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        // The node starts hidden; the animation has to run to its end and call back all the same.
        node->setVisible(false);
        form_->addChild(node);
        int done = 0;
        // The callback refers to a local of this round, so it must have run before the round ends;
        // the two steps below see to that.
        c.start(node, [&done] { ++done; });
        stepFrames(c.frames - 1);
        EXPECT_EQ(done, 0) << c.name;
        stepFrames(1);
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_NEAR(node->getScaleX(), c.scaleX, 1e-4) << c.name;
        EXPECT_NEAR(node->getScaleY(), c.scaleY, 1e-4) << c.name;
    }
    // The null-tolerant ones ignore a null node.
    form_->elasticPanelAction(nullptr, nullptr);
    // A null callback is passed along with the null node, and neither may be used.
    form_->NodeElasticAppear(nullptr, nullptr, 0.0f);
    form_->NodeElasticDisAppear(nullptr, nullptr, 0.0f);
    form_->PulseNode(nullptr, 1.0f, 1.0f, 1.0f, true, true);
}

TEST_F(FormActionsTest, TheRedDotHidesForFiveSecondsAndANewCallRestartsTheWait) {
    Widget* tab = addButton();
    Widget* dot = Widget::create();
    // The dot is found by its name below the tab. It sits one level deeper, inside an unnamed
    // widget, so a search of the direct children would miss it.
    dot->setName("Img_RedDot");
    Widget* inner = Widget::create();
    inner->addChild(dot);
    tab->addChild(inner);
    form_->delayShowReddot(tab);
    EXPECT_FALSE(dot->isVisible());
    // 4 s into the first wait. If the second call did not cancel that wait, the dot would come
    // back after another 60 frames, well inside the 299 checked next.
    stepFrames(240);
    form_->delayShowReddot(tab);
    stepFrames(299);
    EXPECT_FALSE(dot->isVisible());
    stepFrames(1);
    EXPECT_TRUE(dot->isVisible());
}

// ---- Popups -----------------------------------------------------------------------------

TEST_F(FormActionsTest, ShowFormActionPopsTheDialogInWithTheSound) {
    Widget* dialog = nullptr;
    Widget* root = addPopupLayout(&dialog);
    // The scale drops to 0 and the sound plays in the call itself. The dialog then overshoots to
    // 1.05 on frame 6 and settles on the requested 0.77 on frame 12; the overshoot is not
    // multiplied by 0.77.
    form_->showFormAction(root, "Panel", "Img_Dialog", 0.77f);
    EXPECT_EQ(dialog->getScale(), 0.0f);
    EXPECT_EQ(popupSounds(), 1u);
    stepFrames(6);
    EXPECT_NEAR(dialog->getScale(), 1.05f, 1e-4);
    stepFrames(6);
    EXPECT_NEAR(dialog->getScale(), 0.77f, 1e-4);

    form_->showFormAction(root, "Panel", "Img_Missing", 1.0f);
    EXPECT_EQ(popupSounds(), 2u) << "the sound plays in any case";
}

TEST_F(FormActionsTest, CloseFormActionWithoutTheDialogOnlyPlaysTheSound) {
    Widget* dialog = nullptr;
    Widget* root = addPopupLayout(&dialog);
    bool called = false;
    // Removal is asked for here, yet without a dialog there is no animation to end, so neither the
    // callback nor the removal happens.
    form_->closeFormAction(root, true, "Panel", "Img_Missing", [&called](Node*) { called = true; });
    EXPECT_EQ(popupSounds(), 1u);
    // Far longer than the 18 frames of a normal close, so a late callback would show.
    stepFrames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(form_->getParent(), scene()) << "the popup stays open";
    EXPECT_EQ(dialog->getScale(), 1.0f);
}

TEST_F(FormActionsTest, CloseFormActionShrinksCallsBackAndRemoves) {
    for (bool removeForm : {true, false}) {
        // A form of its own for each round, because the close may free it.
        TestForm* popup = TestForm::create(WINDOW_ID_REWARD);
        scene()->addChild(popup);
        Widget* dialog = nullptr;
        Widget* root = addPopupLayout(&dialog, popup);
        WeakRef<TestForm> weakPopup(popup);
        // Watches the panel, which is what goes when the form itself is to stay.
        WeakRef<Node> weakPanel(dialog->getParent());
        Node* board = nullptr;
        bool stillInForm = false;
        // The callback may use popup because it runs before the removal.
        popup->closeFormAction(root, removeForm, "Panel", "Img_Dialog", [&](Node* node) {
            board = node;
            stillInForm = popup->getParent() == scene();
        });
        // The close starts from 0.8 at once, grows to 1.05 by frame 6 and is over on frame 18.
        EXPECT_EQ(dialog->getScale(), 0.8f);
        stepFrames(6);
        EXPECT_NEAR(dialog->getScale(), 1.05f, 1e-4);
        stepFrames(11);
        EXPECT_EQ(board, nullptr);
        stepFrames(1);  // 0.3 s
        // An address check: in the round that keeps the form, the dialog has already gone with its
        // panel.
        EXPECT_EQ(board, dialog);
        EXPECT_TRUE(stillInForm) << "the callback runs before the removal";
        if (removeForm) {
            // The form's removal gets one more frame to take effect before the weak reference is
            // read.
            stepFrames(1);
            EXPECT_FALSE(weakPopup) << "the form left its parent";
        } else {
            EXPECT_EQ(popup->getParent(), scene());
            EXPECT_FALSE(weakPanel) << "the dialog's parent left and went";
            // The kept form has to be taken out by hand, or it would stay in the scene.
            popup->removeFromParent();
        }
    }
}

TEST_F(FormActionsTest, CloseFormActionSurvivesACallbackThatSwitchesTheScreen) {
    for (bool removeForm : {true, false}) {
        TestForm* popup = TestForm::create(WINDOW_ID_REWARD);
        scene()->addChild(popup);
        Widget* dialog = Widget::create();
        // The dialog hangs directly below the root here, which goes with the empty panel name
        // passed to closeFormAction.
        dialog->setName("Img_Dialog");
        Widget* root = Widget::create();
        root->addChild(dialog);
        popup->addChild(root);
        WeakRef<TestForm> weak(popup);
        // The callback destroys the popup, its layout and the node whose action is running. What
        // closeFormAction does after the callback must therefore cope with a form and a panel that
        // have already left.
        popup->closeFormAction(root, removeForm, "", "Img_Dialog", [this](Node*) {
            scene()->removeAllChildren();  // the form and its layout go at once
        });
        // The 18 frames of the close and two more, in which a leftover removal step would run.
        stepFrames(20);
        EXPECT_FALSE(weak) << removeForm;
        EXPECT_TRUE(scene()->getChildren().empty());
        // The fixture's form was a child of the scene too and went with it, so the pointer is
        // cleared.
        form_ = nullptr;
    }
}

// ---- Home positions ---------------------------------------------------------------------

TEST_F(FormActionsTest, AWidgetTakenBackOnItsWayHomeStaysWhereTheDragPutsIt) {
    Widget* tool = addButton();
    tool->setPosition(100.0f, 100.0f);
    // The home is taken from the current position, so it must be set before the widget is moved
    // away.
    NodeHomeData::setHomePosition(tool);
    tool->setPosition(400.0f, 100.0f);
    form_->restoreWidgetPosition(tool, 0.2f, 5);
    // 3 of the move's 12 frames, so 9 are still to come when it is stopped.
    stepFrames(3);
    Form::stopHomeMove(tool);
    tool->setPosition(300.0f, 300.0f);
    // Longer than the rest of the move. If it still ran, it would pull the widget away from (300,
    // 300) towards its home.
    stepFrames(20);
    EXPECT_EQ(tool->getPosition(), Vec2(300.0f, 300.0f));
    // A null widget is accepted and ignored.
    Form::stopHomeMove(nullptr);
}

TEST_F(FormActionsTest, RestoreWidgetPositionReturnsHomeAndSetsTheZOrderWhenAsked) {
    Widget* tool = addButton();
    tool->setPosition(123.5f, 40.0f);
    NodeHomeData::setHomePosition(tool);
    tool->setPosition(300.0f, 300.0f);
    tool->setLocalZOrder(3);
    // A z-order of -1 means leave it alone, so the 3 set above must survive the move.
    form_->restoreWidgetPosition(tool, 0.2f, -1);
    stepFrames(6);
    // 6 of 12 frames at a steady pace: (300 + 123.5) / 2 = 211.75.
    EXPECT_NEAR(tool->getPositionX(), (300.0f + 123.5f) / 2, 1e-3) << "half way";
    stepFrames(6);
    EXPECT_EQ(tool->getPosition(), Vec2(123.5f, 40.0f));
    EXPECT_EQ(tool->getLocalZOrder(), 3);

    tool->setPosition(10, 10);
    // Even with a duration of 0 the move goes through an action, so a caller must not expect the
    // new position on return.
    form_->restoreWidgetPosition(tool, 0.0f, 7);
    EXPECT_EQ(tool->getPosition(), Vec2(10, 10)) << "placed in the next action step";
    stepFrames(1);
    EXPECT_EQ(tool->getPosition(), Vec2(123.5f, 40.0f));
    EXPECT_EQ(tool->getLocalZOrder(), 7);

    // This node never had a home set. It is moved to (0, 0) and does not stay at (50, 60).
    Node* homeless = Node::create();
    homeless->setPosition(50, 60);
    homeless->setLocalZOrder(2);
    form_->addChild(homeless);
    form_->restoreWidgetPosition(homeless, 0.0f, -1);
    stepFrames(1);
    EXPECT_EQ(homeless->getPosition(), Vec2(0, 0)) << "no home text reads as the origin";
    EXPECT_EQ(homeless->getLocalZOrder(), 2);
}

TEST_F(FormActionsTest, RestoreAndDisableWidgetComesBackTouchableVisibleAndOpaque) {
    Widget* coin = addButton();
    // The home is the (200, 200) that addButton gives.
    NodeHomeData::setHomePosition(coin);
    coin->setPosition(0, 0);
    // Opacity, visibility and position are all put out of order first, so that each restored value
    // is a real change.
    coin->setOpacity(40);
    coin->setVisible(false);
    Node* mark = Node::create();
    // The tag is what lets the arrival step find and remove this child.
    coin->addChild(mark, 0, Form::CHILD_TAG_RESTORE_MARK);
    WeakRef<Node> weakMark(mark);
    form_->restoreAndDisableWidget(coin, 0.1f, 5.0f, 4);
    EXPECT_FALSE(coin->isTouchEnabled());
    // Frame 5 of 6: nothing is restored early, and the coin stays hidden and untouchable on its
    // way.
    stepFrames(5);
    EXPECT_FALSE(coin->isTouchEnabled());
    EXPECT_FALSE(coin->isVisible());
    stepFrames(1);
    EXPECT_EQ(coin->getPosition(), Vec2(200, 200));
    EXPECT_TRUE(coin->isTouchEnabled());
    EXPECT_TRUE(coin->isVisible());
    EXPECT_EQ(coin->getOpacity(), 255);
    EXPECT_EQ(coin->getChildByTag(Form::CHILD_TAG_RESTORE_MARK), nullptr);
    EXPECT_EQ(coin->getLocalZOrder(), 4);
    // The mark left its parent on arrival; its memory may last until the following frame.
    stepFrames(1);
    EXPECT_FALSE(weakMark);
}

TEST_F(FormActionsTest, AnItemThatEntersTakesTheTargetsPlaceAsItsHome) {
    Widget* target = Widget::create();
    target->setPosition(400, 100);
    form_->addChild(target);
    Widget* item = addButton();
    item->setPosition(20, 20);
    // Records (20, 20) as the old home, which the animation has to replace.
    NodeHomeData::setHomePosition(item);
    int done = 0;
    form_->playItemEnterAnimation(nullptr, target, item, [&done] { ++done; });
    target->setPosition(0, 0);  // where the target was at the call counts
    // The first 30 of 60 frames are a wait, so the item has not left its place yet.
    stepFrames(30);
    EXPECT_NEAR(item->getPositionX(), 20.0f, 0.01f) << "waiting";
    stepFrames(29);
    EXPECT_EQ(done, 0);
    stepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(item->getPosition(), Vec2(400, 100));
    // The home is kept as text with six decimals, and other code reads it back in this form.
    EXPECT_EQ(NodeHomeData::getHomePositionText(item), "{400.000000,100.000000}");

    // Moves the item elsewhere and sends it home, which shows that the new text is really used.
    item->setPosition(700, 500);
    form_->restoreWidgetPosition(item, 0.0f, -1);
    stepFrames(1);
    EXPECT_EQ(item->getPosition(), Vec2(400, 100)) << "home is the new place";
}

// ---- Particles --------------------------------------------------------------------------

TEST_F(FormActionsTest, ParticlesSitOnTheirNodeAndRemoveThemselvesWhenDone) {
    // 50 particles a second for 0.1 s gives the 5 allowed. Each lives 0.1 s, so the effect is over
    // after about 0.2 s, or 12 frames.
    writeContent("fx/burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>5</integer>
  <key>duration</key><real>0.1</real>
  <key>emissionRate</key><real>50</real>
  <key>particleLifespan</key><real>0.1</real>
  <key>emitterType</key><integer>0</integer>
  <key>textureFileName</key><string>dot.png</string>
</dict></plist>)");
    RefPtr<engine::Image> image(new engine::Image());
    // The new image starts with one reference and the RefPtr adds another. Releasing the first
    // leaves the RefPtr as the one owner.
    image->release();
    ASSERT_TRUE(image->initWithSize(2, 2, engine::Color4B::WHITE));
    // Saved beside the plist, since textureFileName gives a bare name without a folder.
    ASSERT_TRUE(image->saveToFile(contentFolder() + "/fx/dot.png"));

    Widget* widget = addButton();
    // An uneven scale shows that it enters the position: 100 x 2 / 2 = 100 and 40 x 0.5 / 2 = 10.
    widget->setScale(2.0f, 0.5f);
    form_->addParticleOnWidget("fx/burst.plist", widget);
    form_->addParticleOnNode("fx/burst.plist", form_, Vec2(5, 6), 3);
    ASSERT_EQ(widget->getChildrenCount(), 1u);
    Node* onWidget = widget->getChildren()[0];
    EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(onWidget), nullptr);
    EXPECT_EQ(onWidget->getPosition(), Vec2(100, 10));
    EXPECT_EQ(onWidget->getLocalZOrder(), Form::PARTICLE_Z_ON_WIDGET);
    // The particle system has z-order 3 and was added last, so it is the last child.
    Node* onForm = form_->getChildren().back();
    EXPECT_EQ(onForm->getPosition(), Vec2(5, 6));
    EXPECT_EQ(onForm->getLocalZOrder(), 3);
    stepFrames(60);
    EXPECT_EQ(widget->getChildrenCount(), 0u);
    // The button is still in the form, so the list is not empty and its last child is no longer a
    // particle system.
    EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(form_->getChildren().back()), nullptr);
}

TEST_F(FormActionsTest, AMissingParticleFileAddsNothing) {
    // Tells the fixture that one logged problem is expected in this test.
    expectedProblems_ = 1;
    form_->addParticleOnNode("fx/none.plist", form_, Vec2(0, 0), 0);
    EXPECT_TRUE(log_.contains("\"fx/none.plist\": particle file not found"));
    // The form starts without children, so an empty list proves that no half-built node was added.
    EXPECT_TRUE(form_->getChildren().empty());
}

// ---- Look-ups ---------------------------------------------------------------------------

TEST_F(FormActionsTest, ARequiredLayoutWidgetThatIsMissingWarnsOnceNamingItsLayout) {
    Widget* dialog = nullptr;
    Widget* root = addPopupLayout(&dialog);
    // A widget that is found must not log anything; it is not part of the count below.
    EXPECT_EQ(Form::requireLayoutWidget(root, "Img_Dialog", "test", "ui/UI_Test.csb"), dialog);
    // One problem for the missing name and one for the null root.
    expectedProblems_ = 2;
    EXPECT_EQ(Form::requireLayoutWidget(root, "Img_None", "test", "ui/UI_Test.csb"), nullptr);
    EXPECT_TRUE(log_.contains("ui/UI_Test.csb: no widget \"Img_None\""));
    EXPECT_EQ(Form::requireLayoutWidget(nullptr, "Img_Dialog", "test", "ui/UI_Test.csb"), nullptr);
}

TEST_F(FormActionsTest, LookUpsSearchTheTreeOrTheDirectChildren) {
    Widget* dialog = nullptr;
    Widget* root = addPopupLayout(&dialog);
    EXPECT_EQ(form_->getChildWidgetByName(root, "Img_Dialog"), dialog);
    // The search includes the node it starts from.
    EXPECT_EQ(form_->getChildWidgetByName(root, "Root"), root);
    EXPECT_EQ(form_->getChildWidgetByName(root, "Img_None"), nullptr);

    // The widget versions search the whole tree and reach the dialog two levels down.
    form_->hideSubWidgetByName(root, "Img_Dialog");
    EXPECT_FALSE(dialog->isVisible());
    form_->showSubWidgetByName(root, "Img_Dialog");
    EXPECT_TRUE(dialog->isVisible());

    // The node versions look at direct children, so the dialog's name finds nothing from the root
    // and it stays visible.
    form_->hideSubNodeByName(root, "Img_Dialog");
    EXPECT_TRUE(dialog->isVisible()) << "not a direct child";
    form_->hideSubNodeByName(root, "Panel");
    EXPECT_FALSE(root->getChildByName("Panel")->isVisible());
    form_->showSubNodeByName(root, "Panel");
    EXPECT_TRUE(root->getChildByName("Panel")->isVisible());
    // An unknown name is ignored.
    form_->hideSubNodeByName(root, "Img_None");

    // Called with the panel, but the effect checked is on the dialog, the panel's child.
    form_->hideWidgetItem(root->getChildByName("Panel"));
    EXPECT_FALSE(dialog->isVisible());
    form_->showWidgetItem(root->getChildByName("Panel"));
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace game::test
