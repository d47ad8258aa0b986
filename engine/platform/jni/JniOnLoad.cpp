// JNI_OnLoad: the JVM calls it when it loads the library; it installs the JNI bridge and runs the
// load-time entry point. A shared library links engine_platform_jni whole so that this is in it
// (libvelunor.so: docs/host-bridge.md).
#include <jni.h>

#include "engine/platform/LibraryEntry.h"
#include "engine/platform/jni/JniJavaBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Never destroyed: host calls may come until the process ends.
    static auto* bridge = new engine::JniJavaBridge(vm);
    engine::JavaBridge::setInstance(bridge);
    velunorLibraryLoaded(vm);
    return JNI_VERSION_1_6;
}
