// The Java bridge over real JNI, for a library running inside a JVM (Android's app, or a test
// that starts one). Needs the JDK's headers, not libjvm: every call goes through the JavaVM.
#pragma once

#include <jni.h>

#include "engine/platform/JavaBridge.h"

namespace engine {

// Classes are looked up with FindClass on each call (host calls are rare), so nothing is cached
// and nothing outlives the VM. A thread that is not attached to the VM is attached on its first
// call and detached when it ends. Exceptions thrown by the host are cleared and logged.
class JniJavaBridge : public JavaBridge {
  public:
    explicit JniJavaBridge(JavaVM* vm);

    JavaVM* getJavaVm() const { return vm_; }
    // The calling thread's environment, attaching the thread when needed; null when it cannot.
    JNIEnv* getEnv() const;

  protected:
    JavaCallResult invoke(const JavaCall& call) override;

  private:
    JavaVM* vm_;
};

}  // namespace engine
