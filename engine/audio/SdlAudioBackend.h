// The desktop's real backend: Ogg Vorbis decoded with libvorbisfile, mixed and played through
// an SDL2 audio device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
  public:
    // Null (after one log line) when SDL has no audio device to open.
    static std::unique_ptr<SdlAudioBackend> create();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool preloadMusic(const AudioFile& file) override;
    bool playMusic(const AudioFile& file, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const AudioFile& file) override;
    void unloadEffect(const AudioFile& file) override;
    bool playEffect(unsigned handle, const AudioFile& file, const EffectOptions& options) override;
    bool isEffectLive(unsigned handle) const override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void update(float dt) override;

    int outputRate() const { return outputRate_; }

  private:
    SdlAudioBackend(uint32_t device, int outputRate);

    // Decoded once and kept in `cache` by file name; null when the file does not decode.
    std::shared_ptr<const PcmSound> load(
        const AudioFile& file, std::map<std::string, std::shared_ptr<const PcmSound>>& cache);
    static void fill(void* self, uint8_t* stream, int length);

    // An SDL_AudioDeviceID.
    uint32_t device_;
    int outputRate_;
    AudioMixer mixer_;
    std::map<std::string, std::shared_ptr<const PcmSound>> effects_;
    std::map<std::string, std::shared_ptr<const PcmSound>> music_;
    std::string musicName_;
};

}  // namespace engine
