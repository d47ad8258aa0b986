// Calls from the library to static methods of the Java host, by class, method name and JNI
// signature. Real JNI inside a JVM (engine/platform/jni), a table of functions elsewhere.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// An argument or a result. Strings are UTF-8; monostate is the "result" of a void method.
using JavaValue = std::variant<std::monostate, bool, int32_t, std::string>;

// The call shapes the host offers, by their JNI signatures.
enum class JavaSignature {
    Void,              // "()V"
    Boolean,           // "()Z"
    String,            // "()Ljava/lang/String;"
    VoidWithString,    // "(Ljava/lang/String;)V"
    VoidWithFourInts,  // "(IIII)V"
};

std::optional<JavaSignature> parseJavaSignature(std::string_view text);
std::string_view javaSignatureText(JavaSignature signature);
// Whether `arguments` are what the signature takes, and `result` what it returns.
bool javaArgumentsMatch(JavaSignature signature, std::span<const JavaValue> arguments);
bool javaResultMatches(JavaSignature signature, const JavaValue& result);
// "class.method(signature)": how log lines and the native table name a host method.
std::string javaMethodName(std::string_view className, std::string_view methodName,
                           std::string_view signature);

struct JavaCall {
    std::string_view className;  // with slashes: "org/velunor/AppActivity"
    std::string_view methodName;
    JavaSignature signature;
    std::span<const JavaValue> arguments;  // matching the signature
};

enum class JavaCallStatus {
    Done,      // the method ran; `value` holds its result
    NotFound,  // no such class or method: nothing happened
    Failed,    // the method was found but threw or could not be called (already logged)
};

struct JavaCallResult {
    JavaCallStatus status = JavaCallStatus::NotFound;
    JavaValue value;
};

// A missing class or method makes a call do nothing and return the caller's default, after one
// warning per method and bridge (host builds without some feature call it all the time).
class JavaBridge {
  public:
    virtual ~JavaBridge() = default;

    // The bridge in use; never null. Default: an empty NativeJavaBridge, so every call falls
    // back to its default until the host installs its bridge.
    static JavaBridge* getInstance();
    // Not owned; null restores the default.
    static void setInstance(JavaBridge* bridge);

    // By signature text. Empty when the call did not run (missing, failed). An unsupported
    // signature or arguments that do not fit it are a programmer error (assert).
    std::optional<JavaValue> callStaticMethod(std::string_view className,
                                              std::string_view methodName,
                                              std::string_view signature,
                                              std::span<const JavaValue> arguments = {});

    // "()V"
    void callStaticVoid(std::string_view className, std::string_view methodName);
    // "()Z"
    bool callStaticBoolean(std::string_view className, std::string_view methodName, bool fallback);
    // "()Ljava/lang/String;". A null Java string arrives as empty text.
    std::string callStaticString(std::string_view className, std::string_view methodName,
                                 std::string_view fallback = {});
    // "(Ljava/lang/String;)V"
    void callStaticVoidWithString(std::string_view className, std::string_view methodName,
                                  std::string_view text);
    // "(IIII)V"
    void callStaticVoidWithFourInts(std::string_view className, std::string_view methodName,
                                    int32_t a, int32_t b, int32_t c, int32_t d);

  protected:
    // Runs one call whose arguments already match its signature.
    virtual JavaCallResult invoke(const JavaCall& call) = 0;

  private:
    std::optional<JavaValue> run(const JavaCall& call);

    std::mutex reportedMutex_;  // JNI calls may come from any thread
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
