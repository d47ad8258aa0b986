// The host's entry points: hand the video report to the engine thread, answer the design size.
#include "SDK/VexoNative.h"

#include <atomic>

#include "SDK/VexoSDK.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {

// Set on the host's thread when a report is queued, cleared on the engine thread when it runs.
std::atomic<bool> reportPending{false};

}  // namespace

namespace vexo::native {

void watchVideoComplete(int result, std::string key) {
    bool expected = false;
    if (!reportPending.compare_exchange_strong(expected, true)) {
        return;
    }
    engine::Director::getInstance()->runInEngineThread([result, key = std::move(key)] {
        reportPending.store(false);
        VexoSDK::getInstance()->videoResultCall(key, result != 0);
    });
}

DesignSize getContentDesignSize() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return {};
    }
    const engine::Size size = view->getDesignResolutionSize();
    return {size.width, size.height};
}

void resetForTests() {
    reportPending.store(false);
}

}  // namespace vexo::native

extern "C" void velunorWatchVideoComplete(int result, const char* key) {
    vexo::native::watchVideoComplete(result, key != nullptr ? std::string(key) : std::string());
}

extern "C" void velunorGetContentDesignSize(float* widthAndHeight) {
    if (widthAndHeight == nullptr) {
        return;
    }
    const vexo::native::DesignSize size = vexo::native::getContentDesignSize();
    widthAndHeight[0] = size.width;
    widthAndHeight[1] = size.height;
}
