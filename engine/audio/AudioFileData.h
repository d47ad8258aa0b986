// Reading sound files for the backends, and the playback limits both backends share.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The whole file at its resolved path (already checked by the engine's file search); empty
// when it cannot be read (the caller logs).
std::vector<uint8_t> readAudioFileData(const AudioFile& file);

// Pitch, pan and gain as they are played: pitch within [0.25, 4], pan within [-1, 1], gain at
// least 0; values that are not numbers take the neutral setting.
EffectOptions playableOptions(const EffectOptions& options);

}  // namespace engine
