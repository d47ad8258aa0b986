// Static-method calls through JNI, with thread attachment and exception handling.
#include "engine/platform/jni/JniJavaBridge.h"

#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/platform/jni/JniExport.h"

namespace engine {

namespace {

constexpr const char* TAG = "platform";
constexpr jint JNI_VERSION = JNI_VERSION_1_6;

// Detaches a thread the bridge attached, when the thread ends.
struct ThreadAttachment {
    // Set only for a thread the bridge itself attached. It stays null for a thread that was
    // attached already, such as one of Java's own, which must not be detached here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};

// One per thread, so its destructor runs as that thread ends.
thread_local ThreadAttachment threadAttachment;

// OpenJDK's jni.h takes void** here and Android's takes JNIEnv**.
template <class Vm>
jint attachCurrentThread(Vm* vm, JNIEnv** env, JavaVMAttachArgs* arguments) {
    // Vm is a template parameter so that the branch not taken is dropped uncompiled; with JavaVM
    // written out, both calls would have to compile against the same header.
    if constexpr (std::is_invocable_v<decltype(&Vm::AttachCurrentThread), Vm*, JNIEnv**, void*>) {
        return vm->AttachCurrentThread(env, arguments);
    } else {
        return vm->AttachCurrentThread(reinterpret_cast<void**>(env), arguments);
    }
}

// Clears the pending exception and says what it was.
std::string takeException(JNIEnv* env) {
    // The reference is taken first, as clearing loses the exception, and the clearing comes before
    // FindClass, which may not be called while an exception is pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (!thrown || !toString) {
        // A failed class or method lookup leaves an exception of its own.
        env->ExceptionClear();
        return "an exception";
    }
    // Looked up on Object but dispatched virtually, so the throwable's own toString() runs. That
    // is Java code and may throw in turn.
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception";
    }
    return jni::toUtf8(env, text);
}

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm) : vm_(vm) {}

JNIEnv* JniJavaBridge::getEnv() const {
    JNIEnv* env = nullptr;
    const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION);
    if (status == JNI_OK) {
        return env;
    }
    // Being detached is the one state that attaching can mend; any other status gives up.
    if (status != JNI_EDETACHED) {
        return nullptr;
    }
    // An array rather than a literal, because the attach arguments take a non-const char pointer.
    char threadName[] = "velunor-engine";
    JavaVMAttachArgs arguments{JNI_VERSION, threadName, nullptr};
    if (attachCurrentThread(vm_, &env, &arguments) != JNI_OK) {
        return nullptr;
    }
    // Recorded only after the attach succeeded, so that the thread's end detaches exactly what was
    // attached here.
    threadAttachment.vm = vm_;
    return env;
}

// The status starts as NotFound, becomes Done once the method is found, and ends as Failed if the
// call left an exception. No Java exception is left pending for the calling code.
JavaCallResult JniJavaBridge::invoke(const JavaCall& call) {
    JNIEnv* env = getEnv();
    const std::string className(call.className);
    const std::string methodName(call.methodName);
    const std::string signature(javaSignatureText(call.signature));
    const std::string method = javaMethodName(className, methodName, signature);
    // Checked only after the names are built, because the log line needs them.
    if (!env) {
        logError(TAG, "host method %s: this thread cannot reach the JVM", method.c_str());
        return {JavaCallStatus::Failed, {}};
    }
    // Every local reference of the call goes with this frame, also on threads that stay attached.
    if (env->PushLocalFrame(16) != JNI_OK) {
        env->ExceptionClear();
        logError(TAG, "host method %s: the JVM is out of memory", method.c_str());
        return {JavaCallStatus::Failed, {}};
    }
    JavaCallResult result{JavaCallStatus::NotFound, {}};
    jclass hostClass = env->FindClass(className.c_str());
    jmethodID methodId =
        hostClass ? env->GetStaticMethodID(hostClass, methodName.c_str(), signature.c_str())
                  : nullptr;
    // A missing class and a missing method both end here, each with a pending exception to clear.
    // Nothing is logged: the caller learns of it from the status.
    if (!methodId) {
        env->ExceptionClear();
        env->PopLocalFrame(nullptr);
        return result;
    }
    result.status = JavaCallStatus::Done;
    switch (call.signature) {
        case JavaSignature::Void:
            env->CallStaticVoidMethod(hostClass, methodId);
            break;
        case JavaSignature::Boolean:
            result.value = env->CallStaticBooleanMethod(hostClass, methodId) != JNI_FALSE;
            break;
        case JavaSignature::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethod(hostClass, methodId));
            // The exception check comes first, because toUtf8() makes JNI calls that are not
            // allowed while one is pending. A null string from Java becomes empty text.
            result.value = env->ExceptionCheck() ? std::string() : jni::toUtf8(env, text);
            break;
        }
        case JavaSignature::VoidWithString:
            // The arguments must match the signature, or std::get throws. When the string cannot
            // be made, the call is skipped and the pending exception turns the result into Failed
            // below.
            if (jstring text = jni::newString(env, std::get<std::string>(call.arguments[0]))) {
                env->CallStaticVoidMethod(hostClass, methodId, text);
            }
            break;
        case JavaSignature::VoidWithFourInts:
            env->CallStaticVoidMethod(hostClass, methodId, std::get<int32_t>(call.arguments[0]),
                                      std::get<int32_t>(call.arguments[1]),
                                      std::get<int32_t>(call.arguments[2]),
                                      std::get<int32_t>(call.arguments[3]));
            break;
    }
    // One check serves all the signatures, so a new case needs none of its own unless it makes
    // further JNI calls after the Java method returns.
    if (env->ExceptionCheck()) {
        const std::string what = takeException(env);
        logWarning(TAG, "host method %s threw %s: the caller's default is used", method.c_str(),
                   what.c_str());
        result = {JavaCallStatus::Failed, {}};
    }
    // Last, because takeException() also makes references in this frame. The result holds C++
    // copies by now, so no reference is handed out.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace engine
