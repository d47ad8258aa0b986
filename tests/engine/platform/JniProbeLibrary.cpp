// A shared library that the JNI test's JVM loads with System.load, as Android loads the game: the
// engine's JNI_OnLoad runs the registered factory, and native methods are found by JNI name.
#include <array>
#include <string>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/platform/jni/JniExport.h"

namespace {

void createProbeApplication(const engine::HostEnvironment& host) {
    // Reaches Java through the bridge that JNI_OnLoad installed before calling the factory.
    engine::JavaBridge::getInstance()->callStaticVoidWithString(
        "org/velunor/test/BridgeHost", "record",
        host.javaVm ? "factory ran inside a JVM" : "factory ran without a JVM");
}

const engine::ApplicationFactoryRegistration registration{&createProbeApplication};

}  // namespace

VELUNOR_JNI_METHOD(jstring, org_velunor_test_BridgeHost, echoThroughLibrary)
(JNIEnv* env, jclass, jstring text) {
    return engine::jni::newString(env, "echo:" + engine::jni::toUtf8(env, text));
}

VELUNOR_JNI_METHOD(jfloatArray, org_velunor_test_BridgeHost, sizeFromLibrary)(JNIEnv* env, jclass) {
    const std::array<float, 2> size = {1137.7778f, 640.0f};
    return engine::jni::newFloatArray(env, size);
}
