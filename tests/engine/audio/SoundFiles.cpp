// Tone files for the audio tests.
#include "SoundFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace engine::test {

// Process id and test name keep the folders of parallel test processes apart; outside a running
// test the label is "audio". Two objects alive in the same test would share one folder, and the
// first to go would remove it for both.
SoundFiles::SoundFiles() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = info ? std::string(info->test_suite_name()) + "." + info->name() : "audio";
    folder_ = std::filesystem::temp_directory_path() /
              ("velunor-audio-" + std::to_string(::getpid()) + "-" + label);
    std::filesystem::create_directories(folder_);
}

SoundFiles::~SoundFiles() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string SoundFiles::makeTone(const Tone& tone) {
    std::vector<int16_t> samples(static_cast<size_t>(tone.frames) * tone.channels);
    for (int frame = 0; frame < tone.frames; ++frame) {
        const double phase = 2.0 * M_PI * 440.0 * frame / tone.sampleRate;
        for (int channel = 0; channel < tone.channels; ++channel) {
            // Samples are interleaved. The channel number shifts the phase by that many radians,
            // so the two sides of a stereo tone differ.
            samples[static_cast<size_t>(frame) * tone.channels + channel] =
                static_cast<int16_t>(8000.0 * std::sin(phase + channel));
        }
    }
    const auto raw = folder_ / (tone.name + ".raw");
    const auto ogg = folder_ / tone.name;
    // A name may contain a folder, as "sfx/click.ogg" does. The raw file lies beside the tone, so
    // the folder has to exist before either is written.
    std::filesystem::create_directories(ogg.parent_path());
    {
        // The inner block closes the stream, so all samples are on disk before the encoder reads
        // them.
        std::ofstream out(raw, std::ios::binary);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    }
    // Every part of the command is ours: the folder and names come from the test itself.
    const std::string command = "oggenc -Q -r -B 16 -C " + std::to_string(tone.channels) + " -R " +
                                std::to_string(tone.sampleRate) + " -o '" + ogg.string() + "' '" +
                                raw.string() + "'";
    const int status = std::system(command.c_str());
    // Removed whether or not the encoder succeeded, so that only finished tones stay in the
    // folder.
    std::filesystem::remove(raw);
    if (status != 0 || !std::filesystem::exists(ogg)) {
        ADD_FAILURE() << "oggenc failed (is vorbis-tools installed?): " << command;
        return {};
    }
    return ogg.string();
}

std::string SoundFiles::makeFile(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    // Folders are not created here: "sfx/broken.ogg" works because a tone was made in "sfx"
    // before. The temporary stream closes with this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string SoundFiles::resolve(const std::string& name) const {
    const auto path = folder_ / name;
    std::error_code error;
    // The error code turns a failed look-up into "" instead of an exception; a folder gives "" as
    // well.
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

}  // namespace engine::test
