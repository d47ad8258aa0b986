// The game's one background music track and its sound effects, played by file name.
// Effects are addressed by handle: unique for the life of the process, never reused, 0 = none.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
  public:
    static AudioEngine* getInstance();

    // Empty names do nothing silently; names that cannot be found log one line and do nothing.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // `release` also drops the decoded music.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // Volumes read back exactly as set; the backend hears them clamped to [0, 1].
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // The new effect's handle, or 0 when nothing plays (empty, missing or undecodable file).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    // Does nothing for 0, an unknown handle, or an effect that already ended.
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Advances the backend by one frame of game time. The first play adds it to the director's
    // engine updates, so every Director::step calls it; tests of the engine alone may call it.
    void update(float dt);

    // The backend in use; never null. Replacing it stops everything on the old one and hands
    // the current volumes to the new one. Null installs a fresh recording backend.
    AudioBackend* getBackend() const { return backend_.get(); }
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // Turns a file name into a path that exists, or "" when there is none.
    using PathResolver = std::function<std::string(const std::string& name)>;
    // An empty resolver restores the default, FileUtils' search paths.
    void setPathResolver(PathResolver resolver);

    // For tests: a fresh recording backend, volumes 1, the default resolver. Handles keep
    // counting so that a handle from before never names a new effect.
    void reset();

  private:
    AudioEngine();

    // Fills `out`; false (after logging a missing file) when there is nothing to play.
    bool resolve(const std::string& name, AudioFile& out) const;
    void ensureFrameUpdates();

    std::unique_ptr<AudioBackend> backend_;
    PathResolver resolver_;
    unsigned lastHandle_ = 0;
    bool frameUpdatesAdded_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
