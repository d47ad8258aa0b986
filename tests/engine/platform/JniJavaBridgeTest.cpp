// The JNI bridge against a real JVM, started here through the invocation API: each call shape,
// text both ways, defaults for what is missing, and native methods of a library Java loads.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/jni/JniJavaBridge.h"

namespace engine {
namespace {

// Set by CMake: where libjvm, the compiled host class and the probe library are.
constexpr const char* JVM_LIBRARY = VELUNOR_JVM_LIBRARY;
constexpr const char* JAVA_CLASSES = VELUNOR_JAVA_CLASSES;
constexpr const char* PROBE_LIBRARY = VELUNOR_JNI_PROBE_LIBRARY;
constexpr const char* HOST = "org/velunor/test/BridgeHost";

// One JVM per process (a process cannot start a second one); null with the reason when the JDK
// cannot be used here.
JavaVM* startJvm(std::string& unavailable) {
    // These statics keep the outcome of the first attempt, so after a failed start later tests
    // skip with the same reason instead of trying again.
    static JavaVM* vm = nullptr;
    static std::string reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
        void* library = ::dlopen(JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        auto create = library ? reinterpret_cast<CreateJavaVm>(::dlsym(library, "JNI_CreateJavaVM"))
                              : nullptr;
        if (!create) {
            reason = std::string("cannot load the JVM from ") + JVM_LIBRARY + ": " +
                     (library ? "no JNI_CreateJavaVM" : ::dlerror());
        } else if (!std::filesystem::exists(std::string(JAVA_CLASSES) +
                                            "/org/velunor/test/BridgeHost.class")) {
            reason = std::string("the Java host class was not compiled into ") + JAVA_CLASSES;
        } else {
            std::string classPath = std::string("-Djava.class.path=") + JAVA_CLASSES;
            // Option -Xcheck:jni makes the JVM check how JNI functions are used, and -Xrs makes it
            // handle fewer operating system signals itself.
            std::vector<std::string> texts = {classPath,          "-Xrs",
                                              "-Xmx64m",          "-XX:+UseSerialGC",
                                              "-XX:-UsePerfData", "-Xcheck:jni"};
            std::vector<JavaVMOption> options;
            // Each JavaVMOption points into a string in texts, so texts must be complete before
            // this loop and stay alive until create returns. Adding to it afterwards could move
            // the strings and leave the pointers dangling.
            for (std::string& text : texts) {
                options.push_back({text.data(), nullptr});
            }
            JavaVMInitArgs arguments{};
            arguments.version = JNI_VERSION_1_6;
            arguments.nOptions = static_cast<jint>(options.size());
            arguments.options = options.data();
            // With JNI_FALSE an option the JVM does not know makes the start fail, so a mistyped
            // option shows up as a reason to skip instead of being ignored.
            arguments.ignoreUnrecognized = JNI_FALSE;
            JNIEnv* env = nullptr;
            if (create(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
                vm = nullptr;
                reason = "JNI_CreateJavaVM failed";
            }
        }
    }
    unavailable = reason;
    return vm;
}

// Gives each test a new bridge over the one shared JVM. Without a JVM, SetUp skips the test body
// but gtest still runs TearDown, so TearDown must not touch bridge, which is null then. A test
// that provokes warnings has to check them and clear capture before it ends.
class JniJavaBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string unavailable;
        JavaVM* vm = startJvm(unavailable);
        if (!vm) {
            GTEST_SKIP() << "JNI bridge not tested: " << unavailable
                         << " (install openjdk-17-jdk-headless through scripts/setup.sh)";
        }
        bridge = std::make_unique<JniJavaBridge>(vm);
        // The host's record lives in the shared JVM, so it is emptied here; calls left over from
        // an earlier test would otherwise appear in this test's record.
        bridge->callStaticString(HOST, "takeCalls");
    }
    void TearDown() override {
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    // The default "unreachable" tells a call that failed from a record that is really empty, which
    // matters where a test expects "".
    std::string takeCalls() { return bridge->callStaticString(HOST, "takeCalls", "unreachable"); }

    std::unique_ptr<JniJavaBridge> bridge;
    ScopedLogCapture capture;
};

TEST_F(JniJavaBridgeTest, EachCallShapeReachesTheJavaHost) {
    bridge->callStaticVoid(HOST, "ping");
    // The defaults here and below are the opposite of the expected answers, so a bridge that
    // merely returned its default would fail.
    EXPECT_TRUE(bridge->callStaticBoolean(HOST, "isReady", false));
    EXPECT_FALSE(bridge->callStaticBoolean(HOST, "isBusy", true));
    EXPECT_EQ(bridge->callStaticString(HOST, "capturePath", "fallback"),
              "/sdcard/Pictures/Velunor shot é 👗.png");
    bridge->callStaticVoidWithString(HOST, "keep", "Video_Reward");
    EXPECT_EQ(bridge->callStaticString(HOST, "kept"), "Video_Reward");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    bridge->callStaticVoidWithFourInts(HOST, "showRect", -12, 34, 2147483647, -2147483647 - 1);
    EXPECT_EQ(bridge->callStaticMethod(HOST, "isReady", "()Z"), JavaValue{true});
    // The second isReady comes from callStaticMethod. The expected record has no entry for isBusy,
    // capturePath or kept.
    EXPECT_EQ(takeCalls(), "ping;isReady;keep;showRect:-12,34,2147483647,-2147483648;isReady;");
}

TEST_F(JniJavaBridgeTest, TextCrossesAsUtf8InBothDirections) {
    struct Case {
        std::string utf8;
        const char* javaCodePoints;
    };
    // The dress is U+1F457, two UTF-16 units in Java but four bytes in UTF-8. JNI's own modified
    // UTF-8 encodes such characters and the zero byte differently, so both cases catch a bridge
    // that passes that form through. The explicit length 3 keeps the text after the zero byte.
    const Case cases[] = {
        {"", ""},       {"plain", "70 6c 61 69 6e"},         {"é服", "e9 670d"},
        {"👗", "1f457"}, {std::string("a\0b", 3), "61 0 62"}, {"bad\xff", "62 61 64 fffd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        bridge->callStaticVoidWithString(HOST, "keep", c.utf8);
        EXPECT_EQ(bridge->callStaticString(HOST, "keptCodePoints"), c.javaCodePoints);
        const std::string back = bridge->callStaticString(HOST, "kept", "fallback");
        // The byte ff is not valid UTF-8, so Java receives U+FFFD and the text returns as that
        // character's three bytes, ef bf bd. The other cases come back unchanged.
        EXPECT_EQ(back, c.utf8 == "bad\xff" ? std::string("bad\xef\xbf\xbd") : c.utf8);
    }
}

// A call that succeeds never yields the default, even when Java returns null; "fallback" would
// mean that the call itself failed.
TEST_F(JniJavaBridgeTest, ANullOrEmptyJavaStringArrivesAsEmptyText) {
    EXPECT_EQ(bridge->callStaticString(HOST, "nothing", "fallback"), "");
    EXPECT_EQ(bridge->callStaticString(HOST, "empty", "fallback"), "");
}

TEST_F(JniJavaBridgeTest, WhatCannotBeFoundDoesNothingAndGivesTheDefaultAfterOneLine) {
    struct Missing {
        const char* className;
        const char* methodName;
        const char* why;
    };
    const Missing missing[] = {
        {"org/velunor/test/NoSuchHost", "isReady", "no such class"},
        {HOST, "noSuchMethod", "no such method"},
        {HOST, "ping", "another signature"},
        {HOST, "instancePing", "not static"},
    };
    // One round makes 4 x 2 calls in the inner loop and 2 after it, each a different mix of class,
    // method and signature. The second round repeats those 10 without adding a warning, so 20
    // calls leave 10 lines.
    for (int round = 0; round < 2; ++round) {
        for (const Missing& m : missing) {
            EXPECT_TRUE(bridge->callStaticBoolean(m.className, m.methodName, true)) << m.why;
            EXPECT_EQ(bridge->callStaticString(m.className, m.methodName, "kept"), "kept") << m.why;
        }
        bridge->callStaticVoid(HOST, "instancePing");
        bridge->callStaticVoidWithFourInts(HOST, "showRect2", 1, 2, 3, 4);
    }
    EXPECT_EQ(capture.count("not found", LogLevel::Warning), 10u) << "one line per method";
    EXPECT_EQ(capture.problemCount(), 10u);
    EXPECT_EQ(takeCalls(), "") << "nothing reached the host";
    capture.clear();
}

TEST_F(JniJavaBridgeTest, AHostMethodThatThrowsGivesTheDefaultAndTheJvmGoesOn) {
    bridge->callStaticVoid(HOST, "fail");
    EXPECT_TRUE(bridge->callStaticBoolean(HOST, "failWithAnswer", true));
    EXPECT_EQ(
        capture.count("threw java.lang.IllegalStateException: no ad network", LogLevel::Warning),
        2u);
    // A Java exception left pending would spoil the next JNI call, so a ping that arrives shows
    // that the bridge cleared it.
    bridge->callStaticVoid(HOST, "ping");
    EXPECT_EQ(takeCalls(), "ping;");
    capture.clear();
}

// A JNIEnv belongs to one thread, and this new thread has none until it is attached to the JVM.
// The join comes before answer is read, so the two threads never use it at once.
TEST_F(JniJavaBridgeTest, AThreadOfItsOwnIsAttachedForItsCalls) {
    std::string answer;
    std::thread caller([&] {
        bridge->callStaticVoid(HOST, "ping");
        answer = bridge->callStaticString(HOST, "capturePath");
    });
    caller.join();
    EXPECT_EQ(answer, "/sdcard/Pictures/Velunor shot é 👗.png");
    EXPECT_EQ(takeCalls(), "ping;");
}

TEST_F(JniJavaBridgeTest, ALibraryLoadedByJavaRunsItsEntryPointAndAnswersByJniName) {
    // Java has to load the library itself, because the JVM calls JNI_OnLoad during System.load and
    // a plain dlopen would not.
    bridge->callStaticVoidWithString(HOST, "loadLibrary", PROBE_LIBRARY);
    EXPECT_EQ(takeCalls(), "factory ran inside a JVM;")
        << "JNI_OnLoad installs the bridge and runs the registered factory";

    bridge->callStaticVoidWithString(HOST, "askLibraryToEcho", "é👗");
    EXPECT_EQ(bridge->callStaticString(HOST, "kept"), "echo:é👗");
    // The leading 2 matches the length of the array from sizeFromLibrary, and the two floats
    // follow as Java prints them.
    EXPECT_EQ(bridge->callStaticString(HOST, "askLibraryForSize"), "2:1137.7778x640.0");
}

}  // namespace
}  // namespace engine
