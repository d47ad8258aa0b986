// Linear-interpolating resampler and mixer; pitch is a change of playback speed.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFileData.h"

namespace engine {
namespace {

// Mixes one music voice and a list of effect voices into interleaved stereo floats, resampling
// each voice to the output rate on the way. The play methods build voices, and mix advances those
// that are neither paused nor ended. Stopping a voice or running off its end only marks it;
// takeEnded later removes marked voices and hands their sounds to the caller, who decides where
// they are freed. Nothing here locks, so calls from different threads must be kept apart by the
// caller.
constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;

// Samples are interleaved: frame 3, channel 1 of a stereo sound is sample 3 * 2 + 1 = 7. Scaling
// maps -32768 to -1 and 16384 to 0.5.
float sampleAt(const PcmSound& sound, int64_t frame, int channel) {
    const int channels = sound.info.channels;
    return static_cast<float>(sound.samples[static_cast<size_t>(frame * channels + channel)]) *
           SAMPLE_SCALE;
}

}  // namespace

// The rate is a divisor in makeVoice, so zero or a negative one must not be kept.
AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {
    effects_.reserve(64);
}

AudioMixer::Voice AudioMixer::makeVoice(unsigned handle, std::shared_ptr<const PcmSound> sound,
                                        bool loop, float pitch) const {
    Voice voice;
    voice.handle = handle;
    voice.loop = loop;
    // Source frames to advance per output frame: a 22050 Hz sound at pitch 2 on a 44100 Hz output
    // gives 2 * 22050 / 44100 = 1. It is worked out before `sound` is moved away below.
    voice.step = static_cast<double>(pitch) * sound->info.sampleRate / outputRate_;
    voice.sound = std::move(sound);
    return voice;
}

void AudioMixer::playMusic(std::shared_ptr<const PcmSound> sound, bool loop) {
    // The previous music voice is overwritten, so its hold on the sound ends on the calling thread
    // and takeEnded does not return it.
    music_ = makeVoice(0, std::move(sound), loop, 1.0f);
    hasMusic_ = true;
}

void AudioMixer::stopMusic() {
    // The sound is kept until takeEnded so that it is not freed on the device's thread.
    music_.ended = true;
}

void AudioMixer::pauseMusic() {
    music_.paused = true;
}

void AudioMixer::resumeMusic() {
    music_.paused = false;
}

bool AudioMixer::isMusicPlaying() const {
    return hasMusic_ && !music_.ended && !music_.paused;
}

void AudioMixer::playEffect(unsigned handle, std::shared_ptr<const PcmSound> sound,
                            const EffectOptions& options) {
    // Limited before the voice is built, so the pitch is at least 0.25 and the playing position
    // moves forward.
    const EffectOptions playable = playableOptions(options);
    Voice voice = makeVoice(handle, std::move(sound), playable.loop, playable.pitch);
    // Linear pan: the far side fades out, the near side stays at full gain.
    voice.leftGain = playable.gain * (playable.pan > 0.0f ? 1.0f - playable.pan : 1.0f);
    // With gain 1, pan 0.25 gives left 0.75 and right 1; pan -0.5 gives left 1 and right 0.5.
    voice.rightGain = playable.gain * (playable.pan < 0.0f ? 1.0f + playable.pan : 1.0f);
    effects_.push_back(std::move(voice));
}

bool AudioMixer::isEffectLive(unsigned handle) const {
    return std::any_of(effects_.begin(), effects_.end(), [handle](const Voice& voice) {
        return voice.handle == handle && !voice.ended;
    });
}

void AudioMixer::stopEffect(unsigned handle) {
    for (Voice& voice : effects_) {
        if (voice.handle == handle) {
            voice.ended = true;
        }
    }
}

void AudioMixer::stopAllEffects() {
    for (Voice& voice : effects_) {
        voice.ended = true;
    }
}

void AudioMixer::pauseAllEffects() {
    for (Voice& voice : effects_) {
        voice.paused = true;
    }
}

void AudioMixer::resumeAllEffects() {
    for (Voice& voice : effects_) {
        voice.paused = false;
    }
}

void AudioMixer::mixVoice(Voice& voice, float volume, float* out, int frames) {
    const PcmSound& sound = *voice.sound;
    const int64_t length = sound.info.frameCount;
    // A sound without frames ends at once, even when looping; there is no frame to read and no
    // length to wrap by.
    if (length <= 0) {
        voice.ended = true;
        return;
    }
    const bool stereo = sound.info.channels == 2;
    const float left = voice.leftGain * volume;
    const float right = voice.rightGain * volume;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.loop) {
                voice.ended = true;
                // The rest of the block keeps what the other voices put there.
                return;
            }
            // The remainder keeps the overshoot, so the loop stays in time: with length 100,
            // position 101.5 becomes 1.5. It also holds when one step is longer than the whole
            // sound.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const auto index = static_cast<int64_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        int64_t next = index + 1;
        // Past the last frame there is nothing to blend towards, so a loop blends into its first
        // frame and a single play holds its last value.
        if (next >= length) {
            next = voice.loop ? 0 : index;
        }
        const float l0 = sampleAt(sound, index, 0);
        const float l1 = sampleAt(sound, next, 0);
        const float r0 = stereo ? sampleAt(sound, index, 1) : l0;
        const float r1 = stereo ? sampleAt(sound, next, 1) : l1;
        // Added, not assigned, because voices share the buffer. Samples 0.2 and 0.6 at fraction
        // 0.25 give 0.3 before the gain.
        out[2 * i] += (l0 + (l1 - l0) * fraction) * left;
        out[2 * i + 1] += (r0 + (r1 - r0) * fraction) * right;
        voice.position += voice.step;
    }
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (hasMusic_ && !music_.ended && !music_.paused) {
        mixVoice(music_, musicVolume_, out, frames);
    }
    for (Voice& voice : effects_) {
        if (!voice.ended && !voice.paused) {
            mixVoice(voice, effectsVolume_, out, frames);
        }
    }
    // Limited only after all voices are in: 0.8 + 0.6 - 0.5 is 0.9 and passes whole, while
    // limiting after each voice would give 0.5.
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

std::vector<std::shared_ptr<const PcmSound>> AudioMixer::takeEnded() {
    std::vector<std::shared_ptr<const PcmSound>> ended;
    if (hasMusic_ && music_.ended) {
        // The sound is moved out before the voice is reset, so the reset cannot free it here.
        ended.push_back(std::move(music_.sound));
        music_ = Voice{};
        hasMusic_ = false;
    }
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (it->ended) {
            ended.push_back(std::move(it->sound));
            // erase already returns the following voice, so the iterator advances by itself only
            // in the other branch.
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

}  // namespace engine
