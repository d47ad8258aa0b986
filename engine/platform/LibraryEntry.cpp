// The factory slot and the load-time entry point.
#include "engine/platform/LibraryEntry.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Keeps one factory pointer in a function-local static, so a registration made during static
// initialisation can reach it whatever order the units start in, and runs that factory when the
// host reports the library loaded.
ApplicationFactory& factorySlot() {
    static ApplicationFactory factory = nullptr;
    return factory;
}

}  // namespace

void setApplicationFactory(ApplicationFactory factory) {
    factorySlot() = factory;
}

ApplicationFactory getApplicationFactory() {
    return factorySlot();
}

}  // namespace engine

int velunorLibraryLoaded(void* javaVm) {
    const engine::ApplicationFactory factory = engine::getApplicationFactory();
    if (!factory) {
        engine::logError("platform",
                         "library loaded, but no application factory is registered: the game's "
                         "start-up unit was not linked in");
        return 0;
    }
    // The factory returns nothing, so 1 means only that it ran to its end.
    factory(engine::HostEnvironment{.javaVm = javaVm});
    return 1;
}
