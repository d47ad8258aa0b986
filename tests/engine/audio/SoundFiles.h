// Short Ogg Vorbis files made for a test run with the Debian encoder (oggenc), in a private
// temporary folder that is removed with the object.
#pragma once

#include <filesystem>
#include <string>

namespace engine::test {

struct Tone {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    int frames = 22050;
};

class SoundFiles {
  public:
    SoundFiles();
    ~SoundFiles();
    SoundFiles(const SoundFiles&) = delete;
    SoundFiles& operator=(const SoundFiles&) = delete;

    // Encodes a sine tone of exactly `frames` samples per channel; returns its full path
    // (empty, after a test failure, when the encoder fails).
    std::string makeTone(const Tone& tone);
    // Writes arbitrary bytes, for files that are not Ogg Vorbis.
    std::string makeFile(const std::string& name, const std::string& bytes);
    const std::filesystem::path& folder() const { return folder_; }
    // Resolves a name inside the folder; "" when no such file.
    std::string resolve(const std::string& name) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace engine::test
