// libvelunor.so inside a real JVM, as the Android app runs it. This program starts the JVM and
// plays the rest of the app: the Java host class loads the library with System.loadLibrary, and
// the frames, which an app's view would drive, are stepped here through the library's own engine.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "App/GameApplication.h"
#include "Common/NotificationNames.h"
#include "SDK/VexoSDK.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Set by CMake: libjvm, the compiled host class, the folder holding libvelunor.so, the sources.
constexpr const char* JVM_LIBRARY = VELUNOR_JVM_LIBRARY;
constexpr const char* JAVA_CLASSES = VELUNOR_JAVA_CLASSES;
constexpr const char* LIBRARY_FOLDER = VELUNOR_LIBRARY_FOLDER;
constexpr const char* SOURCE_ROOT = VELUNOR_SOURCE_ROOT;
constexpr const char* HOST_CLASS = "org/velunor/AppActivity";
constexpr float FRAME = 1.0f / 60.0f;

// What one process saw when it started the JVM and loaded the library (a process has one JVM,
// and the library loads once).
struct LoadedLibrary {
    // SetUp skips the test while this is null, but fails it when the JVM runs and the host class
    // is still null.
    JNIEnv* env = nullptr;
    jclass host = nullptr;
    std::string unavailable;
    // Must be false, or applicationAfterLoad would not prove that loading the library created the
    // application.
    bool applicationBeforeLoad = false;
    engine::Application* applicationAfterLoad = nullptr;
    std::string designSizeBeforeLaunch;
    std::string scratchFolder;

    // The overload with an error code is used so that a folder that cannot be removed does not
    // throw out of a destructor.
    ~LoadedLibrary() {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    }
};

// Calls a static Java method without arguments that returns a String. Failure comes back as text,
// for example "<takeCalls failed>", so the caller's comparison fails with a readable message.
std::string callStaticString(JNIEnv* env, jclass host, const char* method) {
    jmethodID id = env->GetStaticMethodID(host, method, "()Ljava/lang/String;");
    auto text = id ? static_cast<jstring>(env->CallStaticObjectMethod(host, id)) : nullptr;
    // A method that is not found also leaves an exception pending. It has to be cleared here, as
    // most JNI calls are not allowed while one is pending.
    if (env->ExceptionCheck() || !text) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return std::string("<") + method + " failed>";
    }
    // JNI gives modified UTF-8, which equals plain UTF-8 for the accented and Chinese characters
    // used in these tests.
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    // This thread does not return to Java between calls, so local references would pile up if they
    // were not deleted.
    env->DeleteLocalRef(text);
    return result;
}

// Finds the JVM at run time, so the program still starts on a machine without one. On failure it
// returns null and puts the reason in unavailable, which ends up in the skip message.
JavaVM* createJvm(std::string& unavailable, JNIEnv** env) {
    using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
    // The handle is kept open, since the JVM runs from this library until the process ends.
    void* jvm = ::dlopen(JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    auto create = jvm ? reinterpret_cast<CreateJavaVm>(::dlsym(jvm, "JNI_CreateJavaVM")) : nullptr;
    if (!create) {
        unavailable = std::string("cannot load the JVM from ") + JVM_LIBRARY + ": " +
                      (jvm ? "no JNI_CreateJavaVM" : ::dlerror());
        return nullptr;
    }
    // Checked before the JVM is created: with env still null the tests are skipped, while a class
    // missing later would make them fail.
    if (!std::filesystem::exists(std::string(JAVA_CLASSES) + "/org/velunor/AppActivity.class")) {
        unavailable = std::string("the Java host class was not compiled into ") + JAVA_CLASSES;
        return nullptr;
    }
    // These strings own the characters that the options point to, so they must live until the JVM
    // has been created. -Xrs keeps the JVM from taking over some process signals, and -Xcheck:jni
    // makes it check the JNI calls.
    std::vector<std::string> texts = {std::string("-Djava.class.path=") + JAVA_CLASSES,
                                      std::string("-Djava.library.path=") + LIBRARY_FOLDER,
                                      "-Xrs",
                                      "-Xmx64m",
                                      "-XX:+UseSerialGC",
                                      "-XX:-UsePerfData",
                                      "-Xcheck:jni"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) {
        // Pointers are taken only once texts is complete; growing it afterwards could move the
        // strings and leave the options pointing at freed memory.
        options.push_back({text.data(), nullptr});
    }
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_6;
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    // An option the JVM does not know makes its creation fail instead of being passed over.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    // The environment it fills in is valid only on the calling thread, so the tests must run on
    // the thread that first asked for the library.
    if (create(&vm, reinterpret_cast<void**>(env), &arguments) != JNI_OK) {
        unavailable = "JNI_CreateJavaVM failed";
        return nullptr;
    }
    return vm;
}

// The first call does all the work inside the initialiser of the static; later calls return the
// same result, including a failure. The order matters: paths and store, then the JVM, then the
// host class that loads the library, then the view and the launch.
const LoadedLibrary& loadLibraryOnce() {
    static LoadedLibrary loaded = [] {
        LoadedLibrary result;
        // The game's content and a store of this process only, set before anything reads them.
        char folderTemplate[] = "/tmp/velunor-library-test-XXXXXX";
        // mkdtemp replaces the X characters in place, which is why the template is a writable
        // array and not a pointer to a literal.
        if (::mkdtemp(folderTemplate) == nullptr) {
            result.unavailable = "no scratch folder for the store";
            return result;
        }
        result.scratchFolder = folderTemplate;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(SOURCE_ROOT);
        files->setWritablePath(result.scratchFolder + "/writable");
        engine::KeyValueStore::getInstance()->setStorePath(files->getWritablePath() +
                                                           "KeyValueStore.json");
        engine::Application::setDeviceLanguageCode("en");

        if (!createJvm(result.unavailable, &result.env)) {
            return result;
        }
        result.applicationBeforeLoad = engine::Application::getInstance() != nullptr;
        // Loading the class runs its static initialiser: System.loadLibrary("velunor").
        jclass local = result.env->FindClass(HOST_CLASS);
        if (!local) {
            result.env->ExceptionDescribe();
            result.env->ExceptionClear();
            result.unavailable = "the host class or the library did not load";
            return result;
        }
        // FindClass gives a local reference; the global one keeps the class usable in every later
        // test.
        result.host = static_cast<jclass>(result.env->NewGlobalRef(local));
        result.env->DeleteLocalRef(local);
        result.applicationAfterLoad = engine::Application::getInstance();
        // Asked before the view below is created, so it records what the library answers without
        // one.
        result.designSizeBeforeLaunch =
            callStaticString(result.env, result.host, "designSizeFromHostThread");

        // What the app's view does once it exists, as the desktop host does it.
        if (engine::Application* application = result.applicationAfterLoad) {
            application->initGLContextAttrs();
            // 1280 by 720 is 16:9; the design size test counts on this shape for its height of
            // 640.
            engine::Director::getInstance()->setOpenGLView(
                engine::GLView::create("Velunor", engine::Size(1280.0f, 720.0f)));
            application->applicationDidFinishLaunching();
        }
        return result;
    }();
    return loaded;
}

class VelunorLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const LoadedLibrary& loaded = loadLibraryOnce();
        if (!loaded.env) {
            GTEST_SKIP() << "libvelunor.so not tested in a JVM: " << loaded.unavailable
                         << " (install openjdk-17-jdk-headless through scripts/setup.sh)";
        }
        ASSERT_NE(loaded.host, nullptr) << loaded.unavailable;
        ASSERT_NE(loaded.applicationAfterLoad, nullptr) << "the load created no application";
        env = loaded.env;
        host = loaded.host;
        // The result is dropped on purpose: calls made during the launch or by an earlier test
        // must not show up in this test's list.
        takeCalls();
    }
    // The capture is a member built before SetUp, so problems logged while the library loads count
    // against the first test that runs.
    void TearDown() override {
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    std::string takeCalls() { return callStaticString(env, host, "takeCalls"); }

    // The signature must take an int and a String, in that order, since exactly these two are
    // passed. The compiler cannot check them against the text of the signature.
    void callStaticVoid(const char* method, const char* signature, jint result, const char* key) {
        jmethodID id = env->GetStaticMethodID(host, method, signature);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(id, nullptr) << method;
        jstring text = env->NewStringUTF(key);
        env->CallStaticVoidMethod(host, id, result, text);
        env->DeleteLocalRef(text);
        ASSERT_FALSE(env->ExceptionCheck()) << method << " threw";
    }

    static void stepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->step(FRAME);
        }
    }

    JNIEnv* env = nullptr;
    jclass host = nullptr;
    engine::ScopedLogCapture capture;
};

TEST_F(VelunorLibraryTest, LoadingTheLibraryStartsTheGame) {
    const LoadedLibrary& loaded = loadLibraryOnce();
    EXPECT_FALSE(loaded.applicationBeforeLoad);
    // The cast succeeds only for the game's own application class, not for just any engine
    // application.
    EXPECT_NE(dynamic_cast<GameApplication*>(loaded.applicationAfterLoad), nullptr)
        << "JNI_OnLoad ran the game's factory";
    stepFrames(3);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr) << "the game's first scene runs";
    EXPECT_FALSE(scene->getChildren().empty());
}

TEST_F(VelunorLibraryTest, EachHostMethodIsReachedWithItsArgumentsAndItsAnswerComesBack) {
    VexoSDK* sdk = VexoSDK::getInstance();
    sdk->share("/data/shot.png");
    sdk->comment();
    EXPECT_FALSE(sdk->checkCanSaveImg()) << "the host's answer, not the default";
    EXPECT_EQ(sdk->getCaptureImgPath(), "/sdcard/Pictures/Velunor 服装 1.jpg");
    sdk->flushCapturePicture("/sdcard/Pictures/衣服.jpg");
    sdk->shareToEmail("/sdcard/Pictures/a b.jpg");
    sdk->showParentsMail();
    sdk->ExitGame();
    sdk->showAndordTestLog("day 3 é");
    sdk->showBannerAD();
    sdk->hideBannerAD();
    sdk->showPopAD();
    EXPECT_FALSE(sdk->HaveNativeAd()) << "the host's answer, not the default";
    // A negative number and the largest jint show that sign and full width survive the crossing.
    sdk->ShowNativeAdWithRect(-5, 40, 300, 2147483647);
    sdk->HideNativeAd();
    EXPECT_TRUE(sdk->canPlayVideo()) << "the host's answer, not the default";
    sdk->playVideo("Video_Reward");
    // The calls are listed in order, each closed by a semicolon, under the host's names:
    // flushCapturePicture arrives as flushCameraEnviroment. The path given to share does not reach
    // the host.
    EXPECT_EQ(takeCalls(),
              "share;comment;checkCanSaveImg;getCaptureImgPath;"
              "flushCameraEnviroment:/sdcard/Pictures/衣服.jpg;sendEmail:/sdcard/Pictures/a b.jpg;"
              "showParentsMail;ExitGame;showAndordTestLog:day 3 é;showBannerAD;hideBannerAD;"
              "showInterstitialAd;hasNaiveAd;showNativeAd:-5,40,300,2147483647;hideNativeAd;"
              "hasVideoAd;playVideo:Video_Reward;");
}

TEST_F(VelunorLibraryTest, AVideoReportedFromAJavaThreadArrivesAsANotificationOnTheNextFrame) {
    // Runs whatever an earlier test left waiting before the observer is added.
    stepFrames(1);
    engine::RefPtr<engine::Node> listener = engine::Node::create();
    std::vector<std::string> keys;
    engine::NotificationCenter::getInstance()->addObserver(
        listener.get(),
        [&keys](engine::Ref* payload) {
            // A payload that is missing or of another type is recorded as "<no key>", so it cannot
            // be mistaken for an empty key.
            const engine::String* key = engine::valueCast<engine::String>(payload);
            keys.push_back(key ? key->getValue() : "<no key>");
        },
        NOTIFY_FINISH_WATCH_VIDEO);

    // Result 0 reports a watched video. The Java thread must have reported by the time this
    // returns, or the next frame could not deliver the key.
    callStaticVoid("reportVideoFromHostThread", "(ILjava/lang/String;)V", 0, "Video_Reward");
    EXPECT_TRUE(keys.empty()) << "nothing happens on the host's thread";
    stepFrames(1);
    EXPECT_EQ(keys, std::vector<std::string>{"Video_Reward"});
    // A second frame shows that the report is delivered once and not repeated.
    stepFrames(1);
    EXPECT_EQ(keys.size(), 1u);
    // The callback refers to the local keys, so it must be gone before the test returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(listener.get());
}

TEST_F(VelunorLibraryTest, TheDesignSizeIsAnsweredOnAThreadOfTheHost) {
    EXPECT_EQ(loadLibraryOnce().designSizeBeforeLaunch, "2:0.0x0.0") << "no view yet";
    const engine::Size design =
        engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    EXPECT_EQ(design.height, 640.0f) << "a 16:9 view";
    const std::string answer = callStaticString(env, host, "designSizeFromHostThread");
    float width = 0.0f;
    float height = 0.0f;
    // Two means that the leading "2:" matched and both numbers were read; any other answer stops
    // the test here.
    ASSERT_EQ(std::sscanf(answer.c_str(), "2:%fx%f", &width, &height), 2) << answer;
    EXPECT_FLOAT_EQ(width, design.width);
    EXPECT_FLOAT_EQ(height, design.height);
}

}  // namespace
