// The table of host stand-ins and the record of calls.
#include "engine/platform/NativeJavaBridge.h"

#include "engine/base/Assert.h"

namespace engine {

// Stands in for Java methods with a map from "class.method(signature)" to C++ handlers.
// Registering, removing and looking up build the key with the same helper, so the texts must agree
// exactly, signature included. Each invoke is first recorded and then either answered by its
// handler or reported as not found.
void NativeJavaBridge::registerMethod(std::string_view className, std::string_view methodName,
                                      std::string_view signature, Handler handler) {
    const bool supported = parseJavaSignature(signature).has_value();
    engineAssert(supported, "NativeJavaBridge: unsupported JNI signature");
    engineAssert(static_cast<bool>(handler), "NativeJavaBridge: empty handler");
    if (!supported || !handler) {
        return;
    }
    methods_[javaMethodName(className, methodName, signature)] = std::move(handler);
}

void NativeJavaBridge::unregisterMethod(std::string_view className, std::string_view methodName,
                                        std::string_view signature) {
    methods_.erase(javaMethodName(className, methodName, signature));
}

bool NativeJavaBridge::hasMethod(std::string_view className, std::string_view methodName,
                                 std::string_view signature) const {
    return methods_.contains(javaMethodName(className, methodName, signature));
}

JavaCallResult NativeJavaBridge::invoke(const JavaCall& call) {
    const std::string_view signature = javaSignatureText(call.signature);
    auto method = methods_.find(javaMethodName(call.className, call.methodName, signature));
    // The call holds only views of the caller's data, so the record copies names and arguments to
    // outlive it. Recording before the handler runs keeps nested calls in the order they began.
    calls_.push_back({std::string(call.className), std::string(call.methodName),
                      std::string(signature),
                      std::vector<JavaValue>(call.arguments.begin(), call.arguments.end()),
                      method != methods_.end()});
    if (method == methods_.end() || !method->second) {
        return {JavaCallStatus::NotFound, {}};
    }
    // A copy, so a handler may replace or remove itself while it runs.
    const Handler handler = method->second;
    return {JavaCallStatus::Done, handler(call.arguments)};
}

}  // namespace engine
