// Which animation plays on each track of a skeleton, the queue after it, and the listeners.
// The timing rules are written down in docs/engine.md ("Skeletons").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

struct SkeletonEvent {
    std::string name;
    // Seconds into the animation at which it is keyed.
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One animation set or queued on a track. Owned by its track: the pointer that setAnimation and
// addAnimation return stays valid while the entry is current or queued, and during any listener
// call that passes it. Retain it to keep it longer.
class TrackEntry : public Ref {
  public:
    using CompleteListener = std::function<void(TrackEntry*)>;

    const std::string& getAnimationName() const { return animation_->name; }
    int getTrackIndex() const { return trackIndex_; }
    bool isLoop() const { return loop_; }
    float getDelay() const { return delay_; }
    float getDuration() const { return animation_->duration; }
    // Seconds into the current pass; negative while it waits for its delay.
    float getTime() const { return time_; }
    // Called at the end of every pass of a looping entry, once for one that does not loop; an
    // empty listener clears it.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }

  private:
    friend class AnimationState;
    TrackEntry(const AnimationData* animation, int track, bool loop, float delay)
        : animation_(animation), trackIndex_(track), loop_(loop), delay_(delay) {}

    const AnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float delay_;
    float time_ = 0.0f;
    // The next event key to fire in this pass.
    size_t nextEvent_ = 0;
    // A non-looping entry that has completed holds its last pose.
    bool finished_ = false;
    CompleteListener completeListener_;
};

class AnimationState {
  public:
    using CompleteListener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const SkeletonEvent&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track (its current entry and its queue) with a new entry at time 0. Null,
    // with one log line and nothing changed, for an unknown animation.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues an entry that starts `delay` seconds after the entry before it completes (at once
    // on an empty track, after `delay`). Null, with one log line, for an unknown animation.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // The entry that plays on the track, or null.
    TrackEntry* getCurrent(int track) const;
    size_t getQueuedCount(int track) const;

    // The skeleton-wide completion listener, called after the entry's own; empty clears it.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    // One listener per event name; an empty listener clears that name.
    void setEventListener(const std::string& eventName, EventListener listener);

    // Advances every track by `dt` seconds, firing events and completions in time order.
    void update(float dt);
    // Poses `skeleton`: the setup pose, then each track in index order.
    void apply(Skeleton& skeleton) const;

  private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::vector<RefPtr<TrackEntry>> queue;
        // The entry before `current`, whose last pose shows while `current` waits its delay.
        RefPtr<TrackEntry> held;
    };

    Track* trackFor(int track);
    const AnimationData* findOrLog(const std::string& name) const;
    void advanceTrack(size_t index, float dt);
    // Each returns false when a listener changed the track's current entry.
    bool fireEvents(size_t index, TrackEntry* entry, float upTo);
    bool notifyComplete(size_t index, TrackEntry* entry);
    // Makes the first queued entry current; null when the queue is empty.
    TrackEntry* startNext(size_t index);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    CompleteListener completeListener_;
    std::map<std::string, EventListener> eventListeners_;
    bool updating_ = false;
};

}  // namespace engine
