// The desktop's host methods as the game reaches them through the Java bridge, and the
// simulated rewarded video reporting back from another thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeJavaBridge.h"
#include "engine/render/PixelMath.h"
#include "engine/scene/GLView.h"
#include "host/DesktopHostMethods.h"
#include "host/FrameCapture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

// The tests call the host class through the engine's bridge by method name and check what comes
// back: answers, state flags, log lines, file paths, pixels and video reports. Apart from the last
// test, each one goes through install(), which builds the bridge and the methods, connects them
// and makes that bridge the engine's current one. A simulated video moves on only when advance()
// runs frames. Its result then arrives in recordVideoReport() on another thread, which appends to
// the shared list that SetUp() empties and the tests read after advancing.
constexpr const char* HOST = DesktopHostMethods::HOST_CLASS;

// What the test stand-in for the game's entry point heard.
struct VideoReport {
    int32_t result;
    std::string key;
    std::thread::id thread;
};
// Guards the list while a host thread appends to it. The tests read it right after advance(), so
// they depend on a report being delivered before the advanceFrame() that ends the video returns.
std::mutex reportsMutex;
std::vector<VideoReport> reports;

// A plain function serves as the video entry, so it cannot carry a fixture pointer and what it
// hears has to live at namespace scope. The key is copied into a string, so the pointer need not
// outlive the call, and the thread id is the caller's because it is taken in here.
void recordVideoReport(int32_t result, const char* key) {
    const std::lock_guard<std::mutex> lock(reportsMutex);
    reports.push_back({result, key, std::this_thread::get_id()});
}

class DesktopHostMethodsTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives the fixture, so reports of an earlier test would otherwise be counted
        // in this one.
        reports.clear();
        // The path must be read before the next line replaces it, because TearDown() puts it back
        // for the tests that follow.
        previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(scratch_.file("data"));
    }
    void TearDown() override {
        // The engine holds a bare pointer to a bridge that the fixture owns, so it is cleared
        // before the fixture's members are destroyed.
        engine::JavaBridge::setInstance(nullptr);
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
        EngineTest::TearDown();
    }

    // A fresh set of host methods in a fresh bridge, installed as the engine's bridge.
    DesktopHostMethods& install(DesktopHostSettings settings) {
        // A null entry is replaced by the recorder, so a test that needs no entry at all has to
        // build its methods without install().
        settings.videoEntry = settings.videoEntry ? settings.videoEntry : &recordVideoReport;
        // When a test installs twice, the old bridge is destroyed here, before the old methods
        // that were registered in it. The engine gets the new pointer last, once the methods are
        // registered.
        bridge_ = std::make_unique<engine::NativeJavaBridge>();
        methods_ = std::make_unique<DesktopHostMethods>(settings);
        methods_->registerInto(*bridge_);
        engine::JavaBridge::setInstance(bridge_.get());
        return *methods_;
    }
    engine::JavaBridge& bridge() { return *engine::JavaBridge::getInstance(); }

    // Each call counts as one frame for a playing video, so a video of 3 frames ends within the
    // third one.
    void advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            methods_->advanceFrame();
        }
    }

    test::ScratchFolder scratch_;
    std::string previousWritable_;
    std::unique_ptr<engine::NativeJavaBridge> bridge_;
    std::unique_ptr<DesktopHostMethods> methods_;
};

TEST_F(DesktopHostMethodsTest, AnswersEveryHostMethodTheGameCalls) {
    install({});
    // The signatures use JNI notation: (IIII)V takes four ints and returns nothing, ()Z returns a
    // boolean. Names and signatures are what the lookup goes by, so unusual spellings such as
    // hasNaiveAd have to stay as they are.
    const struct {
        const char* method;
        const char* signature;
    } methods[] = {
        {"share", "()V"},
        {"comment", "()V"},
        {"checkCanSaveImg", "()Z"},
        {"getCaptureImgPath", "()Ljava/lang/String;"},
        {"flushCameraEnviroment", "(Ljava/lang/String;)V"},
        {"sendEmail", "(Ljava/lang/String;)V"},
        {"showParentsMail", "()V"},
        {"ExitGame", "()V"},
        {"showAndordTestLog", "(Ljava/lang/String;)V"},
        {"showBannerAD", "()V"},
        {"hideBannerAD", "()V"},
        {"showInterstitialAd", "()V"},
        {"hasNaiveAd", "()Z"},
        {"showNativeAd", "(IIII)V"},
        {"hideNativeAd", "()V"},
        {"hasVideoAd", "()Z"},
        {"playVideo", "(Ljava/lang/String;)V"},
    };
    for (const auto& m : methods) {
        EXPECT_TRUE(bridge_->hasMethod(HOST, m.method, m.signature)) << m.method;
    }
}

TEST_F(DesktopHostMethodsTest, TheDesktopCanSaveHasANativeAdAndAVideo) {
    install({});
    // The last argument is the opposite of the expected answer here and in the calls below, so a
    // bridge that merely handed it back would fail the test.
    EXPECT_TRUE(bridge().callStaticBoolean(HOST, "checkCanSaveImg", false));
    EXPECT_TRUE(bridge().callStaticBoolean(HOST, "hasNaiveAd", false));
    EXPECT_TRUE(bridge().callStaticBoolean(HOST, "hasVideoAd", false));
    install({.noVideo = true});
    EXPECT_FALSE(bridge().callStaticBoolean(HOST, "hasVideoAd", true));
}

TEST_F(DesktopHostMethodsTest, AdsAreSimulatedAndRemembered) {
    DesktopHostMethods& methods = install({});
    bridge().callStaticVoid(HOST, "showBannerAD");
    EXPECT_TRUE(methods.isBannerShown());
    bridge().callStaticVoid(HOST, "hideBannerAD");
    // Hiding a banner that is already hidden must leave it hidden.
    bridge().callStaticVoid(HOST, "hideBannerAD");
    EXPECT_FALSE(methods.isBannerShown());
    bridge().callStaticVoidWithFourInts(HOST, "showNativeAd", 10, 20, 300, 150);
    EXPECT_TRUE(methods.isNativeAdShown());
    EXPECT_TRUE(log().contains("native ad shown at x 10, y 20, 300 x 150"));
    bridge().callStaticVoid(HOST, "hideNativeAd");
    EXPECT_FALSE(methods.isNativeAdShown());
    bridge().callStaticVoid(HOST, "showInterstitialAd");
    EXPECT_TRUE(log().contains("interstitial ad shown"));
}

TEST_F(DesktopHostMethodsTest, TheNativeAdShowsAsALabelledPanelOverTheFrameWhileItIsShown) {
    DesktopHostMethods& methods = install({});
    director()->setOpenGLView(engine::GLView::create("test", engine::Size(960, 640)));
    runEmptyScene();
    FrameCapture capture;
    capture.setOverlay(methods.getNativeAdPlaceholder().getNode());
    // Design points map 1:1 onto the frame, bottom row first.
    const auto pixelAt = [&capture](int x, int y) {
        // Rows lie one after another, so in a frame 960 wide the pixel (110, 60) is at 60 * 960 +
        // 110 = 57710. The stored colours are premultiplied by alpha and are converted back before
        // they are compared with plain colours.
        const engine::FrameRenderer& frame = capture.lastFrame();
        return engine::render_detail::unpremultiply(
            frame.getPixels()[static_cast<size_t>(y) * frame.getWidth() + x]);
    };
    const engine::Color4B black(0, 0, 0, 255);

    // The first picture, taken before the ad is shown, proves that the panel colour found later
    // comes from the ad.
    ASSERT_TRUE(capture.draw());
    EXPECT_EQ(pixelAt(110, 60), black);
    bridge().callStaticVoidWithFourInts(HOST, "showNativeAd", 100, 50, 300, 200);
    ASSERT_TRUE(capture.draw());
    // The ad covers x 100 to 399 and y 50 to 249. The points (101, 51) and (398, 248) lie just
    // inside two opposite corners, while (99, 49) and (400, 250) lie just outside them.
    EXPECT_EQ(pixelAt(101, 51), NativeAdPlaceholder::BORDER_COLOR);
    EXPECT_EQ(pixelAt(398, 248), NativeAdPlaceholder::BORDER_COLOR);
    EXPECT_EQ(pixelAt(110, 60), NativeAdPlaceholder::PANEL_COLOR);
    EXPECT_EQ(pixelAt(99, 49), black);
    EXPECT_EQ(pixelAt(400, 250), black);
    // Counts near-white pixels in a band around the panel's centre (250, 150), well inside the
    // border. This shows that something light is written there, not what it says.
    int textPixels = 0;
    for (int y = 135; y < 165; ++y) {
        for (int x = 110; x < 390; ++x) {
            const engine::Color4B c = pixelAt(x, y);
            textPixels += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 100) << "the panel says what it stands for";

    bridge().callStaticVoid(HOST, "hideNativeAd");
    ASSERT_TRUE(capture.draw());
    EXPECT_EQ(pixelAt(110, 60), black);
    // The centre is checked too, so neither the panel nor its text may remain.
    EXPECT_EQ(pixelAt(250, 150), black);
}

TEST_F(DesktopHostMethodsTest, EachCapturePathIsANewFileInTheWritableFolder) {
    install({});
    const std::string first = bridge().callStaticString(HOST, "getCaptureImgPath");
    EXPECT_EQ(first, scratch_.file("data/capture-0001.jpg"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch_.file("data")));
    // A name already taken on disk (an earlier run's picture) is skipped.
    scratch_.write("data/capture-0003.jpg", "jpeg");
    // Nothing was written under the first name, yet the next call moves on to 0002: the number
    // advances with each call. The one after that finds 0003 on disk and gives 0004.
    EXPECT_EQ(bridge().callStaticString(HOST, "getCaptureImgPath"),
              scratch_.file("data/capture-0002.jpg"));
    EXPECT_EQ(bridge().callStaticString(HOST, "getCaptureImgPath"),
              scratch_.file("data/capture-0004.jpg"));
}

TEST_F(DesktopHostMethodsTest, ShareAndEmailLogWhatWouldBeSent) {
    install({});
    bridge().callStaticVoid(HOST, "share");
    EXPECT_TRUE(log().contains("share: would open the share sheet (no picture yet)"));
    bridge().callStaticVoidWithString(HOST, "flushCameraEnviroment", "/p/capture-0001.jpg");
    EXPECT_TRUE(log().contains("would add \"/p/capture-0001.jpg\" to the photo album"));
    bridge().callStaticVoid(HOST, "share");
    EXPECT_TRUE(log().contains("share: would share the picture \"/p/capture-0001.jpg\""));
    // The e-mail names the path it is given, whereas share has no argument and uses the picture
    // last passed to flushCameraEnviroment.
    bridge().callStaticVoidWithString(HOST, "sendEmail", "/p/capture-0002.jpg");
    EXPECT_TRUE(log().contains("sendEmail: would e-mail the picture \"/p/capture-0002.jpg\""));
}

TEST_F(DesktopHostMethodsTest, ExitGameAsksTheRunToEnd) {
    DesktopHostMethods& methods = install({});
    EXPECT_FALSE(methods.isExitRequested());
    bridge().callStaticVoid(HOST, "ExitGame");
    EXPECT_TRUE(methods.isExitRequested());
}

TEST_F(DesktopHostMethodsTest, AVideoPlaysForAMomentAndReportsFromAnotherThread) {
    DesktopHostMethods& methods = install({.videoFrames = 3});
    bridge().callStaticVoidWithString(HOST, "playVideo", "Video_Reward");
    EXPECT_TRUE(methods.isVideoPlaying());
    advance(2);
    EXPECT_TRUE(reports.empty());
    advance(1);
    EXPECT_FALSE(methods.isVideoPlaying());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, 0);
    EXPECT_EQ(reports[0].key, "Video_Reward");
    // The test's own thread is still running, so its id cannot have been reused for the reporting
    // thread and the comparison holds.
    EXPECT_NE(reports[0].thread, std::this_thread::get_id());
    advance(5);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DesktopHostMethodsTest, ASecondVideoWhileOnePlaysIsIgnored) {
    install({.videoFrames = 2});
    bridge().callStaticVoidWithString(HOST, "playVideo", "first");
    advance(1);
    bridge().callStaticVoidWithString(HOST, "playVideo", "second");
    // The first video ends after one more frame. A queued second one would also have ended within
    // these five, so a single report shows that it was dropped and not postponed.
    advance(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].key, "first");
}

TEST_F(DesktopHostMethodsTest, FailingAndMissingVideosReportFailure) {
    install({.videoFails = true, .videoFrames = 2});
    bridge().callStaticVoidWithString(HOST, "playVideo", "Video_Gift");
    advance(2);
    install({.noVideo = true, .videoFrames = 2});
    bridge().callStaticVoidWithString(HOST, "playVideo", "Video_Coin");
    advance(1);  // no video to play: the failure comes at the end of this frame
    // Both installs report into the same list, in the order the videos ended. A result of 1 means
    // failure, where a watched video gives 0.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].result, 1);
    EXPECT_EQ(reports[0].key, "Video_Gift");
    EXPECT_EQ(reports[1].result, 1);
    EXPECT_EQ(reports[1].key, "Video_Coin");
}

TEST_F(DesktopHostMethodsTest, WithoutTheGamesEntryPointTheResultIsLogged) {
    auto bridge = std::make_unique<engine::NativeJavaBridge>();
    // Built directly because install() would put the recorder in place of the null entry.
    DesktopHostMethods methods({.videoFrames = 1, .videoEntry = nullptr});
    methods.registerInto(*bridge);
    engine::JavaBridge::setInstance(bridge.get());
    // The expected problem is announced before the frame that logs it.
    expectLogProblem(
        "video \"Video_Reward\" ended with result 0, but the game defines no "
        "velunorWatchVideoComplete entry point");
    engine::JavaBridge::getInstance()->callStaticVoidWithString(HOST, "playVideo", "Video_Reward");
    methods.advanceFrame();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace velunor::host
