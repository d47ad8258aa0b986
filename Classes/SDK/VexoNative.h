// The library's entry points for the host: the end of a rewarded video and the design size.
// Both may be called on any thread; the JNI exports for the Java host wrap these C functions.
#pragma once

#include <string>

namespace vexo::native {

// Touches no game state on the calling thread: copies result and key into one task that runs
// on the engine thread at the start of the next frame and calls
// VexoSDK::videoResultCall(key, result != 0). While a task waits for its frame, further
// reports add nothing.
void watchVideoComplete(int result, std::string key);

struct DesignSize {
    float width = 0.0f;
    float height = 0.0f;
};
// The design resolution of the engine's view (set once at start-up); zero without a view.
DesignSize getContentDesignSize();

// Tests only: forgets a task that Director::reset dropped before it ran.
void resetForTests();

}  // namespace vexo::native

extern "C" {
// result 0: the video was watched to the end; anything else: it was not. key is UTF-8, and a
// null key is empty text.
void velunorWatchVideoComplete(int result, const char* key);
// Writes the design width and height to widthAndHeight[0] and [1].
void velunorGetContentDesignSize(float* widthAndHeight);
}
