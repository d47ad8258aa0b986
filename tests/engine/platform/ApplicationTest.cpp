// The application base class: the shared instance, the defaults, the device language, and the
// load-time entry point creating the game's application the way a game registers it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace engine {
namespace {

// Each overridden callback appends one word to heard, so a test can check which callbacks ran and
// in what order.
class RecordingApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        heard.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }
    void initGLContextAttrs() override {
        heard.push_back("attributes");
        // Designated initializers leave the attributes not named here at their defaults. The
        // setting is static, so it outlasts this object until the fixture's TearDown puts the
        // defaults back.
        GLView::setGLContextAttrs({.depthBits = 16, .stencilBits = 0});
    }

    std::vector<std::string> heard;
};

// The language code, the director and the GL attributes are shared by the whole process, so
// TearDown resets them after each test. A language code left over from one test would otherwise
// override the system locale in the next.
class ApplicationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Application::setDeviceLanguageCode("");
        Director::getInstance()->reset();
        GLView::setGLContextAttrs({});
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }
    ScopedLogCapture capture;
};

TEST_F(ApplicationTest, TheSharedInstanceIsClearedOnlyByItsOwnDestructor) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto first = std::make_unique<RecordingApplication>();
    EXPECT_EQ(Application::getInstance(), first.get());
    auto second = std::make_unique<RecordingApplication>();
    EXPECT_EQ(Application::getInstance(), second.get());
    // Destroying the older application is the telling step: a destructor that cleared the shared
    // pointer without comparing it to itself would leave null here while the second application is
    // still alive.
    first.reset();
    EXPECT_EQ(Application::getInstance(), second.get()) << "the old one leaves the new in place";
    second.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
}

// The test plays the host and calls the callbacks by hand in start-up order, with the GL
// attributes before the launch.
TEST_F(ApplicationTest, TheHostDrivesTheLifeCycleAndTheDefaultsReachTheEngine) {
    RecordingApplication app;
    app.initGLContextAttrs();
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(app.heard,
              (std::vector<std::string>{"attributes", "launch", "background", "foreground"}));

    app.setAnimationInterval(1.0f / 30.0f);
    // The interval is read back from the director, which shows that the application passes it on.
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationInterval(), 1.0f / 30.0f);
    EXPECT_EQ(app.getTargetPlatform(), Platform::Linux);
    EXPECT_EQ(app.getVersion(), "");
    EXPECT_FALSE(app.openURL("https://example.org/rate"));
    // The refused URL is logged, but not as a warning or error, since TearDown accepts none and
    // this test never clears the capture.
    EXPECT_TRUE(capture.contains("openURL \"https://example.org/rate\""));
    // Nothing is checked after this call; it shows only that the default handler runs without
    // logging a problem.
    app.applicationScreenSizeChanged(1280, 720);
}

TEST_F(ApplicationTest, TheDeviceLanguageCanBeSetAndDecidesTheLanguage) {
    struct Case {
        const char* code;
        LanguageType type;
        const char* languageCode;
    };
    // Only the part before the region, encoding or modifier counts, in either letter case:
    // "zh_CN.UTF-8" and "ZH" both give "zh". A language without its own enumerator, such as
    // "sv_SE", has type Other but still reports its code "sv".
    const Case cases[] = {
        {"zh_CN.UTF-8", LanguageType::Chinese, "zh"}, {"zh-Hant", LanguageType::Chinese, "zh"},
        {"ZH", LanguageType::Chinese, "zh"},          {"en_GB", LanguageType::English, "en"},
        {"fr_FR@euro", LanguageType::French, "fr"},   {"ja", LanguageType::Japanese, "ja"},
        {"sv_SE", LanguageType::Other, "sv"},
    };
    RecordingApplication app;
    for (const Case& c : cases) {
        Application::setDeviceLanguageCode(c.code);
        EXPECT_EQ(app.getCurrentLanguage(), c.type) << c.code;
        EXPECT_EQ(app.getCurrentLanguageCode(), c.languageCode) << c.code;
    }
}

TEST_F(ApplicationTest, WithoutASetLanguageTheSystemLocaleDecides) {
    struct Variables {
        const char* all;
        const char* messages;
        const char* lang;
        LanguageType expected;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. The "C.UTF-8" row shows that the C locale counts
    // as English and does not fall through to the Chinese LANG.
    const Variables cases[] = {
        {"", "", "zh_TW.UTF-8", LanguageType::Chinese},
        {"de_DE.UTF-8", "", "zh_TW.UTF-8", LanguageType::German},
        {"", "ko_KR", "zh_TW.UTF-8", LanguageType::Korean},
        {"C.UTF-8", "", "zh_TW.UTF-8", LanguageType::English},
        {"", "", "", LanguageType::English},
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool wasSet[3];
    // The environment belongs to the whole process, so it is saved before the first setenv. wasSet
    // is needed because the saved text alone cannot tell an unset variable from one set to
    // nothing, and the former has to be unset again.
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        wasSet[i] = value != nullptr;
        saved[i] = value ? value : "";
    }
    RecordingApplication app;
    for (const Variables& c : cases) {
        ::setenv("LC_ALL", c.all, 1);
        ::setenv("LC_MESSAGES", c.messages, 1);
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(app.getCurrentLanguage(), c.expected)
            << c.all << "|" << c.messages << "|" << c.lang;
    }
    Application::setDeviceLanguageCode("zh");
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::Chinese) << "a set code wins over the system";
    // This restore is reached even after a failed check, because EXPECT carries on where ASSERT
    // would return early.
    for (int i = 0; i < 3; ++i) {
        if (wasSet[i]) {
            ::setenv(names[i], saved[i].c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

// What a game's start-up unit does: a holder that owns the application, filled by the factory.
std::unique_ptr<Application> gameHolder;
int gameFactoryRuns = 0;

void createGameApplication(const HostEnvironment&) {
    ++gameFactoryRuns;
    // The new application is built before the assignment destroys the old one, so for a moment
    // both exist. The old destructor then runs while the shared instance already points to the new
    // one.
    gameHolder = std::make_unique<RecordingApplication>();
}

TEST_F(ApplicationTest, TheEntryPointCreatesTheGameApplicationAndReplacesAnOldOne) {
    // The factory is kept and put back by hand at the end, since it is shared with other tests.
    const ApplicationFactory previous = getApplicationFactory();
    const ApplicationFactoryRegistration registration{&createGameApplication};
    ASSERT_EQ(velunorLibraryLoaded(nullptr), 1);
    Application* first = Application::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, gameHolder.get());
    // This second load destroys the application that first points to, so first must not be used
    // from here on.
    ASSERT_EQ(velunorLibraryLoaded(nullptr), 1);
    EXPECT_EQ(gameFactoryRuns, 2);
    EXPECT_EQ(Application::getInstance(), gameHolder.get())
        << "the replaced application's destructor left the new one in place";
    // The holder outlives the test. Left filled, it would keep an application registered, and a
    // later test that expects no shared instance at its start would fail.
    gameHolder.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
    setApplicationFactory(previous);
}

}  // namespace
}  // namespace engine
