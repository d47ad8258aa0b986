// The host's entry points under the JNI names of the host activity's native methods.
#include <array>

#include "SDK/VexoNative.h"
#include "engine/platform/jni/JniExport.h"

// Java: static native void watchVideoComplete(int result, String key); called on the host's
// own thread.
VELUNOR_JNI_METHOD(void, org_velunor_AppActivity, watchVideoComplete)
(JNIEnv* env, jclass, jint result, jstring key) {
    vexo::native::watchVideoComplete(static_cast<int>(result), engine::jni::toUtf8(env, key));
}

// Java: static native float[] getContentDesignSize();
VELUNOR_JNI_METHOD(jfloatArray, org_velunor_AppActivity, getContentDesignSize)
(JNIEnv* env, jclass) {
    const vexo::native::DesignSize size = vexo::native::getContentDesignSize();
    const std::array<float, 2> values{size.width, size.height};
    return engine::jni::newFloatArray(env, values);
}
