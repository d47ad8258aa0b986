// Looking up the game's native entry points.
#include "host/GameEntryPoints.h"

namespace velunor::host {

VideoCompletionEntry findVideoCompletionEntry() {
    // A weak symbol nobody defines is null.
    return &velunorWatchVideoComplete != nullptr ? &velunorWatchVideoComplete : nullptr;
}

}  // namespace velunor::host
