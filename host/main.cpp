// Entry point of the desktop host: for now it loads the game through the library's load-time
// entry point, launches it headless and runs a few frames.
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"

int main() {
    engine::logInfo("host", "velunor: resources at %s", VELUNOR_RESOURCE_ROOT);
    // The game names its content under "res/", so the resource root is the folder holding it.
    engine::FileUtils::getInstance()->setResourceRoot(
        std::filesystem::path(VELUNOR_RESOURCE_ROOT).parent_path().string());
    if (velunorLibraryLoaded(nullptr) == 0) {
        return 1;
    }
    engine::Application* application = engine::Application::getInstance();
    application->initGLContextAttrs();
    if (!application->applicationDidFinishLaunching()) {
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < 3; ++frame) {
        director->step(director->getAnimationInterval());
    }
    director->reset();
    return 0;
}
