// The library's load-time entry point: the host calls it once it has loaded the library, and it
// runs the factory the game registered, which creates the game's application object.
#pragma once

namespace engine {

// What the host hands over at load time.
struct HostEnvironment {
    // The JavaVM* when the library runs inside a JVM (kept opaque so engine headers need no
    // JDK); null for the desktop host.
    void* javaVm = nullptr;
};

// Logs, creates the application object and keeps it; runs on the loading thread.
using ApplicationFactory = void (*)(const HostEnvironment& host);

// The game registers its factory from its start-up unit during static initialisation:
//   const engine::ApplicationFactoryRegistration registration{&createApplication};
// A later registration replaces an earlier one. With static libraries, that unit must be linked
// in even though nothing names it (link the game library whole into the host and the shared
// library: `$<LINK_LIBRARY:WHOLE_ARCHIVE,velunor_game>`; the shared library links the JNI bridge
// library whole too, for its JNI_OnLoad).
void setApplicationFactory(ApplicationFactory factory);
ApplicationFactory getApplicationFactory();

struct ApplicationFactoryRegistration {
    explicit ApplicationFactoryRegistration(ApplicationFactory factory) {
        setApplicationFactory(factory);
    }
};

}  // namespace engine

extern "C" {
// The load-time entry point. `javaVm` is the JavaVM* or null (desktop). Returns 1 when the game's
// factory ran, 0 after one error line when none is registered. Inside a JVM, the engine's
// JNI_OnLoad (engine/platform/jni) installs the JNI bridge and calls this.
__attribute__((visibility("default"))) int velunorLibraryLoaded(void* javaVm);
}
