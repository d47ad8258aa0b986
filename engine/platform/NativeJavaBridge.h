// The Java bridge without a JVM: host methods are C++ functions registered by class, name and
// signature. The desktop host fills it with its stand-ins; tests read the calls back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class NativeJavaBridge : public JavaBridge {
  public:
    // Gets the call's arguments (already matching the signature) and returns its result:
    // monostate for a void method, bool for "()Z", a UTF-8 string for "()Ljava/lang/String;".
    using Handler = std::function<JavaValue(std::span<const JavaValue> arguments)>;

    struct RecordedCall {
        std::string className;
        std::string methodName;
        std::string signature;
        std::vector<JavaValue> arguments;
        bool found;  // false when no method was registered for it
    };

    // Adds or replaces the method. An unsupported signature is a programmer error (assert), and
    // so is a handler whose result does not fit its signature (checked at each call).
    void registerMethod(std::string_view className, std::string_view methodName,
                        std::string_view signature, Handler handler);
    void unregisterMethod(std::string_view className, std::string_view methodName,
                          std::string_view signature);
    bool hasMethod(std::string_view className, std::string_view methodName,
                   std::string_view signature) const;

    // Every call in order, found or not.
    const std::vector<RecordedCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  protected:
    JavaCallResult invoke(const JavaCall& call) override;

  private:
    std::map<std::string, Handler, std::less<>> methods_;  // "class.method(signature)"
    std::vector<RecordedCall> calls_;
};

}  // namespace engine
