// Native entry points the Java host calls back into the library, and the conversions they need.
#pragma once

#include <jni.h>

#include <span>
#include <string>
#include <string_view>

// Defines a native method of a Java class under its JNI name. `classPath` is the class's full
// name with '_' for '.' (and "_1" for a '_' inside a name), for example:
//
//   VELUNOR_JNI_METHOD(void, org_velunor_AppActivity, watchVideoComplete)
//   (JNIEnv* env, jclass, jint result, jstring key) {
//       onVideoComplete(result, engine::jni::toUtf8(env, key));
//   }
//
// The Java side declares `static native void watchVideoComplete(int result, String key);`.
// Keep the body a call to a plain C++ function: the desktop host, which has no JVM, calls that.
#define VELUNOR_JNI_METHOD(returnType, classPath, methodName) \
    extern "C" JNIEXPORT returnType JNICALL Java_##classPath##_##methodName

namespace engine::jni {

// A Java string as UTF-8; null is empty text.
std::string toUtf8(JNIEnv* env, jstring text);
// A new local reference; null (with a pending Java exception) when the VM is out of memory.
jstring newString(JNIEnv* env, std::string_view utf8);
jfloatArray newFloatArray(JNIEnv* env, std::span<const float> values);

}  // namespace engine::jni
