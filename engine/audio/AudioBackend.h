// The seam between the audio engine and what makes sound: a recording stand-in or a real device.
// The engine resolves files, hands out handles and keeps volumes; a backend only plays.
#pragma once

#include <string>

namespace engine {

// A sound file as the game named it and where it was found on disk.
struct AudioFile {
    std::string name;
    std::string path;
};

struct EffectOptions {
    bool loop = false;
    // Playback speed factor; 1 plays as recorded.
    float pitch = 1.0f;
    // -1 full left, 0 centre, 1 full right.
    float pan = 0.0f;
    // Linear factor on top of the effects volume.
    float gain = 1.0f;
};

// Called on the engine thread only. Volumes arrive clamped to [0, 1]. Every `play...` and
// `preload...` answers false when the file cannot be decoded, after logging one line naming it.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual bool preloadMusic(const AudioFile& file) = 0;
    // Replaces whatever music was playing.
    virtual bool playMusic(const AudioFile& file, bool loop) = 0;
    // `release` also drops the decoded music; otherwise it stays ready for the next play.
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music plays and is not paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool preloadEffect(const AudioFile& file) = 0;
    virtual void unloadEffect(const AudioFile& file) = 0;
    // `handle` is new and never 0; the engine never passes it again to another effect.
    virtual bool playEffect(unsigned handle, const AudioFile& file,
                            const EffectOptions& options) = 0;
    // True from a successful play until the effect is stopped or, when not looping, has ended.
    virtual bool isEffectLive(unsigned handle) const = 0;
    // Only called with live handles.
    virtual void stopEffect(unsigned handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Called once per frame with the frame's game time in seconds.
    virtual void update(float dt) = 0;
};

}  // namespace engine
