// Ogg Vorbis files from memory through libvorbisfile: the stream's shape, or all of its samples.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct SoundInfo {
    int channels = 0;
    int sampleRate = 0;
    // Samples per channel.
    int64_t frameCount = 0;

    double durationSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount) / sampleRate : 0.0;
    }
};

// 16-bit samples, interleaved by channel (mono or stereo).
struct PcmSound {
    SoundInfo info;
    std::vector<int16_t> samples;
};

class OggVorbisDecoder {
  public:
    // Reads the headers only. `name` is used in the log line when the bytes are not a playable
    // Ogg Vorbis stream (not Vorbis, or more than two channels); the answer is then empty.
    static std::optional<SoundInfo> probe(std::span<const uint8_t> bytes, const std::string& name);
    static std::optional<PcmSound> decode(std::span<const uint8_t> bytes, const std::string& name);
};

}  // namespace engine
