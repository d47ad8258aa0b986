// The Java bridge's call shapes over the table of native stand-ins, its defaults and reports,
// the load-time entry point, and the UTF-8 / UTF-16 conversion that JNI calls rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/platform/NativeJavaBridge.h"
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

// The class name is written with slashes, the form JNI uses.
constexpr const char* HOST = "org/velunor/AppActivity";

// Counts engine asserts instead of failing; afterwards asserts fail the test again.
class ScopedAssertCount {
  public:
    // The handler holds a pointer to this object, so the destructor has to install another one; an
    // assert after that would otherwise write to a counter that no longer exists.
    ScopedAssertCount() {
        setAssertHandler([this](const AssertInfo&) { ++count; });
    }
    ~ScopedAssertCount() {
        setAssertHandler([](const AssertInfo& info) {
            // The failure is reported at the place of the engine assert rather than at this line.
            ADD_FAILURE_AT(info.location.file_name(), static_cast<int>(info.location.line()))
                << "engine assert: " << std::string(info.message);
        });
    }
    int count = 0;
};

class NativeJavaBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override { JavaBridge::setInstance(&bridge); }
    void TearDown() override {
        // The bridge is a member of the fixture, so it is uninstalled here, before it is destroyed
        // and the shared pointer would dangle.
        JavaBridge::setInstance(nullptr);
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    NativeJavaBridge bridge;
    ScopedLogCapture capture;
};

// Five handlers cover the five supported signatures. Each is called through the shared JavaBridge
// interface, the way engine code would reach it, while the records are read from the native bridge
// itself.
TEST_F(NativeJavaBridgeTest, EachCallShapeReachesItsRegisteredMethod) {
    std::vector<std::string> heard;
    bridge.registerMethod(HOST, "hideBannerAD", "()V", [&](auto) {
        heard.push_back("hide");
        return JavaValue{};
    });
    bridge.registerMethod(HOST, "hasVideoAd", "()Z", [](auto) { return JavaValue{true}; });
    bridge.registerMethod(HOST, "getCaptureImgPath", "()Ljava/lang/String;",
                          [](auto) { return JavaValue{std::string("/pictures/shot é.png")}; });
    bridge.registerMethod(HOST, "playVideo", "(Ljava/lang/String;)V", [&](auto arguments) {
        heard.push_back(std::get<std::string>(arguments[0]));
        return JavaValue{};
    });
    bridge.registerMethod(HOST, "showNativeAd", "(IIII)V", [&](auto arguments) {
        std::string rect;
        // Each number is followed by a blank, hence the trailing one in the expected "-10 20 300
        // 40 ".
        for (const JavaValue& value : arguments) {
            rect += std::to_string(std::get<int32_t>(value)) + " ";
        }
        heard.push_back(rect);
        return JavaValue{};
    });

    JavaBridge* host = JavaBridge::getInstance();
    host->callStaticVoid(HOST, "hideBannerAD");
    EXPECT_TRUE(host->callStaticBoolean(HOST, "hasVideoAd", false));
    EXPECT_EQ(host->callStaticString(HOST, "getCaptureImgPath", "fallback"),
              "/pictures/shot é.png");
    host->callStaticVoidWithString(HOST, "playVideo", "Video_Reward");
    host->callStaticVoidWithFourInts(HOST, "showNativeAd", -10, 20, 300, 40);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide", "Video_Reward", "-10 20 300 40 "}));

    // Calls are recorded in the order they were made, so index 3 is playVideo, the fourth of the
    // five.
    ASSERT_EQ(bridge.calls().size(), 5u);
    EXPECT_EQ(bridge.calls()[3].methodName, "playVideo");
    EXPECT_EQ(bridge.calls()[3].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(bridge.calls()[3].arguments, (std::vector<JavaValue>{std::string("Video_Reward")}));
    EXPECT_TRUE(bridge.calls()[3].found);
}

TEST_F(NativeJavaBridgeTest, TheGenericCallTakesTheSignatureText) {
    bridge.registerMethod(HOST, "checkCanSaveImg", "()Z", [](auto) { return JavaValue{false}; });
    EXPECT_EQ(bridge.callStaticMethod(HOST, "checkCanSaveImg", "()Z"), JavaValue{false});
    const std::vector<JavaValue> rect = {1, 2, 3, 4};
    // A method that is not registered gives no value at all, which keeps it apart from one that
    // returned false. The typed calls turn this into their default.
    EXPECT_EQ(bridge.callStaticMethod(HOST, "showNativeAd", "(IIII)V", rect), std::nullopt);
    capture.clear();
}

TEST_F(NativeJavaBridgeTest, AMissingMethodDoesNothingAndGivesTheDefaultAfterOneLine) {
    bridge.registerMethod(HOST, "hasNaiveAd", "()Z", [](auto) { return JavaValue{false}; });
    for (int call = 0; call < 3; ++call) {
        EXPECT_FALSE(bridge.callStaticBoolean(HOST, "hasVideoAd", false));
        // hasNaiveAd is registered, but for another class, so this call misses and returns its
        // default of true rather than the handler's false.
        EXPECT_TRUE(bridge.callStaticBoolean("org/other/Activity", "hasNaiveAd", true));
        EXPECT_EQ(bridge.callStaticString(HOST, "getCaptureImgPath", ""), "");
        EXPECT_EQ(bridge.callStaticString(HOST, "hasNaiveAd", "kept"), "kept")
            << "the same name with another signature is another method";
        bridge.callStaticVoidWithString(HOST, "playVideo", "key");
    }
    // Three rounds of five calls make 15 records but only 5 warnings: a miss is reported once for
    // each combination of class, method and signature, while every call is still recorded.
    EXPECT_EQ(capture.count("not found", LogLevel::Warning), 5u);
    EXPECT_EQ(capture.problemCount(), 5u);
    EXPECT_TRUE(capture.contains("host method org/velunor/AppActivity.hasVideoAd()Z not found"));
    EXPECT_EQ(bridge.calls().size(), 15u);
    EXPECT_FALSE(bridge.calls()[0].found);
    capture.clear();
}

TEST_F(NativeJavaBridgeTest, WithoutAHostBridgeEveryCallGivesItsDefault) {
    // Clearing the instance does not leave callers with a null pointer: getInstance then supplies
    // a bridge that answers with the defaults. The three calls below miss three different methods,
    // hence three lines.
    JavaBridge::setInstance(nullptr);
    JavaBridge* fallback = JavaBridge::getInstance();
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback, &bridge);
    EXPECT_TRUE(fallback->callStaticBoolean(HOST, "hasNaiveAd", true));
    EXPECT_FALSE(fallback->callStaticBoolean(HOST, "hasVideoAd", false));
    EXPECT_EQ(fallback->callStaticString(HOST, "getCaptureImgPath"), "");
    EXPECT_EQ(capture.count("not found"), 3u);
    capture.clear();
}

TEST_F(NativeJavaBridgeTest, AMethodCanBeReplacedAndRemoved) {
    bridge.registerMethod(HOST, "hasVideoAd", "()Z", [](auto) { return JavaValue{false}; });
    bridge.registerMethod(HOST, "hasVideoAd", "()Z", [](auto) { return JavaValue{true}; });
    EXPECT_TRUE(bridge.hasMethod(HOST, "hasVideoAd", "()Z"));
    // The default is false, so true can come only from the second handler, which took the place of
    // the first.
    EXPECT_TRUE(bridge.callStaticBoolean(HOST, "hasVideoAd", false));
    bridge.unregisterMethod(HOST, "hasVideoAd", "()Z");
    EXPECT_FALSE(bridge.hasMethod(HOST, "hasVideoAd", "()Z"));
    EXPECT_FALSE(bridge.callStaticBoolean(HOST, "hasVideoAd", false));
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
    capture.clear();
}

// The table entry is erased while its handler is still running, so the call must not depend on
// that entry once the handler has been entered.
TEST_F(NativeJavaBridgeTest, AHandlerMayRemoveItselfWhileItRuns) {
    bridge.registerMethod(HOST, "ExitGame", "()V", [this](auto) {
        bridge.unregisterMethod(HOST, "ExitGame", "()V");
        return JavaValue{};
    });
    bridge.callStaticVoid(HOST, "ExitGame");
    EXPECT_FALSE(bridge.hasMethod(HOST, "ExitGame", "()V"));
}

// The four asserts come from an unsupported signature in a call, an int passed for a string, an
// unsupported signature in a registration, and an int returned where a boolean is declared. Only
// the last is found out after the call was made, so it is the only one recorded.
TEST_F(NativeJavaBridgeTest, SignaturesAndArgumentsThatDoNotFitAreProgrammerErrors) {
    ScopedAssertCount asserts;
    EXPECT_EQ(bridge.callStaticMethod(HOST, "share", "(I)V"), std::nullopt);
    const std::vector<JavaValue> oneInt = {7};
    EXPECT_EQ(bridge.callStaticMethod(HOST, "playVideo", "(Ljava/lang/String;)V", oneInt),
              std::nullopt);
    bridge.registerMethod(HOST, "share", "(J)V", [](auto) { return JavaValue{}; });
    bridge.registerMethod(HOST, "hasVideoAd", "()Z", [](auto) { return JavaValue{1}; });
    EXPECT_TRUE(bridge.callStaticBoolean(HOST, "hasVideoAd", true)) << "a wrong result is dropped";
    EXPECT_EQ(asserts.count, 4);
    EXPECT_EQ(bridge.calls().size(), 1u) << "calls that do not fit never reach the host";
}

TEST(JavaSignature, TextsParseToTheFiveShapesAndBack) {
    for (const char* text :
         {"()V", "()Z", "()Ljava/lang/String;", "(Ljava/lang/String;)V", "(IIII)V"}) {
        const std::optional<JavaSignature> parsed = parseJavaSignature(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(javaSignatureText(*parsed), text);
    }
    // The whole text has to match one of the five shapes: a trailing blank or three ints instead
    // of four is enough to fail.
    for (const char* text : {"", "()I", "(Ljava/lang/String;)Z", "()V ", "(III)V"}) {
        EXPECT_FALSE(parseJavaSignature(text).has_value()) << text;
    }
}

int factoryCalls = 0;
// The pointer starts out non-null, so the null seen later must have been written by the factory.
// It is only compared, never dereferenced.
void* factoryVm = reinterpret_cast<void*>(1);

void countingFactory(const HostEnvironment& host) {
    ++factoryCalls;
    factoryVm = host.javaVm;
}

TEST(LibraryEntry, TheEntryPointRunsTheRegisteredFactory) {
    ScopedLogCapture capture;
    const ApplicationFactory previous = getApplicationFactory();
    // Another test or start-up unit may have registered a factory, so it is cleared to reach the
    // failure path, then put back at the end.
    setApplicationFactory(nullptr);
    EXPECT_EQ(velunorLibraryLoaded(nullptr), 0);
    EXPECT_EQ(capture.count("no application factory", LogLevel::Error), 1u);

    { const ApplicationFactoryRegistration registration{&countingFactory}; }
    // The registration object is already gone here, so its factory stays in place beyond the
    // object's lifetime.
    EXPECT_EQ(getApplicationFactory(), &countingFactory);
    EXPECT_EQ(velunorLibraryLoaded(nullptr), 1);
    EXPECT_EQ(factoryCalls, 1);
    EXPECT_EQ(factoryVm, nullptr) << "the desktop host has no JVM";
    setApplicationFactory(previous);
}

TEST(Utf16, TextRoundTripsThroughUtf16) {
    const std::vector<std::string> texts = {
        "", "plain", "é ü ß", "服装店", "👗 and 🧵", std::string("nul\0inside", 10), "\x7f"};
    for (const std::string& text : texts) {
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    }
    // The first character fits in one unit. The second, U+1F457, needs a surrogate pair: less
    // 0x10000 it is 0xF457, whose upper ten bits 0x3D give 0xD83D and whose lower ten bits 0x57
    // give 0xDC57.
    EXPECT_EQ(utf8ToUtf16("é👗"), (std::u16string{0x00E9, 0xD83D, 0xDC57}));
}

// The number of replacement characters matters as well as their presence. A valid sequence cut
// short gives one for all its bytes, so E6 9C becomes a single U+FFFD. Bytes that could never form
// a character give one each: C0 AF gives two and F4 90 80 80 gives four.
TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The first literal is split because a hex escape takes every hex digit that follows, so
    // "\xffb" would be read as one escape.
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},
        {"\xc3", u"\uFFFD"},  // cut off at the end
        {"\xe6\x9c"
         "x",
         u"\uFFFDx"},                                       // cut off before another character
        {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\x80", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}),
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace engine
