// Writing mono samples as an Ogg Vorbis file and reading such files back whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    // The first channel's samples, within [-1, 1].
    std::vector<float> samples;
};

class OggVorbisFile {
  public:
    // Encodes at the given Vorbis quality (-0.1 to 1) with a fixed stream serial, so that the
    // same samples always give the same bytes. False with `error` set when it cannot.
    static bool write(const std::filesystem::path& path, const std::vector<float>& samples,
                      int sampleRate, double quality, std::string& error);
    // Decodes the whole file; empty with `error` set when it is missing, not Ogg Vorbis, or
    // damaged on the way.
    static std::optional<DecodedSound> read(const std::filesystem::path& path, std::string& error);
};

}  // namespace soundgen
