// Signature checks, the typed call shapes, the "not found" report and the bridge slot.
#include "engine/platform/JavaBridge.h"

#include <array>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/NativeJavaBridge.h"

namespace engine {

namespace {

// Carries calls to static host methods through one checked path. The typed helpers and the
// text-signature entry point both build a call for run, which passes it to invoke and returns a
// value only when the call was done and the value has the type its signature promises. Other
// outcomes become an empty optional, which the typed helpers ignore or replace with the caller's
// fallback. A shared slot selects the bridge, with a built-in one used while the slot is null.
constexpr const char* TAG = "platform";

struct SignatureText {
    JavaSignature signature;
    std::string_view text;
};

// The single list of supported shapes, read in both directions by the two lookups below. A new
// signature needs a row here and a case in both javaArgumentsMatch and javaResultMatches.
constexpr std::array<SignatureText, 5> SIGNATURES = {{
    {JavaSignature::Void, "()V"},
    {JavaSignature::Boolean, "()Z"},
    {JavaSignature::String, "()Ljava/lang/String;"},
    {JavaSignature::VoidWithString, "(Ljava/lang/String;)V"},
    {JavaSignature::VoidWithFourInts, "(IIII)V"},
}};

JavaBridge*& bridgeSlot() {
    static JavaBridge* bridge = nullptr;
    return bridge;
}

}  // namespace

std::optional<JavaSignature> parseJavaSignature(std::string_view text) {
    for (const SignatureText& entry : SIGNATURES) {
        // The text must match exactly; "(I)V" is a valid JNI signature but has no row, so it gives
        // nullopt.
        if (entry.text == text) {
            return entry.signature;
        }
    }
    return std::nullopt;
}

std::string_view javaSignatureText(JavaSignature signature) {
    for (const SignatureText& entry : SIGNATURES) {
        if (entry.signature == signature) {
            return entry.text;
        }
    }
    return {};
}

bool javaArgumentsMatch(JavaSignature signature, std::span<const JavaValue> arguments) {
    switch (signature) {
        case JavaSignature::Void:
        case JavaSignature::Boolean:
        case JavaSignature::String:
            return arguments.empty();
        case JavaSignature::VoidWithString:
            // The size is tested first, so arguments[0] is not read from an empty span.
            return arguments.size() == 1 && std::holds_alternative<std::string>(arguments[0]);
        case JavaSignature::VoidWithFourInts:
            if (arguments.size() != 4) {
                return false;
            }
            for (const JavaValue& argument : arguments) {
                if (!std::holds_alternative<int32_t>(argument)) {
                    return false;
                }
            }
            return true;
    }
    // Reached only when the value is none of the enumerators handled above.
    return false;
}

bool javaResultMatches(JavaSignature signature, const JavaValue& result) {
    switch (signature) {
        case JavaSignature::Boolean:
            return std::holds_alternative<bool>(result);
        case JavaSignature::String:
            return std::holds_alternative<std::string>(result);
        case JavaSignature::Void:
        case JavaSignature::VoidWithString:
        case JavaSignature::VoidWithFourInts:
            // A void call must carry the empty alternative; a bool or string returned for it
            // counts as a mismatch.
            return std::holds_alternative<std::monostate>(result);
    }
    return false;
}

std::string javaMethodName(std::string_view className, std::string_view methodName,
                           std::string_view signature) {
    std::string name;
    name.reserve(className.size() + methodName.size() + signature.size() + 1);
    // Class "app.Host", method "share" and signature "()V" give "app.Host.share()V". The extra 1
    // in the reserve is for the dot.
    name.append(className).append(".").append(methodName).append(signature);
    return name;
}

JavaBridge* JavaBridge::getInstance() {
    static NativeJavaBridge fallback;
    JavaBridge* bridge = bridgeSlot();
    return bridge ? bridge : &fallback;
}

// Only the pointer is stored, so the bridge must outlive its time in the slot. Passing null brings
// the fallback back.
void JavaBridge::setInstance(JavaBridge* bridge) {
    bridgeSlot() = bridge;
}

std::optional<JavaValue> JavaBridge::callStaticMethod(std::string_view className,
                                                      std::string_view methodName,
                                                      std::string_view signature,
                                                      std::span<const JavaValue> arguments) {
    const std::optional<JavaSignature> parsed = parseJavaSignature(signature);
    engineAssert(parsed.has_value(), "JavaBridge: unsupported JNI signature");
    if (!parsed) {
        return std::nullopt;
    }
    engineAssert(javaArgumentsMatch(*parsed, arguments),
                 "JavaBridge: arguments do not fit the JNI signature");
    // Tested again after the assertion, so that if execution goes on past it, a wrong call still
    // ends here and does not reach the host.
    if (!javaArgumentsMatch(*parsed, arguments)) {
        return std::nullopt;
    }
    return run({className, methodName, *parsed, arguments});
}

std::optional<JavaValue> JavaBridge::run(const JavaCall& call) {
    // invoke runs before reportedMutex_ is taken, so a slow host call does not block other
    // threads' reports.
    JavaCallResult result = invoke(call);
    if (result.status == JavaCallStatus::Done) {
        engineAssert(javaResultMatches(call.signature, result.value),
                     "JavaBridge: the host's result does not fit the JNI signature");
        // This check is what lets callStaticBoolean and callStaticString use std::get without
        // testing the type themselves.
        if (javaResultMatches(call.signature, result.value)) {
            return std::move(result.value);
        }
        return std::nullopt;
    }
    if (result.status == JavaCallStatus::NotFound) {
        std::string method =
            javaMethodName(call.className, call.methodName, javaSignatureText(call.signature));
        std::lock_guard lock(reportedMutex_);
        // insert reports true only for a new name, so each missing method is logged once per
        // bridge object. The signature is part of the name: the same method with another signature
        // gets its own line.
        if (reportedMissing_.insert(method).second) {
            logWarning(TAG, "host method %s not found: its calls do nothing", method.c_str());
        }
    }
    return std::nullopt;
}

void JavaBridge::callStaticVoid(std::string_view className, std::string_view methodName) {
    run({className, methodName, JavaSignature::Void, {}});
}

bool JavaBridge::callStaticBoolean(std::string_view className, std::string_view methodName,
                                   bool fallback) {
    std::optional<JavaValue> result = run({className, methodName, JavaSignature::Boolean, {}});
    // The fallback covers a missing method, a call that was not done and a result of the wrong
    // type alike; the caller cannot tell them apart.
    return result ? std::get<bool>(*result) : fallback;
}

std::string JavaBridge::callStaticString(std::string_view className, std::string_view methodName,
                                         std::string_view fallback) {
    std::optional<JavaValue> result = run({className, methodName, JavaSignature::String, {}});
    // An empty string from the host is a real result and is returned as it is, not replaced by the
    // fallback.
    return result ? std::get<std::string>(std::move(*result)) : std::string(fallback);
}

void JavaBridge::callStaticVoidWithString(std::string_view className, std::string_view methodName,
                                          std::string_view text) {
    // The text is copied into a std::string, the type javaArgumentsMatch expects, and the named
    // array keeps it alive until run returns.
    const std::array<JavaValue, 1> arguments = {std::string(text)};
    run({className, methodName, JavaSignature::VoidWithString, arguments});
}

void JavaBridge::callStaticVoidWithFourInts(std::string_view className, std::string_view methodName,
                                            int32_t a, int32_t b, int32_t c, int32_t d) {
    // The order is kept: a to d become the first to fourth int of "(IIII)V".
    const std::array<JavaValue, 4> arguments = {a, b, c, d};
    run({className, methodName, JavaSignature::VoidWithFourInts, arguments});
}

}  // namespace engine
