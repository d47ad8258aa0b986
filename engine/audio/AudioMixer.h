// Mixes decoded music and effects into interleaved stereo floats at the device's rate.
// Not thread-safe by itself: the device backend holds its lock around every call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OggVorbisDecoder.h"

namespace engine {

class AudioMixer {
  public:
    explicit AudioMixer(int outputRate);

    void playMusic(std::shared_ptr<const PcmSound> sound, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume) { musicVolume_ = volume; }

    void playEffect(unsigned handle, std::shared_ptr<const PcmSound> sound,
                    const EffectOptions& options);
    // Live until stopped or, when not looping, until its last sample has been mixed.
    bool isEffectLive(unsigned handle) const;
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    size_t voiceCount() const { return effects_.size(); }

    // Writes `frames` stereo frames (2 * frames floats), replacing what was there.
    // Allocates and frees nothing, so it is safe on the device's thread.
    void mix(float* out, int frames);
    // Drops ended voices; their sounds are freed by the caller's thread, not the device's.
    std::vector<std::shared_ptr<const PcmSound>> takeEnded();

  private:
    struct Voice {
        unsigned handle = 0;
        std::shared_ptr<const PcmSound> sound;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        // Position in source frames and the advance per output frame.
        double position = 0.0;
        double step = 1.0;
        float leftGain = 1.0f;
        float rightGain = 1.0f;
    };

    Voice makeVoice(unsigned handle, std::shared_ptr<const PcmSound> sound, bool loop,
                    float pitch) const;
    static void mixVoice(Voice& voice, float volume, float* out, int frames);

    int outputRate_;
    Voice music_;
    bool hasMusic_ = false;
    std::vector<Voice> effects_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
