// The customer character: walking a path, waiting with its bubble, taps, expressions and leaving.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "Entity/RoleModel.h"
#include "FormTestFixture.h"
#include "GUI/Common/RoleArmature.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::ui::Widget;

// Path 1 walks 200 points right (2 s), opens the door, waits 1 s, walks 150 points up (1.5 s),
// closes the door and waits there; path 2 walks back to the start. Path 3 is a single step,
// path 4 ends with a walk.
const char* const DOTS_LAYOUT = R"({
  "layout": 1,
  "root": { "kind": "Layout", "name": "Panel_Path", "size": [960, 640], "children": [
    { "kind": "Node", "name": "Dot_1", "position": [100, 100] },
    { "kind": "Node", "name": "Dot_2", "position": [300, 100] },
    { "kind": "Node", "name": "Dot_3", "position": [300, 250] }
  ] }
})";
// Action 1 walks in a straight line to Dot, 4 posts the door's opening and 5 its closing. Delay
// counts tenths of a second, so 5 is the half-second pause at the start and 10 the second at the
// door. Walking speed is 100 points a second: from x 100 to x 300 takes 2 s.
const char* const STEPS = R"([
  {"PathID": 1, "Index": 1, "Action": 0, "Dot": "Dot_1", "Zorder": 3, "ScaleX": 1, "Delay": 5},
  {"PathID": 1, "Index": 2, "Action": 1, "Dot": "Dot_2", "Zorder": 4, "ScaleX": 1},
  {"PathID": 1, "Index": 3, "Action": 4, "Dot": "Dot_2", "Zorder": 4, "ScaleX": 1, "Delay": 10},
  {"PathID": 1, "Index": 4, "Action": 1, "Dot": "Dot_3", "Zorder": 6, "ScaleX": -1},
  {"PathID": 1, "Index": 5, "Action": 5, "Dot": "Dot_3", "Zorder": 6, "ScaleX": -1},
  {"PathID": 1, "Index": 6, "Action": 3, "Dot": "Dot_3", "Zorder": 7, "ScaleX": -1},
  {"PathID": 2, "Index": 1, "Action": 1, "Dot": "Dot_1", "Zorder": 2, "ScaleX": -1},
  {"PathID": 2, "Index": 2, "Action": 2, "Dot": "Dot_1", "Zorder": 2, "ScaleX": -1},
  {"PathID": 3, "Index": 1, "Action": 0, "Dot": "Dot_2", "Zorder": 5, "ScaleX": -1},
  {"PathID": 4, "Index": 1, "Action": 0, "Dot": "Dot_1", "Zorder": 3, "ScaleX": 1},
  {"PathID": 4, "Index": 2, "Action": 1, "Dot": "Dot_2", "Zorder": 8, "ScaleX": 1}
])";

// The step helper turns seconds into frames with this rate, so the times in the tests hold as long
// as stepFrames advances a sixtieth of a second a frame.
constexpr int FRAMES_PER_SECOND = 60;

// Puts customers on the four short paths above while their records, skeletons, bubble and voices
// come from the game's resources. The tests drive time by frames and read the customer's state
// back, so positions and moments can be worked out by hand.
class RoleArmatureTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        // The game's own customers, bubble and sounds, on the test's paths.
        const fs::path res = VELUNOR_RES_DIR;
        // The list mixes whole folders with single files. The recursive option covers the folders
        // and makes no difference to a file.
        for (const char* item : {"config", "skeleton/role", "ui/UI_Role_Dialog.csb", "ui/role",
                                 "imgs/hall", "sound/voice"}) {
            // copy does not create missing parent folders, so for "ui/role" the "ui" folder has to
            // be there first.
            fs::create_directories((fs::path(contentFolder()) / item).parent_path());
            fs::copy(res / item, fs::path(contentFolder()) / item, fs::copy_options::recursive);
        }
        // The config folder has just been copied as a whole, so this has to come after the loop,
        // or the game's paths would replace the four written below.
        fs::remove(fs::path(contentFolder()) / "config/Path.json");
        writeContent("ui/UI_Hall_Path.csb", DOTS_LAYOUT);
        writeContent("config/Path.json", STEPS);
    }

    // The texture cache outlives a single test, so it is emptied once the base has taken its
    // things down. A later test then loads pictures from its own content folder.
    void TearDown() override {
        FormTestFixture::TearDown();
        engine::TextureCache::reset();
    }

    // Both path IDs are set before the customer joins the scene and before a test can start it.
    // The defaults give role 0 the door path out and path 2 back. A path ID without steps is
    // accepted too, which the bubble test uses with 9 and 10.
    RoleArmature* addCustomer(int roleID = 0, int goPath = 1, int backPath = 2) {
        RoleArmature* customer = RoleArmature::create(ItemList::getInstance()->getRoleByID(roleID));
        EXPECT_NE(customer, nullptr);
        customer->setGoPathID(goPath);
        customer->setGobackPathID(backPath);
        scene()->addChild(customer);
        return customer;
    }

    // Adding a half rounds to the nearest frame, so a product a hair under a whole number does not
    // lose one: 0.45 s gives 27 frames. Each call rounds for itself and carries no fraction over
    // to the next.
    void stepSeconds(float seconds) {
        stepFrames(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f));
    }

    // Track 0 is the one the poses are set on, so this is the animation on show.
    static std::string animationOf(const RoleArmature* customer) {
        return customer->getSkeleton()->getCurrentAnimationName(0);
    }

    // The centre goes through the body's whole chain of transforms, so it follows a walking
    // customer and holds for a mirrored one. It is right for the moment of the call and goes stale
    // once the customer moves.
    static Vec2 bodyCentre(const RoleArmature* customer) {
        Widget* body = customer->getBody();
        const engine::Size size = body->getContentSize();
        return body->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
    }

    // Press and release come without a frame between them, so no movement or timed action can slip
    // in. Tests that want to see the squash send the two events themselves.
    static void tap(const RoleArmature* customer) {
        engine::InputInjector::touchDown(bodyCentre(customer));
        engine::InputInjector::touchUp(bodyCentre(customer));
    }

    // The voice files played as effects so far.
    static std::vector<std::string> voicesPlayed() {
        // Calls are picked by their kind and not by file name, so another sound effect would be
        // counted as well. A test that expects exactly one voice thereby also expects no other
        // effect.
        std::vector<std::string> files;
        for (const engine::AudioCall& call : audioRecorder().calls()) {
            if (call.kind == engine::AudioCallKind::PlayEffect) {
                files.push_back(call.file);
            }
        }
        return files;
    }

    // The state shared by every way of arriving: walked to the end, single step or finished at
    // once. The bubble's scale is left out, because it is still growing after a walk but full at
    // once after finishWalkInstance.
    static void expectIdleWithBubble(const RoleArmature* customer) {
        EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
        EXPECT_TRUE(customer->getIsReady());
        EXPECT_TRUE(customer->getDialog()->isVisible());
        EXPECT_TRUE(customer->getDialog()->isTouchEnabled());
        EXPECT_NE(customer->getActionByTag(ROLE_IDLE_ACTION_TAG), nullptr);
    }
};

TEST_F(RoleArmatureTest, WalksItsPathAtWalkingSpeedWithZOrdersDelaysAndTheDoor) {
    // The recorders are set up before the start so that no post of the walk can be missed. They
    // keep filling while the test steps on.
    auto opened = recordPosts("ENotify_OpenDoor");
    auto closed = recordPosts("ENotify_CloseDoor");
    RoleArmature* customer = addCustomer();
    customer->startGo();

    // Placed on the first dot with its z-order and facing, then the half-second pause.
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
    // No frame has passed yet, so the checks here show that startGo does the first step itself: it
    // hides the bubble, places the customer and sets z-order and animation.
    EXPECT_FALSE(customer->getDialog()->isVisible());
    EXPECT_EQ(customer->getPosition(), Vec2(100, 100));
    EXPECT_EQ(customer->getLocalZOrder(), 3);
    EXPECT_EQ(animationOf(customer), RoleArmature::ANI_WAIT);

    const struct {
        // Counted from startGo and rising down the table, since the loop steps by the difference
        // between neighbours.
        float atSeconds;
        float x, y;
        // A walk's own z-order comes in when it arrives: 3 holds through the first walk and 4
        // through the second. At 5.1 s it is 7, as the waiting step follows the door step's 6
        // without a pause.
        int zOrder;
        // Facing changes when a walk begins, unlike the z-order. At 4.25 s the customer is 0.75 s
        // into the second walk, so it has climbed 75 points to y 175 and is already turned to -1.
        float scaleX;
        // Totals since the start and not the posts since the last row, so a door opened twice
        // would show up in the later rows.
        size_t opens, closes;
        const char* animation;
    } moments[] = {
        {0.45f, 100, 100, 3, 1, 0, 0, RoleArmature::ANI_WAIT},
        // 1 s into the 2 s walk: halfway; the z-order waits for the end of the move.
        {1.5f, 200, 100, 3, 1, 0, 0, RoleArmature::ANI_WALK_HAPPY},
        {2.55f, 300, 100, 4, 1, 1, 0, RoleArmature::ANI_WALK_HAPPY},
        // The door's pause is over: turned round at once, walking up for 1.5 s.
        {4.25f, 300, 175, 4, -1, 1, 0, RoleArmature::ANI_WALK_HAPPY},
        {5.1f, 300, 250, 7, -1, 1, 1, RoleArmature::ANI_TALK},
    };
    float now = 0.0f;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.atSeconds);
        // The first row steps 27 frames, the second 63 for the 1.05 s between them. The frames add
        // up to 306 at the end, which is 5.1 s.
        stepSeconds(moment.atSeconds - now);
        now = moment.atSeconds;
        // At 100 points a second a frame covers about 1.7 points, so 2 points of slack allow for
        // one frame of difference and no more.
        EXPECT_NEAR(customer->getPositionX(), moment.x, 2.0f);
        EXPECT_NEAR(customer->getPositionY(), moment.y, 2.0f);
        EXPECT_EQ(customer->getLocalZOrder(), moment.zOrder);
        EXPECT_FLOAT_EQ(customer->getScaleX(), moment.scaleX);
        EXPECT_EQ(opened->size(), moment.opens);
        EXPECT_EQ(closed->size(), moment.closes);
        EXPECT_EQ(animationOf(customer), moment.animation);
    }
    expectIdleWithBubble(customer);

    // A start while idle is taken, but not while walking.
    customer->startGoBack();
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
    // Called in the middle of the way back, the case where a start is not taken.
    customer->startGo();
    EXPECT_EQ(customer->getGoPathID(), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(opened->size(), 1u);  // still on path 2, which has no door
}

// Follows one idle customer through a full round: the bubble grows while it talks, it settles into
// waiting, plays an idle animation at about 10 s and settles again. The steps add up to 0.9, 1.3,
// 10.2 and 12.2 s.
TEST_F(RoleArmatureTest, IdleCustomerShowsItsBubbleAndPlaysAnIdleAnimationEveryTenSeconds) {
    RoleArmature* customer = addCustomer(2, 3);
    customer->startGo();

    // A single-step path is walked at once and ends idle with the bubble up.
    expectIdleWithBubble(customer);
    EXPECT_EQ(customer->getPosition(), Vec2(300, 100));
    EXPECT_EQ(animationOf(customer), RoleArmature::ANI_TALK);
    // The bubble is visible from the first moment but starts at scale 0, so visibility alone does
    // not tell that it can be seen.
    EXPECT_FLOAT_EQ(customer->getDialog()->getScale(), 0.0f);
    stepSeconds(0.9f);
    // The wider tolerance leaves room for a growth that has not quite settled at 0.9 s.
    EXPECT_NEAR(customer->getDialog()->getScale(), 1.0f, 0.06f);
    stepSeconds(0.4f);
    EXPECT_EQ(animationOf(customer), RoleArmature::ANI_WAIT);

    stepSeconds(8.9f);
    const std::string idle = animationOf(customer);
    // Which of the three idle animations comes is not fixed, so each of them is accepted and the
    // name is printed if it is another.
    EXPECT_TRUE(idle == RoleArmature::ANI_STAND_1 || idle == RoleArmature::ANI_STAND_2 ||
                idle == RoleArmature::ANI_TALK)
        << idle;
    stepSeconds(2.0f);
    EXPECT_EQ(animationOf(customer), RoleArmature::ANI_WAIT);
    // The tagged action is still there after its first round, so the idle animation will come
    // again.
    EXPECT_NE(customer->getActionByTag(ROLE_IDLE_ACTION_TAG), nullptr);
}

// Path 4 has no waiting step after its walk, so the end of the path itself has to make the
// customer idle. Its 200 points take 2 s without any delay, and 2.1 s is just past the arrival.
TEST_F(RoleArmatureTest, APathEndingWithAWalkIsWalkedToItsEndBeforeWaiting) {
    RoleArmature* customer = addCustomer(1, 4);
    customer->startGo();
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
    EXPECT_FALSE(customer->getDialog()->isVisible());

    stepSeconds(2.1f);
    // Exact equality is meant: the move ends on the dot itself and not a frame's distance short of
    // it.
    EXPECT_EQ(customer->getPosition(), Vec2(300, 100));
    EXPECT_EQ(customer->getLocalZOrder(), 8);
    expectIdleWithBubble(customer);
}

TEST_F(RoleArmatureTest, TakesTapsOnlyWhileIdleAndNotServed) {
    RoleArmature* customer = addCustomer();
    std::vector<engine::Node*> taps;
    // The list is captured by reference, so it has to live as long as the customer can still be
    // tapped. The check inside also shows that a press is not reported when it begins.
    customer->setTouchCallback([&taps](engine::Node* sender, Widget::TouchEventType type) {
        EXPECT_EQ(type, Widget::TouchEventType::Ended);
        taps.push_back(sender);
    });
    customer->startGo();
    stepSeconds(1.0f);

    // Walking: no squash, no call.
    engine::InputInjector::touchDown(bodyCentre(customer));
    // The squash takes frames to show, so without this step the scale would be 1 for any customer
    // and prove nothing.
    stepFrames(3);
    EXPECT_FLOAT_EQ(customer->getBody()->getScaleX(), 1.0f);
    // The customer has walked on for three frames since the press, so the centre is worked out
    // again to let go over the body.
    engine::InputInjector::touchUp(bodyCentre(customer));
    EXPECT_TRUE(taps.empty());

    // Jumps to the end of the path, which is the quickest way to an idle customer.
    customer->finishWalkInstance();
    engine::InputInjector::touchDown(bodyCentre(customer));
    stepFrames(3);
    EXPECT_GT(customer->getBody()->getScaleX(), 1.0f);  // squashed wide
    engine::InputInjector::touchUp(bodyCentre(customer));
    // The body is back to its normal width with the release itself, before another frame runs.
    EXPECT_FLOAT_EQ(customer->getBody()->getScaleX(), 1.0f);
    ASSERT_EQ(taps.size(), 1u);
    // The sender is the customer and not the body widget that was touched, so a caller can use it
    // directly.
    EXPECT_EQ(taps[0], customer);

    // Served: dirty, so taps go unanswered even while it still stands there.
    customer->happyAndGoBack();
    // The status stays idle for the second before leaving. The unanswered tap below therefore
    // comes from the dirty mark and not from the status.
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
    tap(customer);
    EXPECT_EQ(taps.size(), 1u);
}

// Both endings run the same course and differ in voice, expression and walking animation. From the
// call on: standing until 1 s, walking until 3.5 s, then idle on the first dot.
TEST_F(RoleArmatureTest, LeavesOneSecondAfterItsOrderIsPaidOrRefused) {
    const struct {
        const char* name;
        // A pointer to the member function lets one loop run both endings on a customer of its
        // own.
        void (RoleArmature::*leave)();
        const char* voice;
        const char* expression;
        const char* walk;
    } cases[] = {
        {"paid", &RoleArmature::happyAndGoBack, "female_leave", RoleArmature::ANI_HAPPY,
         RoleArmature::ANI_WALK_LEAVING_PAID},
        {"refused", &RoleArmature::denyAndGoBack, "female_despair", RoleArmature::ANI_SAD,
         RoleArmature::ANI_WALK_UNHAPPY},
    };
    for (const auto& leaving : cases) {
        SCOPED_TRACE(leaving.name);
        // The recorder keeps calls from the case before, so it is emptied before the customer
        // exists. Start and arrival then count too and must play no effect of their own.
        audioRecorder().clearCalls();
        RoleArmature* customer = addCustomer();  // role 0 has the female voice
        customer->startGo();
        customer->finishWalkInstance();

        (customer->*leaving.leave)();
        EXPECT_TRUE(customer->getIsDirty());
        const std::vector<std::string> voices = voicesPlayed();
        ASSERT_EQ(voices.size(), 1u);
        // The name is looked for as a part of the played file's name, so folder and extension do
        // not matter.
        EXPECT_NE(voices[0].find(leaving.voice), std::string::npos) << voices[0];
        EXPECT_EQ(animationOf(customer), leaving.expression);

        // 57 frames are just short of the second and the 6 after them go just past it, so the
        // start is pinned between 0.95 and 1.05 s.
        stepSeconds(0.95f);
        EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
        stepSeconds(0.1f);
        EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
        EXPECT_EQ(animationOf(customer), leaving.walk);
        EXPECT_FALSE(customer->getDialog()->isVisible());

        // Back on the first dot (250 points, 2.5 s) it waits again, still dirty.
        stepSeconds(2.35f);
        // 3.4 s after the order ended. The way from (300, 250) to (100, 100) is 200 across and 150
        // down, so 250 points in a straight line, and it ends at 3.5 s.
        EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
        stepSeconds(0.2f);
        EXPECT_EQ(customer->getPosition(), Vec2(100, 100));
        expectIdleWithBubble(customer);
        EXPECT_TRUE(customer->getIsDirty());
        // The next case adds a customer of its own, and this one would otherwise stay on the first
        // dot.
        customer->removeFromParent();
    }
}

TEST_F(RoleArmatureTest, FinishingAWalkAtOnceSnapsToTheLastDot) {
    RoleArmature* customer = addCustomer();
    customer->finishWalkInstance();  // not walking: nothing happens
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_INIT);

    customer->startGo();
    // 1 s into the first walk, so the door, the second walk and the waiting step are all still
    // ahead when the walk is cut short.
    stepSeconds(1.5f);
    customer->finishWalkInstance();
    EXPECT_EQ(customer->getPosition(), Vec2(300, 250));
    // Z-order and facing come from the path's last step, not from the one that was interrupted,
    // which would have given 3 and 1.
    EXPECT_EQ(customer->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(customer->getScaleX(), -1.0f);
    expectIdleWithBubble(customer);
    // No growing here, unlike after a walked arrival: the bubble has its full size at once.
    EXPECT_FLOAT_EQ(customer->getDialog()->getScale(), 1.0f);

    // Nothing of the old walk goes on.
    auto opened = recordPosts("ENotify_OpenDoor");
    // 3.5 s of the path were left at the cut, so 5 s would bring up any move or door post still
    // waiting to run.
    stepSeconds(5.0f);
    EXPECT_EQ(customer->getPosition(), Vec2(300, 250));
    EXPECT_TRUE(opened->empty());

    // A path without steps marks the customer walking and moves nothing.
    customer->setGobackPathID(-1);
    customer->startGoBack();
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_WALKING);
    // With no last step to go to, finishing changes the status back to idle and leaves the
    // customer where it stands.
    customer->finishWalkInstance();
    EXPECT_EQ(customer->getPosition(), Vec2(300, 250));
    EXPECT_EQ(customer->getRoleStatus(), ROLE_STATUS_IDLE);
}

// The listener fires each time an animation on the skeleton reaches its end, for a loop once a
// turn. Counting by name keeps the single expression apart from the waiting loop that follows it.
TEST_F(RoleArmatureTest, ANonLoopingExpressionCompletesOnce) {
    RoleArmature* customer = addCustomer();
    int pleased = 0;
    int waits = 0;
    customer->getSkeleton()->setCompleteListener([&](engine::TrackEntry* entry) {
        pleased += entry->getAnimationName() == RoleArmature::ANI_HAPPY ? 1 : 0;
        waits += entry->getAnimationName() == RoleArmature::ANI_WAIT ? 1 : 0;
    });
    customer->acceptOrder();
    // Long enough for the expression and at least two turns of the loop, so a second run of the
    // expression would be counted as well.
    stepSeconds(6.0f);
    EXPECT_EQ(pleased, 1);
    EXPECT_GE(waits, 2);  // the waiting loop that follows completes at every turn
    EXPECT_EQ(animationOf(customer), RoleArmature::ANI_WAIT);
}

TEST_F(RoleArmatureTest, ShowsTheOrderInItsBubble) {
    // Paths 9 and 10 have no steps, which does not matter because this customer is never started.
    RoleArmature* parcel = addCustomer(4, 9, 10);
    parcel->setCloth(0, 0);
    // setCloth adds the icon to the bubble as its newest child, hence the last one in the list.
    auto* icon = dynamic_cast<engine::ui::ImageView*>(parcel->getDialog()->getChildren().back());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isTextureLoaded());
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_EQ(icon->getColor(), engine::Color3B(255, 255, 255));
    // The widget from the layout marks the place and is itself fully transparent, so the icon is
    // what is seen there.
    EXPECT_EQ(icon->getPosition(), parcel->getClothWidget()->getPosition());
    EXPECT_EQ(parcel->getClothWidget()->getOpacity(), 0);

    // A garment shows its icon tinted yellow (cloth 5's picture is not drawn yet: a stand-in);
    // a cloth without a row shows nothing.
    fs::create_directories(fs::path(contentFolder()) / "imgs/cloth/cloth_05");
    // The file has to be in place before setCloth asks for it. What it shows is of no matter,
    // since scale and tint are what is checked.
    fs::copy(fs::path(contentFolder()) / RoleArmature::EXPRESS_ICON,
             fs::path(contentFolder()) / "imgs/cloth/cloth_05/ui_icon.png");
    RoleArmature* tailor = addCustomer(1);
    tailor->setCloth(5, 3);
    EXPECT_EQ(tailor->getClothID(), 5);
    EXPECT_EQ(tailor->getMaterialID(), 3);
    auto* cloth = dynamic_cast<engine::ui::ImageView*>(tailor->getDialog()->getChildren().back());
    ASSERT_NE(cloth, nullptr);
    EXPECT_FLOAT_EQ(cloth->getScale(), 0.6f);
    // Material 3 gives yellow here, in contrast to the parcel's white, which leaves a picture's
    // colours as they are.
    EXPECT_EQ(cloth->getColor(), engine::Color3B(255, 255, 0));

    expectedProblems_ = 1;
    RoleArmature* unknown = addCustomer(2);
    // Counted before the call, because the bubble has children from its layout and an absolute
    // number would depend on them.
    const size_t children = unknown->getDialog()->getChildren().size();
    unknown->setCloth(77, 1);
    // The ID is kept even though no row was found. A stored cloth ID therefore does not mean that
    // an icon is on show.
    EXPECT_EQ(unknown->getClothID(), 77);
    EXPECT_EQ(unknown->getDialog()->getChildren().size(), children);
}

// Facing is the sign of the skeleton's horizontal scale and size its magnitude, so each setter has
// to leave the other's part alone. Direction 1 faces right, 0 and 2 face left. The customer node's
// own scale belongs to the path and is not touched by this.
TEST_F(RoleArmatureTest, ScaleAndFacingOfTheFigure) {
    RoleArmature* customer = addCustomer();
    engine::SkeletonAnimation* skeleton = customer->getSkeleton();
    customer->setDir(0);
    customer->setRoleScale(0.75f);
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), -0.75f);  // still facing left
    EXPECT_FLOAT_EQ(skeleton->getScaleY(), 0.75f);
    customer->setDir(2);
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), -0.75f);
    customer->setDir(1);
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), 0.75f);
}

TEST_F(RoleArmatureTest, NoCustomerWithoutARecordOrASkeleton) {
    expectedProblems_ = 1;
    EXPECT_EQ(RoleArmature::create(nullptr), nullptr);

    writeContent("config/Role.json",
                 R"([{"ID": 0, "Json": "skeleton/role/nobody.json",
                      "Atals": "skeleton/role/nobody.atlas"}])");
    // The list keeps the roles it has already read. It is dropped here so that the next
    // getInstance reads the table just written.
    ItemList::destroyInstanceForTests();
    const size_t before = log_.problemCount();
    EXPECT_EQ(RoleArmature::create(ItemList::getInstance()->getRoleByID(0)), nullptr);
    EXPECT_GT(log_.problemCount(), before);
    // How many lines a missing skeleton logs is not fixed. The check above asks for at least one
    // more, and then the whole count is taken as expected so that the fixture accepts it.
    expectedProblems_ = log_.problemCount();
}

// Every customer in every pose, side by side, drawn into one picture that is saved beside the
// test ("customer_poses.png") for a look; each figure must put paint in its own cell.
TEST_F(RoleArmatureTest, EveryRoleDrawsInEveryPose) {
    const struct {
        const char* animation;
        // The time within the animation at which it is frozen, chosen per pose.
        float atSeconds;
    } poses[] = {
        {RoleArmature::ANI_WAIT, 0.5f},
        {RoleArmature::ANI_WALK_HAPPY, 0.1f},
        {RoleArmature::ANI_TALK, 0.35f},
        {RoleArmature::ANI_HAPPY, 0.2f},
        {RoleArmature::ANI_SAD, 0.6f},
        {RoleArmature::ANI_WALK_UNHAPPY, 0.3f},
        {RoleArmature::ANI_WALK_LEAVING_PAID, 0.2f},
        {RoleArmature::ANI_PAY, 0.5f},
    };
    constexpr int ROLES = 6;
    // One column a pose and one row a role: eight poses and six roles make a picture of 1120 by
    // 1800.
    constexpr int CELL_W = 140;
    constexpr int CELL_H = 300;
    const int poseCount = static_cast<int>(std::size(poses));
    engine::RenderTexture* target =
        engine::RenderTexture::create(CELL_W * poseCount, CELL_H * ROLES);
    ASSERT_NE(target, nullptr);
    // The light ground keeps far away from the dark limits used below, so an empty cell counts no
    // ink.
    target->beginWithClear({0.96f, 0.9f, 0.82f, 1.0f});
    for (int role = 0; role < ROLES; ++role) {
        for (int pose = 0; pose < poseCount; ++pose) {
            RoleArmature* customer = addCustomer(role);
            customer->setRoleScale(0.75f);
            customer->setAnimation(0, poses[pose].animation, true);
            // No frames are stepped in this test, so the skeleton is moved on by hand to the
            // wanted moment.
            customer->getSkeleton()->update(poses[pose].atSeconds);
            // World coordinates count upwards but the picture's rows count down, so the row is
            // turned over: role 0 stands at y 1520 and role 5 at y 20. The half in the column puts
            // the figure in the middle of its cell.
            customer->setPosition(CELL_W * (pose + 0.5f), CELL_H * (ROLES - 1 - role) + 20.0f);
            target->visit(customer);
        }
    }
    // Drawing has to be closed before the picture is read back.
    target->end();
    engine::RefPtr<engine::Image> image(target->newImage());
    // The RefPtr took a reference of its own, so the one that came with newImage is given back.
    // Without this the image would never be freed.
    image->release();
    const std::string shot = (fs::current_path() / "customer_poses.png").string();
    EXPECT_TRUE(image->saveToFile(shot));
    std::printf("the customers' poses: %s\n", shot.c_str());

    for (int role = 0; role < ROLES; ++role) {
        for (int pose = 0; pose < poseCount; ++pose) {
            int inked = 0;
            // Every second pixel in both directions is enough, 10500 samples for each cell.
            for (int y = role * CELL_H; y < (role + 1) * CELL_H; y += 2) {
                for (int x = pose * CELL_W; x < (pose + 1) * CELL_W; x += 2) {
                    const engine::Color4B pixel = image->getPixel(x, y);
                    inked += pixel.r < 100 && pixel.g < 80 ? 1 : 0;  // the ink outline
                }
            }
            EXPECT_GT(inked, 150) << "role " << role << " " << poses[pose].animation;
        }
    }
}

}  // namespace
}  // namespace game::test
