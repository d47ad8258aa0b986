// The game's native entry points that the desktop host calls, found at link time: the game
// defines them next to its JNI exports, and a build without them still links and runs.
#pragma once

#include <cstdint>

extern "C" {
// A rewarded video ended: `result` 0 when it was watched to the end, anything else when not;
// `key` (UTF-8, NUL-terminated) the key the game passed to playVideo. Called on a thread of the
// host, never the engine thread; the game hands the report to the engine thread itself. The
// game's JNI export (Java_org_velunor_AppActivity_watchVideoComplete) is a call to the same
// code. Weak here: null when the game does not define it.
__attribute__((weak)) void velunorWatchVideoComplete(int32_t result, const char* key);
}

namespace velunor::host {

using VideoCompletionEntry = void (*)(int32_t result, const char* key);

// The game's entry point, or null when the game defines none.
VideoCompletionEntry findVideoCompletionEntry();

}  // namespace velunor::host
