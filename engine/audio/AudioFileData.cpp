// File reading and option limits shared by the audio backends.
#include "engine/audio/AudioFileData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

// Loads a sound file's raw bytes and brings effect options into the range the backends can play.
std::vector<uint8_t> readAudioFileData(const AudioFile& file) {
    std::ifstream stream(file.path, std::ios::binary);
    if (!stream) {
        return {};
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream),
                                std::istreambuf_iterator<char>());
}

EffectOptions playableOptions(const EffectOptions& options) {
    EffectOptions result = options;
    // Tested for finite first, since std::clamp passes NaN through: pitch 10 becomes 4, while
    // infinity or NaN becomes 1.
    result.pitch = std::isfinite(options.pitch) ? std::clamp(options.pitch, 0.25f, 4.0f) : 1.0f;
    result.pan = std::isfinite(options.pan) ? std::clamp(options.pan, -1.0f, 1.0f) : 0.0f;
    result.gain = std::isfinite(options.gain) ? std::max(options.gain, 0.0f) : 1.0f;
    return result;
}

}  // namespace engine
