// Track bookkeeping. Every listener call is followed by a check that the track still plays the
// same entry, so a listener may set, queue or replace animations (or free the node) safely.
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// Lets a pass end on the frame whose summed 1/60 s steps reach its duration despite float drift.
constexpr float TIME_EPSILON = 1e-4f;
// Limits how many passes of a loop one update plays in full, with their events and completion
// calls, before the rest of the step is cut down.
constexpr int MAX_LOOPS_PER_UPDATE = 100;

// Expects keys in ascending time order. Among keys with equal times it returns the last, so that
// one wins from that moment on.
template <class Key>
size_t keyBefore(const std::vector<Key>& keys, float time) {
    // The last key at or before `time`; keys are not empty and time is past the first key.
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) {
        ++index;
    }
    return index;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Linear between keys, the first key's value before it and the last key's after it.
template <class Key, class Mix>
void sample(const std::vector<Key>& keys, float time, Mix mix) {
    if (keys.empty()) {
        return;
    }
    if (time <= keys.front().time) {
        mix(keys.front(), keys.front(), 0.0f);
        return;
    }
    const size_t index = keyBefore(keys, time);
    if (index + 1 >= keys.size()) {
        mix(keys[index], keys[index], 0.0f);
        return;
    }
    const Key& a = keys[index];
    const Key& b = keys[index + 1];
    const float span = b.time - a.time;
    // The share of the way from a to b: keys at 1.0 and 2.0 with time 1.25 give 0.25. The test
    // avoids dividing by a span of zero.
    mix(a, b, span > 0.0f ? (time - a.time) / span : 0.0f);
}

// Writes the pose at the given time into the skeleton. Each value is computed from the setup pose
// and assigned, so running it again does not accumulate, and a later track replaces what an
// earlier one set for the same property. Properties without keys are left as they are.
void applyAnimation(const AnimationData& animation, float time, Skeleton& skeleton) {
    const auto& setup = skeleton.getData().getBones();
    auto& bones = skeleton.getBones();
    for (const BoneTimeline& timeline : animation.bones) {
        const BoneData& base = setup[static_cast<size_t>(timeline.bone)];
        Skeleton::Bone& bone = bones[static_cast<size_t>(timeline.bone)];
        sample(timeline.rotate, time, [&](const RotateKey& a, const RotateKey& b, float t) {
            // Rotation and translation keys are offsets added to the setup pose, while scale keys
            // are factors: a setup scale of 2 with a key of 1.5 gives 3.
            bone.rotation = base.rotation + lerp(a.angle, b.angle, t);
        });
        sample(timeline.translate, time, [&](const PairKey& a, const PairKey& b, float t) {
            bone.x = base.x + lerp(a.x, b.x, t);
            bone.y = base.y + lerp(a.y, b.y, t);
        });
        sample(timeline.scale, time, [&](const PairKey& a, const PairKey& b, float t) {
            bone.scaleX = base.scaleX * lerp(a.x, b.x, t);
            bone.scaleY = base.scaleY * lerp(a.y, b.y, t);
        });
    }
    for (const AttachmentTimeline& timeline : animation.attachments) {
        // Before its first key a slot keeps the setup attachment.
        if (timeline.keys.empty() || time + TIME_EPSILON < timeline.keys.front().time) {
            continue;
        }
        // Attachments switch in steps with no blending, and the tolerance lets a switch show on
        // the frame that just misses its key time through rounding.
        const size_t index = keyBefore(timeline.keys, time + TIME_EPSILON);
        skeleton.setAttachment(timeline.slot, timeline.keys[index].attachment);
    }
}

}  // namespace

// Shared ownership matters here: the entries point straight at animations inside this data, so it
// has to live as long as the tracks do.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

// Creates the track on demand, along with any empty ones below it. Growing tracks_ may move its
// elements, so neither this pointer nor a Track reference should be kept across a call that can
// add a track.
AnimationState::Track* AnimationState::trackFor(int track) {
    engineAssert(track >= 0, "skeleton: track indices start at 0");
    if (track < 0) {
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    return &tracks_[static_cast<size_t>(track)];
}

const AnimationData* AnimationState::findOrLog(const std::string& name) const {
    const AnimationData* animation = data_->findAnimation(name);
    if (animation == nullptr) {
        logWarning("skeleton", "\"%s\": unknown animation \"%s\"", data_->getSourceName().c_str(),
                   name.c_str());
    }
    return animation;
}

// Replaces whatever the track plays, drops its queue and starts from time 0. An unknown name or a
// negative track returns null and leaves the track untouched. The track owns the returned entry,
// so a caller who keeps the pointer beyond the track's use of it needs a reference of its own.
TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* animation = findOrLog(name);
    if (animation == nullptr || track < 0) {
        engineAssert(track >= 0, "skeleton: track indices start at 0");
        return nullptr;
    }
    auto entry = RefPtr<TrackEntry>::adopt(new TrackEntry(animation, track, loop, 0.0f));
    Track* slot = trackFor(track);
    slot->current = entry;
    slot->queue.clear();
    slot->held.reset();
    return entry.get();
}

// Queues an animation to start after the current one, with the delay counted from that one's end.
// If the current one loops, it is left at the end of its running pass.
TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop,
                                         float delay) {
    const AnimationData* animation = findOrLog(name);
    if (animation == nullptr || track < 0) {
        engineAssert(track >= 0, "skeleton: track indices start at 0");
        return nullptr;
    }
    delay = std::max(delay, 0.0f);
    auto entry = RefPtr<TrackEntry>::adopt(new TrackEntry(animation, track, loop, delay));
    Track* slot = trackFor(track);
    if (!slot->current) {
        // Negative time is the waiting state: with delay 0.5 the clock starts at -0.5 and playback
        // begins once it reaches 0. Nothing played before on this track, so there is no pose to
        // hold meanwhile.
        entry->time_ = -delay;
        slot->current = entry;
        slot->held.reset();
    } else {
        slot->queue.push_back(entry);
    }
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<size_t>(track)].current.get();
}

size_t AnimationState::getQueuedCount(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) {
        return 0;
    }
    return tracks_[static_cast<size_t>(track)].queue.size();
}

// One listener per event name; an empty one removes the registration.
void AnimationState::setEventListener(const std::string& eventName, EventListener listener) {
    if (listener) {
        eventListeners_[eventName] = std::move(listener);
    } else {
        eventListeners_.erase(eventName);
    }
}

void AnimationState::update(float dt) {
    engineAssert(!updating_, "skeleton: AnimationState::update called from its own listener");
    // A nested call from a listener would advance tracks that are already being advanced, so it is
    // turned away. Negative steps are ignored because events cannot be played backwards.
    if (updating_ || dt < 0.0f) {
        return;
    }
    updating_ = true;
    // Listeners may add tracks: the size is read again each time round.
    for (size_t index = 0; index < tracks_.size(); ++index) {
        advanceTrack(index, dt);
    }
    updating_ = false;
}

// Spends dt on one track, possibly across a wait, several loops and queued entries; remaining is
// the part not yet used. When a listener puts another entry on the track, the rest of the step is
// dropped and the new entry starts moving with the next update.
void AnimationState::advanceTrack(size_t index, float dt) {
    // An owning reference, because a listener may replace the entry while this function still uses
    // it.
    RefPtr<TrackEntry> entry = tracks_[index].current;
    float remaining = dt;
    int loops = 0;
    while (entry) {
        if (entry->time_ < 0.0f) {
            entry->time_ += remaining;
            if (entry->time_ + TIME_EPSILON < 0.0f) {
                return;
            }
            // Only the time past the wait is left to play: a clock of -0.5 with a step of 0.7
            // leaves 0.2. The held pose is no longer needed from here.
            remaining = std::max(entry->time_, 0.0f);
            entry->time_ = 0.0f;
            tracks_[index].held.reset();
        }
        // Reached when an entry ended with nothing queued. If one has been added since, it starts
        // with the whole step; otherwise startNext returns null and the loop ends.
        if (entry->finished_) {
            entry = startNext(index);
            continue;
        }
        const float duration = entry->animation_->duration;
        const float target = entry->time_ + remaining;
        const bool completes = target + TIME_EPSILON >= duration;
        // Events go out before the clock moves on and before completion is reported. A completing
        // pass fires those up to its end and no further, and the overshoot belongs to what plays
        // next.
        if (!fireEvents(index, entry.get(), completes ? duration : target)) {
            return;
        }
        if (!completes) {
            entry->time_ = target;
            return;
        }
        // Time past the end carries over, so chained animations do not lose part of a frame: at
        // 0.9 of 1.0 with a step of 0.3, the next one receives 0.2.
        const float overshoot = std::max(target - duration, 0.0f);
        entry->time_ = duration;
        entry->finished_ = !entry->loop_;
        if (!notifyComplete(index, entry.get())) {
            return;
        }
        // Checked after the listeners ran, so an animation queued from a completion listener
        // follows on in the same update.
        if (!tracks_[index].queue.empty()) {
            entry = startNext(index);
            remaining = overshoot;
            continue;
        }
        if (!entry->loop_) {
            return;
        }
        entry->time_ = 0.0f;
        // Rewound with the clock, otherwise events would fire in the first pass only.
        entry->nextEvent_ = 0;
        if (duration <= TIME_EPSILON) {
            return;  // a loop of no length completes once a frame, not forever
        }
        remaining = overshoot;
        // A huge step (or a tiny loop) is not played out loop by loop: past a few loops the rest
        // is cut to what the last loop reaches, so an update always ends.
        if (++loops >= MAX_LOOPS_PER_UPDATE) {
            // With a loop of 0.5 s and a step of 60.2 s from time 0, 100 passes use 50 s, and the
            // 10.2 s left are cut to 0.2. The skipped passes fire no events and report no
            // completion. A remainder within the tolerance of a full pass becomes 0, so it does
            // not complete yet another one.
            remaining = std::fmod(remaining, duration);
            remaining = remaining + TIME_EPSILON >= duration ? 0.0f : remaining;
        }
    }
}

// Makes the first queued entry current, its clock set back by its delay. The old entry is held so
// that apply can go on showing its last pose during that delay. Returns null and changes nothing
// when the queue is empty.
TrackEntry* AnimationState::startNext(size_t index) {
    Track& track = tracks_[index];
    if (track.queue.empty()) {
        return nullptr;
    }
    track.held = track.current;
    track.current = track.queue.front();
    track.queue.erase(track.queue.begin());
    track.current->time_ = -track.current->delay_;
    return track.current.get();
}

// Fires the events not yet sent up to the given time, relying on their ascending order. Returns
// false if a listener changed the track's current entry, and the caller must then stop working on
// the old one.
bool AnimationState::fireEvents(size_t index, TrackEntry* entry, float upTo) {
    const auto& events = entry->animation_->events;
    while (entry->nextEvent_ < events.size() &&
           events[entry->nextEvent_].time <= upTo + TIME_EPSILON) {
        // The index moves on before the listener runs and also for events nobody listens to, so
        // none is visited twice in a pass.
        const EventKey& key = events[entry->nextEvent_++];
        const EventData& data = data_->getEvents()[static_cast<size_t>(key.event)];
        auto found = eventListeners_.find(data.name);
        if (found == eventListeners_.end()) {
            continue;
        }
        // A copy: the listener may replace or clear itself.
        const EventListener listener = found->second;
        const SkeletonEvent event{.name = data.name,
                                  .time = key.time,
                                  .intValue = key.intValue,
                                  .floatValue = key.floatValue,
                                  .stringValue = key.stringValue};
        listener(entry, event);
        if (tracks_[index].current.get() != entry) {
            return false;
        }
    }
    return true;
}

// Calls the entry's own listener, then the shared one, even if the first has already replaced the
// entry. The caller must hold a reference to the entry throughout. The result tells whether it is
// still current.
bool AnimationState::notifyComplete(size_t index, TrackEntry* entry) {
    // Copies: a listener may replace or clear itself or the other.
    if (const TrackEntry::CompleteListener own = entry->completeListener_) {
        own(entry);
    }
    if (const CompleteListener shared = completeListener_) {
        shared(entry);
    }
    return tracks_[index].current.get() == entry;
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Starting from the setup pose clears what an animation that no longer plays left behind.
    // Tracks follow in index order, so higher ones win where both set a value.
    skeleton.setToSetupPose();
    for (const Track& track : tracks_) {
        const TrackEntry* entry = track.current.get();
        if (entry == nullptr) {
            continue;
        }
        // While the current entry waits, the track shows the one before it at its final time; with
        // none held, it adds nothing to the pose.
        if (entry->time_ < 0.0f) {
            entry = track.held.get();
            if (entry == nullptr) {
                continue;
            }
        }
        applyAnimation(*entry->animation_, entry->time_, skeleton);
    }
    // Done once at the end, since the tracks above change only local bone values.
    skeleton.updateWorldTransform();
}

}  // namespace engine
