// The SDL device calls `fill` on its own thread; every other call holds the device lock while
// it touches the mixer.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AudioFileData.h"
#include "engine/base/Log.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

// Plays music and effects through an SDL audio device, with a mixer that two threads share. A play
// call finds or decodes the sound on the caller's thread, then takes the device lock just long
// enough to hand it to the mixer. SDL's thread pulls mixed frames through the callback. The caches
// and the music name are used only by the calling side, so they are touched without regard to the
// lock. The owner has to call update() regularly, because that is where ended voices are collected
// and their sounds released.
constexpr const char* TAG = "audio";
constexpr int OUTPUT_RATE = 44100;

// Every call below runs once create() has loaded the library.
const SdlLibrary& sdl2() {
    return SdlLibrary::loaded();
}

// Holds the device's lock, so the device thread is not inside `fill` meanwhile.
class DeviceLock {
  public:
    explicit DeviceLock(uint32_t device) : device_(device) { sdl2().LockAudioDevice(device_); }
    ~DeviceLock() { sdl2().UnlockAudioDevice(device_); }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    uint32_t device_;
};

}  // namespace

// Loads the library, starts the audio subsystem, then opens the device; a failure at any step logs
// the reason and returns null.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create() {
    const char* loadError = nullptr;
    if (!SdlLibrary::load(loadError)) {
        logWarning(TAG, "no sound: %s", loadError);
        return nullptr;
    }
    if (sdl2().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(TAG, "no sound: SDL audio does not start: %s", sdl2().GetError());
        return nullptr;
    }
    // Built before the device exists because the callback needs its address as userdata. Device 0
    // marks it as not open, so if opening fails the destructor does nothing and the subsystem is
    // shut down by hand below.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, OUTPUT_RATE));
    SDL_AudioSpec wanted{};
    wanted.freq = OUTPUT_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // 1024 frames at 44100 Hz is about 23 ms of sound for each callback.
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::fill;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device really takes.
    const SDL_AudioDeviceID device = sdl2().OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        logWarning(TAG, "no sound: no audio device opens: %s", sdl2().GetError());
        sdl2().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the id is in place before the next line lets the callback start
    // running.
    backend->device_ = device;
    sdl2().PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int outputRate)
    : device_(device), outputRate_(outputRate), mixer_(outputRate) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) {
        // Closing stops the callback before the mixer and the sounds are destroyed, as members go
        // only after this body has run.
        sdl2().CloseAudioDevice(device_);
        sdl2().QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// SDL holds the device lock while it runs this callback, so no DeviceLock is taken here.
void SdlAudioBackend::fill(void* self, uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A stereo frame is two floats, 8 bytes, so a length of 8192 gives 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    backend->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

// Runs without the device lock, because reading and decoding a whole file could outlast a callback
// period and make the sound drop out. Failures are not cached, so a later call tries the file
// again.
std::shared_ptr<const PcmSound> SdlAudioBackend::load(
    const AudioFile& file, std::map<std::string, std::shared_ptr<const PcmSound>>& cache) {
    if (auto found = cache.find(file.name); found != cache.end()) {
        return found->second;
    }
    const std::vector<uint8_t> bytes = readAudioFileData(file);
    if (bytes.empty()) {
        logWarning(TAG, "\"%s\": cannot be read", file.name.c_str());
        return nullptr;
    }
    auto decoded = OggVorbisDecoder::decode(bytes, file.name);
    if (!decoded) {
        return nullptr;
    }
    // The samples are const and shared: the cache and the voices hold the same copy.
    auto sound = std::make_shared<const PcmSound>(std::move(*decoded));
    cache[file.name] = sound;
    return sound;
}

bool SdlAudioBackend::preloadMusic(const AudioFile& file) {
    return load(file, music_) != nullptr;
}

bool SdlAudioBackend::playMusic(const AudioFile& file, bool loop) {
    auto sound = load(file, music_);
    // A failed load returns before the mixer is touched, so whatever was playing goes on.
    if (!sound) {
        return false;
    }
    DeviceLock lock(device_);
    mixer_.playMusic(std::move(sound), loop);
    musicName_ = file.name;
    return true;
}

void SdlAudioBackend::stopMusic(bool release) {
    {
        DeviceLock lock(device_);
        mixer_.stopMusic();
    }
    if (release) {
        // Uses the name set by the last successful playMusic, so it has to come before the clear.
        // The mixer was told to stop first, and the cache's reference is dropped after the lock is
        // released.
        music_.erase(musicName_);
    }
    musicName_.clear();
}

void SdlAudioBackend::pauseMusic() {
    DeviceLock lock(device_);
    mixer_.pauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    DeviceLock lock(device_);
    mixer_.resumeMusic();
}

bool SdlAudioBackend::isMusicPlaying() const {
    // Queries lock as well, since the device thread changes voices while it mixes.
    DeviceLock lock(device_);
    return mixer_.isMusicPlaying();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    DeviceLock lock(device_);
    mixer_.setMusicVolume(volume);
}

bool SdlAudioBackend::preloadEffect(const AudioFile& file) {
    return load(file, effects_) != nullptr;
}

void SdlAudioBackend::unloadEffect(const AudioFile& file) {
    // Voices still playing it keep their own reference.
    effects_.erase(file.name);
}

bool SdlAudioBackend::playEffect(unsigned handle, const AudioFile& file,
                                 const EffectOptions& options) {
    auto sound = load(file, effects_);
    if (!sound) {
        return false;
    }
    // Taken only after load() has finished, so a first play that must decode does not hold up the
    // device.
    DeviceLock lock(device_);
    mixer_.playEffect(handle, std::move(sound), options);
    return true;
}

bool SdlAudioBackend::isEffectLive(unsigned handle) const {
    DeviceLock lock(device_);
    return mixer_.isEffectLive(handle);
}

void SdlAudioBackend::stopEffect(unsigned handle) {
    DeviceLock lock(device_);
    mixer_.stopEffect(handle);
}

void SdlAudioBackend::stopAllEffects() {
    DeviceLock lock(device_);
    mixer_.stopAllEffects();
}

void SdlAudioBackend::pauseAllEffects() {
    DeviceLock lock(device_);
    mixer_.pauseAllEffects();
}

void SdlAudioBackend::resumeAllEffects() {
    DeviceLock lock(device_);
    mixer_.resumeAllEffects();
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    DeviceLock lock(device_);
    mixer_.setEffectsVolume(volume);
}

// The time step is ignored because voices advance as the device asks for frames, not with game
// time. The vector is declared outside the inner block so that it outlives the lock.
void SdlAudioBackend::update(float) {
    std::vector<std::shared_ptr<const PcmSound>> ended;
    {
        DeviceLock lock(device_);
        ended = mixer_.takeEnded();
    }
    // `ended` frees here, outside the lock.
}

}  // namespace engine
