// Handles, volumes and file resolution in front of the replaceable backend.
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Turns sound names into resolved files and passes playback on to whichever backend is installed.
// Calls that name a file go through resolve first and stop there when it fails; the others reach
// the backend directly. The first play a backend accepts also hooks the engine into the director's
// frame updates, which is how the backend gets its time. The requested volumes are kept here, so a
// replacement backend can be given them.
constexpr const char* TAG = "audio";
constexpr const char* FRAME_KEY = "engine.audio";

// The engine's search paths; they also refuse names that lead outside the content folders.
std::string resolveInSearchPaths(const std::string& name) {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

// The finite test comes first because std::clamp lets NaN through. 1.7 is heard as 1, but infinity
// is heard as 0, not as full volume.
float heardVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine()
    : backend_(std::make_unique<RecordingAudioBackend>()), resolver_(resolveInSearchPaths) {}

// `out` is written only on success, so callers must check the answer before using it.
bool AudioEngine::resolve(const std::string& name, AudioFile& out) const {
    if (name.empty()) {
        return false;
    }
    std::string path = resolver_(name);
    if (path.empty()) {
        logWarning(TAG, "\"%s\": sound file not found", name.c_str());
        return false;
    }
    out = AudioFile{.name = name, .path = std::move(path)};
    return true;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    AudioFile resolved;
    if (resolve(file, resolved)) {
        backend_->preloadMusic(resolved);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    AudioFile resolved;
    // The order matters: the backend is asked only about a resolved file, and a file it refuses
    // does not start the frame updates.
    if (resolve(file, resolved) && backend_->playMusic(resolved, loop)) {
        ensureFrameUpdates();
    }
}

void AudioEngine::stopBackgroundMusic(bool release) {
    backend_->stopMusic(release);
}

void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    backend_->setMusicVolume(heardVolume(volume));
}

void AudioEngine::preloadEffect(const std::string& file) {
    AudioFile resolved;
    if (resolve(file, resolved)) {
        backend_->preloadEffect(resolved);
    }
}

void AudioEngine::unloadEffect(const std::string& file) {
    AudioFile resolved;
    // The backend gets the same name and path pair as at preload only while the resolver still
    // gives the same answer.
    if (resolve(file, resolved)) {
        backend_->unloadEffect(resolved);
    }
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    AudioFile resolved;
    if (!resolve(file, resolved)) {
        return 0;
    }
    // A handle is spent even when the backend refuses the file, so none is ever handed twice.
    const unsigned handle = ++lastHandle_;
    const EffectOptions options{.loop = loop, .pitch = pitch, .pan = pan, .gain = gain};
    if (!backend_->playEffect(handle, resolved, options)) {
        return 0;
    }
    ensureFrameUpdates();
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    // Backends are promised live handles only, so a handle that is 0, unknown or already ended is
    // dropped here.
    if (handle != 0 && backend_->isEffectLive(handle)) {
        backend_->stopEffect(handle);
    }
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    backend_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    backend_->setEffectsVolume(heardVolume(volume));
}

void AudioEngine::update(float dt) {
    backend_->update(dt);
}

void AudioEngine::ensureFrameUpdates() {
    // An engine update of the director: it never pauses and outlives Director::reset.
    if (!frameUpdatesAdded_) {
        // Never cleared, not even by reset, so the callback is added at most once. It reaches the
        // backend through this object on each frame and so follows any later replacement.
        frameUpdatesAdded_ = true;
        Director::getInstance()->addEngineUpdate(FRAME_KEY, UpdatePhase::Animation,
                                                 [this](float dt) { update(dt); });
    }
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is silenced while it is still installed; the assignment below then destroys
    // it. These calls need no null check because the constructor, this method and reset each leave
    // a backend in place.
    backend_->stopAllEffects();
    backend_->stopMusic(true);
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    backend_->setMusicVolume(heardVolume(musicVolume_));
    backend_->setEffectsVolume(heardVolume(effectsVolume_));
}

void AudioEngine::setPathResolver(PathResolver resolver) {
    // Calling an empty std::function throws, so the default is stored in its place and resolve can
    // call the resolver unchecked.
    resolver_ = resolver ? std::move(resolver) : PathResolver(resolveInSearchPaths);
}

// The director's hook stays registered along with its flag; clearing the flag would make the next
// play add the same update a second time.
void AudioEngine::reset() {
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    resolver_ = resolveInSearchPaths;
    backend_ = std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
