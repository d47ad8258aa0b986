// The scheduler: keyed timers and per-frame update entries on any engine object, run once a
// frame in three phases (timers, then actions, then animation). Timing rules: docs/engine.md.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/FrameGate.h"

namespace engine {

class Ref;

using SchedulerCallback = std::function<void(float)>;

// Entries of one phase run in registration order; phases run in this order every frame.
// Node updates and timers run in Timers, the action manager in Actions, skeletons, armatures
// and particles in Animation.
enum class UpdatePhase { Timers, Actions, Animation };

inline constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
// A timer fires when its elapsed time is within this much of its interval, so float drift of
// summed 1/60 s frames never costs a frame.
inline constexpr float TIME_EPSILON = 1e-4f;

class Scheduler {
  public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Fires `callback(elapsed since the last firing)` every `interval` seconds (0: every
    // frame), first after `delay` when it is positive, `repeat + 1` times in all (or forever).
    // A key that `target` already has updates that entry in place and restarts its count; it
    // never adds a second one. A new entry first counts time in the frame after the one that
    // scheduled it. `paused` applies when the target has no entries yet; otherwise the
    // target's pause state holds. The target is not retained; entries of a destroyed target
    // are dropped. A null target makes an engine entry that never pauses.
    void schedule(SchedulerCallback callback, Ref* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, Ref* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void scheduleOnce(SchedulerCallback callback, Ref* target, float delay, bool paused,
                      const std::string& key) {
        schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
    }
    // A per-frame entry called with the frame's dt; one per target, a second call replaces
    // the callback and the phase.
    void scheduleUpdate(SchedulerCallback callback, Ref* target, UpdatePhase phase, bool paused);

    void unschedule(const std::string& key, Ref* target);
    void unscheduleUpdate(Ref* target);
    // Every timer and the update entry of the target (not its actions).
    void unscheduleAll(Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    bool hasUpdate(const Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    // False for a target without entries.
    bool isTargetPaused(const Ref* target) const;

    // Opens a frame: entries added from here on (queued functions, scene changes, callbacks)
    // first count time in the next frame. `update` opens the frame itself when not yet open.
    void beginFrame();
    // Runs one frame. Callbacks may schedule, unschedule, pause and destroy anything.
    void update(float dt);
    // Drops every entry (engine entries too); for Director::reset.
    void reset();

    // Live entries (timers and updates) in all phases.
    size_t getEntryCount() const;
    size_t getEntryCount(const Ref* target) const;
    // Frames run so far.
    uint64_t getFrameCount() const { return frames_.frame(); }
    // Checks the internal invariants through engineAssert; used by the validation switch.
    void validate() const;

  private:
    struct Entry;
    struct TargetRecord;

    // The target's record; null when it has none, or when the record belongs to a destroyed
    // object whose address `target` reuses (those entries go at the next frame or schedule).
    const TargetRecord* findRecord(const Ref* target) const;
    TargetRecord* findRecord(const Ref* target);
    Entry* findTimer(const Ref* target, const std::string& key) const;
    Entry* findUpdate(const Ref* target) const;
    TargetRecord& recordFor(Ref* target, bool paused);
    void addEntry(std::unique_ptr<Entry> entry);
    void removeEntry(Entry* entry);
    void fire(Entry* entry, float dt);
    void sweep();

    std::vector<std::unique_ptr<Entry>> phases_[3];
    std::unordered_map<const Ref*, TargetRecord> targets_;  // look-up only, never iterated
    FrameGate frames_;
    bool needsSweep_ = false;
};

}  // namespace engine
