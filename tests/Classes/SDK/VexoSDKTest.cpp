// The host bridge: every host call with the method present and missing, and the video report.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "FormTestFixture.h"
#include "GUI/Base/UIManager.h"
#include "SDK/VexoNative.h"
#include "SDK/VexoSDK.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::JavaValue;

// One table describes the host operations, and two tests walk through it: one with each method
// answered, one with the methods missing. Both compare the single recorded host call and the value
// the operation gives back. The video tests then go the other way: they report from a second
// thread, step frames, and look at the posts, the listening forms and the message box. The tests
// share the VexoSDK singleton, the recording host and the captured log, so calls are cleared
// before each table entry.
struct HostCall {
    const char* operation;
    const char* method;
    const char* signature;
    std::function<JavaValue(VexoSDK*)> run;  // the operation's result, or monostate
    std::vector<JavaValue> arguments;        // what the host receives
    JavaValue answer;                        // what the host answers
    JavaValue missing;                       // what the operation gives without the method
};

// Where an operation returns something, the host's answer differs from the default, so the result
// shows its origin. For example, checkCanSaveImg is answered with false but gives true without the
// method, and canPlayVideo is the other way round.
std::vector<HostCall> hostCalls() {
    // Wraps an operation that returns nothing so that it fits run. It gives an empty JavaValue,
    // which equals the {} in the answer and missing columns.
    auto none = [](std::function<void(VexoSDK*)> call) {
        return [call](VexoSDK* sdk) {
            call(sdk);
            return JavaValue{};
        };
    };
    // Holds a space, which must arrive unchanged. The lambdas capture it by copy because they are
    // called after this function has returned.
    const std::string path = "/sdcard/Pictures/velunor 1.jpg";
    // The last three columns are arguments, answer and missing. The entry for share has no
    // arguments although it is given a path, since the path is not passed on. The missing path is
    // std::string() and not {}, because an empty text and no value are different JavaValues.
    return {
        {"share", "share", "()V", none([path](VexoSDK* s) { s->share(path); }), {}, {}, {}},
        {"comment", "comment", "()V", none([](VexoSDK* s) { s->comment(); }), {}, {}, {}},
        {"checkCanSaveImg",
         "checkCanSaveImg",
         "()Z",
         [](VexoSDK* s) { return JavaValue{s->checkCanSaveImg()}; },
         {},
         false,
         true},
        {"getCaptureImgPath",
         "getCaptureImgPath",
         "()Ljava/lang/String;",
         [](VexoSDK* s) { return JavaValue{s->getCaptureImgPath()}; },
         {},
         path,
         std::string()},
        {"flushCapturePicture",
         "flushCameraEnviroment",
         "(Ljava/lang/String;)V",
         none([path](VexoSDK* s) { s->flushCapturePicture(path); }),
         {path},
         {},
         {}},
        {"shareToEmail",
         "sendEmail",
         "(Ljava/lang/String;)V",
         none([path](VexoSDK* s) { s->shareToEmail(path); }),
         {path},
         {},
         {}},
        {"showParentsMail",
         "showParentsMail",
         "()V",
         none([](VexoSDK* s) { s->showParentsMail(); }),
         {},
         {},
         {}},
        {"ExitGame", "ExitGame", "()V", none([](VexoSDK* s) { s->ExitGame(); }), {}, {}, {}},
        {"showAndordTestLog",
         "showAndordTestLog",
         "(Ljava/lang/String;)V",
         none([](VexoSDK* s) { s->showAndordTestLog("h\xC3\xA9llo"); }),
         {std::string("h\xC3\xA9llo")},
         {},
         {}},
        {"showBannerAD",
         "showBannerAD",
         "()V",
         none([](VexoSDK* s) { s->showBannerAD(); }),
         {},
         {},
         {}},
        {"hideBannerAD",
         "hideBannerAD",
         "()V",
         none([](VexoSDK* s) { s->hideBannerAD(); }),
         {},
         {},
         {}},
        {"showPopAD",
         "showInterstitialAd",
         "()V",
         none([](VexoSDK* s) { s->showPopAD(); }),
         {},
         {},
         {}},
        {"HaveNativeAd",
         "hasNaiveAd",
         "()Z",
         [](VexoSDK* s) { return JavaValue{s->HaveNativeAd()}; },
         {},
         false,
         true},
        {"ShowNativeAdWithRect",
         "showNativeAd",
         "(IIII)V",
         none([](VexoSDK* s) { s->ShowNativeAdWithRect(240, -20, 480, 300); }),
         {240, -20, 480, 300},
         {},
         {}},
        {"HideNativeAd",
         "hideNativeAd",
         "()V",
         none([](VexoSDK* s) { s->HideNativeAd(); }),
         {},
         {},
         {}},
        {"canPlayVideo",
         "hasVideoAd",
         "()Z",
         [](VexoSDK* s) { return JavaValue{s->canPlayVideo()}; },
         {},
         true,
         false},
        {"playVideo",
         "playVideo",
         "(Ljava/lang/String;)V",
         none([](VexoSDK* s) { s->playVideo("Video_Reward"); }),
         {std::string("Video_Reward")},
         {},
         {}},
    };
}

using VexoSDKTest = FormTestFixture;

TEST_F(VexoSDKTest, EveryHostCallReachesItsMethodWithItsArguments) {
    for (const HostCall& call : hostCalls()) {
        answerHost(call.method, call.signature, call.answer);
        host().clearCalls();
        const JavaValue result = call.run(VexoSDK::getInstance());
        // Exactly one call, so an operation that asked the host twice would fail here too.
        ASSERT_EQ(host().calls().size(), 1u) << call.operation;
        const auto& recorded = host().calls()[0];
        EXPECT_EQ(recorded.className, "org/velunor/AppActivity") << call.operation;
        EXPECT_EQ(recorded.methodName, call.method) << call.operation;
        EXPECT_EQ(recorded.signature, call.signature) << call.operation;
        EXPECT_TRUE(recorded.found) << call.operation;
        // The comparison covers type and order as well as value; the rectangle keeps its negative
        // -20.
        EXPECT_EQ(recorded.arguments, call.arguments) << call.operation;
        EXPECT_EQ(result, call.answer) << call.operation;
    }
}

TEST_F(VexoSDKTest, WithoutTheMethodsEveryCallGivesItsDefault) {
    // The two banner methods are removed so that they count as missing like the rest of the table.
    host().unregisterMethod(VexoSDK::HOST_CLASS, "hideBannerAD", "()V");
    host().unregisterMethod(VexoSDK::HOST_CLASS, "showBannerAD", "()V");
    // Kept in a variable because its size is also the number of warnings expected below.
    const std::vector<HostCall> calls = hostCalls();
    for (const HostCall& call : calls) {
        host().clearCalls();
        const JavaValue result = call.run(VexoSDK::getInstance());
        ASSERT_EQ(host().calls().size(), 1u) << call.operation;
        EXPECT_FALSE(host().calls()[0].found) << call.operation;
        EXPECT_EQ(result, call.missing) << call.operation;
        // The text joins class, method and signature, for example "AppActivity.share()V not
        // found".
        EXPECT_EQ(
            log_.count(std::string("AppActivity.") + call.method + call.signature + " not found"),
            1u)
            << call.operation;
    }
    // One warning per method.
    expectedProblems_ = calls.size();
    // These three methods have already been reported missing in the loop. Asking again gives the
    // same defaults and adds no warning, so the total stays at 17, one for each table entry.
    EXPECT_TRUE(VexoSDK::getInstance()->HaveNativeAd());
    EXPECT_TRUE(VexoSDK::getInstance()->checkCanSaveImg());
    EXPECT_FALSE(VexoSDK::getInstance()->canPlayVideo());
    EXPECT_EQ(log_.problemCount(), calls.size());
}

TEST_F(VexoSDKTest, SmallAnswersOfTheBridge) {
    EXPECT_TRUE(VexoSDK::getInstance()->isPhone());
    EXPECT_EQ(VexoSDK::getInstance()->getCurrTime().size(), 14u);
}

// ---- The video report -------------------------------------------------------------------

class VideoReportTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        // The scene holds both forms once they are added, so the plain pointers stay valid while
        // they remain in it.
        coins_ = TestForm::create(WINDOW_ID_REWARD);
        skin_ = TestForm::create(WINDOW_ID_SKIN);
        scene()->addChild(coins_, 10);
        scene()->addChild(skin_, 11);
        coins_->addVideoListener();
        skin_->addVideoListener();
        // Records the notification itself, apart from what the two forms make of it.
        posts_ = recordPosts(NOTIFY_FINISH_WATCH_VIDEO);
    }
    // The message box until the real one exists: a form of the alert id, shown at z-order 10.
    void installMessageBox() {
        // Both hooks capture this test object, so they must not be called after it is gone.
        VexoSDK::getInstance()->setMessageBoxHooks({
            .create =
                [this](int msgID, bool isConfirmButton) {
                    boxRequests_.push_back({msgID, isConfirmButton});
                    return static_cast<Form*>(TestForm::create(WINDOW_ID_ALERT));
                },
            .show = [this](Form* box) { scene()->addChild(box, 10); },
        });
    }
    // Reports from the host's own thread, as the Java host does.
    static void reportFromHostThread(int result, const char* key) {
        // Joining at once means the report has been handed over before the test goes on. That
        // makes the checks for "nothing yet" definite and keeps the key valid while the thread
        // uses it.
        std::thread host([result, key] { velunorWatchVideoComplete(result, key); });
        host.join();
    }
    // Null as long as no form with the alert id is open.
    Form* shownBox() const { return UIManager::getInstance()->findForm(WINDOW_ID_ALERT); }

    TestForm* coins_ = nullptr;
    TestForm* skin_ = nullptr;
    std::shared_ptr<std::vector<std::string>> posts_;
    std::vector<std::pair<int, bool>> boxRequests_;
};

TEST_F(VideoReportTest, AWatchedVideoReachesEveryListeningFormInTheNextFrame) {
    reportFromHostThread(0, "Video_Reward");
    EXPECT_TRUE(posts_->empty()) << "nothing happens on the host's thread";
    EXPECT_TRUE(coins_->finishedVideos.empty());
    stepFrames(1);
    EXPECT_EQ(*posts_, std::vector<std::string>{"Video_Reward"});
    // Each listening form gets the key once and refreshes once; one form must not use up the
    // report for the other.
    for (TestForm* form : {coins_, skin_}) {
        EXPECT_EQ(form->finishedVideos, std::vector<std::string>{"Video_Reward"});
        EXPECT_EQ(form->refreshCount, 1);
    }
    stepFrames(10);
    EXPECT_EQ(posts_->size(), 1u);
}

TEST_F(VideoReportTest, ASecondReportWhileOneIsPendingAddsNothing) {
    // No frame runs between these three, so the first is still pending when the others come. The
    // third is a failure and is dropped as well, so it brings no message box.
    reportFromHostThread(0, "Video_First");
    reportFromHostThread(0, "Video_Second");
    reportFromHostThread(1, "Video_Third");
    // More than the seven frames a message box would need: one for the report and six for the
    // delay.
    stepFrames(10);
    EXPECT_EQ(*posts_, std::vector<std::string>{"Video_First"});
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_ALERT), nullptr);

    reportFromHostThread(0, "Video_Later");
    stepFrames(1);
    EXPECT_EQ(posts_->back(), "Video_Later") << "once it has run, the next report is taken";
}

TEST_F(VideoReportTest, ANullKeyArrivesAsEmptyText) {
    // A std::string cannot be built from a null pointer, so the key has to become empty text
    // before it is stored.
    reportFromHostThread(0, nullptr);
    stepFrames(1);
    EXPECT_EQ(*posts_, std::vector<std::string>{""});
}

TEST_F(VideoReportTest, AFailedVideoShowsTheNoVideoBoxATenthOfASecondLaterAtZ100) {
    installMessageBox();
    // Any result other than 0 used in these tests, here 3, stands for a video that was not
    // watched.
    reportFromHostThread(3, "Video_Reward");
    stepFrames(1);  // the report runs
    stepFrames(5);
    EXPECT_EQ(shownBox(), nullptr);
    stepFrames(1);  // 0.1 s after the report's frame
    Form* box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), scene());
    // The show hook added the box at 10, so another z-order here proves that the SDK set it
    // afterwards.
    EXPECT_EQ(box->getLocalZOrder(), VexoSDK::NO_VIDEO_BOX_Z);
    EXPECT_EQ(boxRequests_, (std::vector<std::pair<int, bool>>{{ALERT_MSG_NO_VIDEO, false}}));
    // A failure is not announced as a finished video: nothing is posted and neither a key nor a
    // refresh reaches the form.
    EXPECT_TRUE(posts_->empty());
    EXPECT_TRUE(coins_->finishedVideos.empty());
    EXPECT_EQ(coins_->refreshCount, 0);
}

TEST_F(VideoReportTest, TheNoVideoBoxIsShownOnlyWhenItCouldBeCreated) {
    bool shown = false;
    VexoSDK::getInstance()->setMessageBoxHooks({
        .create = [](int, bool) -> Form* { return nullptr; },
        .show = [&shown](Form*) { shown = true; },
    });
    // Called directly, without the host thread; true takes the path of the failed video.
    VexoSDK::getInstance()->videoResultCall("Video_Reward", true);
    // One frame more than the delay of 0.1 s needs.
    stepFrames(7);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log_.contains("the no-video message box (5) could not be created"));

    // Without a message box at all, the same.
    VexoSDK::getInstance()->setMessageBoxHooks({});
    // With empty hooks there is nothing to call, and the outcome must be a logged problem.
    VexoSDK::getInstance()->videoResultCall("Video_Reward", true);
    stepFrames(7);
    // One problem for the box that came back null and one for the absent hooks.
    expectedProblems_ = 2;
    EXPECT_EQ(log_.problemCount(), 2u);
}

// ---- Design size ------------------------------------------------------------------------

TEST_F(VexoSDKTest, TheDesignSizeIsTheViewsDesignResolution) {
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        1136, 640, engine::ResolutionPolicy::ShowAll);
    // The start value of -1 is neither a real size nor the zero of a missing view, so the checks
    // show that both numbers were written.
    float size[2] = {-1, -1};
    std::thread host([&size] { velunorGetContentDesignSize(size); });
    host.join();
    EXPECT_EQ(size[0], 1136.0f);
    EXPECT_EQ(size[1], 640.0f);

    engine::Director::getInstance()->setOpenGLView(nullptr);
    // The array still holds 1136 and 640, so the zeros below must have been written by this call.
    velunorGetContentDesignSize(size);
    EXPECT_EQ(size[0], 0.0f);
    EXPECT_EQ(size[1], 0.0f);
    // A null target has to be accepted; there is no value to check, and the test passes by getting
    // past this line.
    velunorGetContentDesignSize(nullptr);
}

}  // namespace
}  // namespace game::test
