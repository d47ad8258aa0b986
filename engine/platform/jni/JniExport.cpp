// UTF-8 across JNI: through UTF-16, because JNI's own "UTF" functions use Java's modified UTF-8
// (NUL and characters beyond the BMP come out differently).
#include "engine/platform/jni/JniExport.h"

#include <vector>

#include "engine/platform/Utf16.h"

namespace engine::jni {

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    return utf16ToUtf8(std::u16string(units.begin(), units.end()));
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    const std::vector<jchar> units(text.begin(), text.end());
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jfloatArray newFloatArray(JNIEnv* env, std::span<const float> values) {
    jfloatArray array = env->NewFloatArray(static_cast<jsize>(values.size()));
    if (array) {
        env->SetFloatArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    }
    return array;
}

}  // namespace engine::jni
