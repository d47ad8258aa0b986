// The headless backend: plays nothing, keeps every call and the state a device would be in.
// Effects and music end after their decoded length of game time (see docs/engine.md, Audio).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind {
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    PreloadEffect,
    UnloadEffect,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    SetEffectsVolume,
};

const char* audioCallKindName(AudioCallKind kind);

struct AudioCall {
    AudioCallKind kind = AudioCallKind::PlayEffect;
    // The file as the game named it; empty for calls without one.
    std::string file = {};
    // The effect's handle for PlayEffect and StopEffect, else 0.
    unsigned handle = 0;
    // Loop for PlayMusic and PlayEffect, release for StopMusic.
    bool flag = false;
    // Pitch, pan and gain of PlayEffect.
    EffectOptions options = {};
    // The volume of SetMusicVolume and SetEffectsVolume.
    float volume = 0.0f;
};

enum class MusicState { Stopped, Playing, Paused };

struct LiveEffect {
    unsigned handle = 0;
    std::string file = {};
    EffectOptions options = {};
    bool paused = false;
    // Seconds of game time played so far, and the length of one pass at this pitch.
    double elapsed = 0.0;
    double length = 0.0;
};

class RecordingAudioBackend : public AudioBackend {
  public:
    bool preloadMusic(const AudioFile& file) override;
    bool playMusic(const AudioFile& file, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicState_ == MusicState::Playing; }
    void setMusicVolume(float volume) override;

    bool preloadEffect(const AudioFile& file) override;
    void unloadEffect(const AudioFile& file) override;
    bool playEffect(unsigned handle, const AudioFile& file, const EffectOptions& options) override;
    bool isEffectLive(unsigned handle) const override { return effects_.contains(handle); }
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void update(float dt) override;

    // What tests read.
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Live effects in handle order, that is in the order they were played.
    std::vector<LiveEffect> liveEffects() const;
    const LiveEffect* findLiveEffect(unsigned handle) const;
    MusicState musicState() const { return musicState_; }
    // The file of the music that plays or is paused; empty when stopped.
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }
    // Files whose decoded length is kept (preloaded or played and not unloaded or released).
    bool isEffectLoaded(const std::string& name) const { return effectLengths_.contains(name); }
    bool isMusicLoaded(const std::string& name) const { return musicLengths_.contains(name); }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

  private:
    // The length of one pass in seconds; negative when the file does not decode.
    double lengthOf(const AudioFile& file, std::map<std::string, double>& cache);

    std::vector<AudioCall> calls_;
    std::map<unsigned, LiveEffect> effects_;
    std::map<std::string, double> effectLengths_;
    std::map<std::string, double> musicLengths_;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoop_ = false;
    double musicElapsed_ = 0.0;
    double musicLength_ = 0.0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
