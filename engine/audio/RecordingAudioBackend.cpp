// The recording backend: the call log, the live state, and lengths taken from the files' headers.
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioFileData.h"
#include "engine/audio/OggVorbisDecoder.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Lets "after 0.5 s" end on the frame that reaches 0.5 s despite float steps.
constexpr double END_EPSILON = 1e-6;

}  // namespace

// The switch has no default, so a compiler can warn when a new kind lacks a name. The final return
// serves only values outside the enum.
const char* audioCallKindName(AudioCallKind kind) {
    switch (kind) {
        case AudioCallKind::PreloadMusic:
            return "preloadMusic";
        case AudioCallKind::PlayMusic:
            return "playMusic";
        case AudioCallKind::StopMusic:
            return "stopMusic";
        case AudioCallKind::PauseMusic:
            return "pauseMusic";
        case AudioCallKind::ResumeMusic:
            return "resumeMusic";
        case AudioCallKind::SetMusicVolume:
            return "setMusicVolume";
        case AudioCallKind::PreloadEffect:
            return "preloadEffect";
        case AudioCallKind::UnloadEffect:
            return "unloadEffect";
        case AudioCallKind::PlayEffect:
            return "playEffect";
        case AudioCallKind::StopEffect:
            return "stopEffect";
        case AudioCallKind::StopAllEffects:
            return "stopAllEffects";
        case AudioCallKind::PauseAllEffects:
            return "pauseAllEffects";
        case AudioCallKind::ResumeAllEffects:
            return "resumeAllEffects";
        case AudioCallKind::SetEffectsVolume:
            return "setEffectsVolume";
    }
    return "?";
}

// Looks in the cache first, then reads the file and probes its headers without decoding samples.
// Failures are not cached, so the next call for that file tries again and logs again. A length of
// 0 counts as success; callers test only for a negative value.
double RecordingAudioBackend::lengthOf(const AudioFile& file,
                                       std::map<std::string, double>& cache) {
    if (auto found = cache.find(file.name); found != cache.end()) {
        return found->second;
    }
    const std::vector<uint8_t> bytes = readAudioFileData(file);
    if (bytes.empty()) {
        logWarning("audio", "\"%s\": cannot be read", file.name.c_str());
        return -1.0;
    }
    const auto info = OggVorbisDecoder::probe(bytes, file.name);
    if (!info) {
        return -1.0;
    }
    const double length = info->durationSeconds();
    cache[file.name] = length;
    return length;
}

// The call is logged before the file is looked at, so failed calls show up in the log too. A
// success leaves the length in the cache, and a later playMusic need not read the file.
bool RecordingAudioBackend::preloadMusic(const AudioFile& file) {
    calls_.push_back({.kind = AudioCallKind::PreloadMusic, .file = file.name});
    return lengthOf(file, musicLengths_) >= 0.0;
}

bool RecordingAudioBackend::playMusic(const AudioFile& file, bool loop) {
    calls_.push_back({.kind = AudioCallKind::PlayMusic, .file = file.name, .flag = loop});
    const double length = lengthOf(file, musicLengths_);
    // A file that fails leaves the current music and its elapsed time as they were.
    if (length < 0.0) {
        return false;
    }
    musicState_ = MusicState::Playing;
    musicFile_ = file.name;
    musicLoop_ = loop;
    musicElapsed_ = 0.0;
    musicLength_ = length;
    return true;
}

void RecordingAudioBackend::stopMusic(bool release) {
    calls_.push_back({.kind = AudioCallKind::StopMusic, .flag = release});
    // Must run before musicFile_ is cleared, since the name is the cache key. Without release the
    // length stays cached for the next play.
    if (release && !musicFile_.empty()) {
        musicLengths_.erase(musicFile_);
    }
    musicState_ = MusicState::Stopped;
    musicFile_.clear();
    musicLoop_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    calls_.push_back({.kind = AudioCallKind::PauseMusic});
    // Only playing music can become paused, so a pause while stopped changes nothing and a later
    // resume cannot start music that was never there.
    if (musicState_ == MusicState::Playing) {
        musicState_ = MusicState::Paused;
    }
}

void RecordingAudioBackend::resumeMusic() {
    calls_.push_back({.kind = AudioCallKind::ResumeMusic});
    if (musicState_ == MusicState::Paused) {
        musicState_ = MusicState::Playing;
    }
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    calls_.push_back({.kind = AudioCallKind::SetMusicVolume, .volume = volume});
    musicVolume_ = volume;
}

bool RecordingAudioBackend::preloadEffect(const AudioFile& file) {
    calls_.push_back({.kind = AudioCallKind::PreloadEffect, .file = file.name});
    return lengthOf(file, effectLengths_) >= 0.0;
}

// Effects already live carry their own copy of the length, so they still end on time after the
// cache entry is gone.
void RecordingAudioBackend::unloadEffect(const AudioFile& file) {
    calls_.push_back({.kind = AudioCallKind::UnloadEffect, .file = file.name});
    effectLengths_.erase(file.name);
}

bool RecordingAudioBackend::playEffect(unsigned handle, const AudioFile& file,
                                       const EffectOptions& options) {
    calls_.push_back({.kind = AudioCallKind::PlayEffect,
                      .file = file.name,
                      .handle = handle,
                      .flag = options.loop,
                      .options = options});
    const double length = lengthOf(file, effectLengths_);
    if (length < 0.0) {
        return false;
    }
    // Stores the options as given, but takes the pitch for the length from playableOptions. A 2 s
    // file at pitch 2 lasts 1 s of game time. Assigning through the handle replaces any live
    // effect that has the same one, with elapsed back at 0 and not paused.
    effects_[handle] = LiveEffect{.handle = handle,
                                  .file = file.name,
                                  .options = options,
                                  .length = length / playableOptions(options).pitch};
    return true;
}

// An unknown or already ended handle is still logged; the erase then does nothing.
void RecordingAudioBackend::stopEffect(unsigned handle) {
    calls_.push_back({.kind = AudioCallKind::StopEffect, .handle = handle});
    effects_.erase(handle);
}

void RecordingAudioBackend::stopAllEffects() {
    calls_.push_back({.kind = AudioCallKind::StopAllEffects});
    effects_.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    calls_.push_back({.kind = AudioCallKind::PauseAllEffects});
    // Marks only the effects live at this moment. One played afterwards starts unpaused, and music
    // is not touched.
    for (auto& [handle, effect] : effects_) {
        effect.paused = true;
    }
}

void RecordingAudioBackend::resumeAllEffects() {
    calls_.push_back({.kind = AudioCallKind::ResumeAllEffects});
    for (auto& [handle, effect] : effects_) {
        effect.paused = false;
    }
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    calls_.push_back({.kind = AudioCallKind::SetEffectsVolume, .volume = volume});
    effectsVolume_ = volume;
}

// Moves the simulated clock by dt seconds and retires what has reached its length. A zero or
// negative step returns at once, so even an effect of length 0 stays live until the first positive
// step.
void RecordingAudioBackend::update(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    for (auto it = effects_.begin(); it != effects_.end();) {
        LiveEffect& effect = it->second;
        if (!effect.paused) {
            effect.elapsed += dt;
        }
        // With steps of 0.02f, 25 steps add up to about 0.49999999, just under 0.5; the epsilon
        // makes a 0.5 s effect end on that 25th step instead of the 26th. Looping effects skip the
        // test, and their elapsed time keeps growing past the length.
        if (!effect.options.loop && effect.elapsed + END_EPSILON >= effect.length) {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
    // Paused music keeps its elapsed time and continues from there after a resume.
    if (musicState_ == MusicState::Playing) {
        musicElapsed_ += dt;
        if (!musicLoop_ && musicElapsed_ + END_EPSILON >= musicLength_) {
            // The loop flag needs no reset here, as only music that does not loop gets this far.
            // Clearing the name keeps musicFile() empty whenever the state is stopped.
            musicState_ = MusicState::Stopped;
            musicFile_.clear();
        }
    }
}

// Returns copies, so the result stays valid after later updates or stops. The handle order comes
// from the map's sorted keys.
std::vector<LiveEffect> RecordingAudioBackend::liveEffects() const {
    std::vector<LiveEffect> result;
    result.reserve(effects_.size());
    for (const auto& [handle, effect] : effects_) {
        result.push_back(effect);
    }
    return result;
}

// The pointer leads into the map: it holds until that effect ends or is stopped, so don't keep it
// across update().
const LiveEffect* RecordingAudioBackend::findLiveEffect(unsigned handle) const {
    auto found = effects_.find(handle);
    return found == effects_.end() ? nullptr : &found->second;
}

}  // namespace engine
