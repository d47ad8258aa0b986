// Plays an armature's movements: by name or index, looping as the file says or as asked, with
// movement events (start, complete, loop complete) and frame events. Rules in docs/engine.md.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

class Armature;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

struct ArmatureFrameEvent {
    std::string name;
    std::string bone;
    int frame = 0;
};

class ArmatureAnimation {
  public:
    using MovementEventCallback =
        std::function<void(Armature*, MovementEventType, const std::string& movementName)>;
    using FrameEventCallback = std::function<void(Armature*, const ArmatureFrameEvent&)>;

    // `owner` is passed to the callbacks; it may be null (tests of the animation alone).
    ArmatureAnimation(std::shared_ptr<const ArmatureData> data, Armature* owner);

    // Starts the movement from its first frame. `loop` < 0 keeps the file's setting, 0 plays
    // once, > 0 loops. `durationTo` (a blend time in frames) is accepted and not used: movements
    // switch at once. An unknown name or index logs one line and changes nothing.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops where it is; no further events. The pose stays.
    void stop();
    void pause();
    void resume();
    // A movement is set, not paused, and (when it does not loop) not yet complete.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    // Empty when nothing was played or after stop.
    std::string getCurrentMovementID() const;
    int getMovementCount() const { return static_cast<int>(data_->movements.size()); }
    // The frame the play head is on.
    int getCurrentFrameIndex() const;

    // Empty callbacks clear them.
    void setMovementEventCallFunc(MovementEventCallback callback) {
        movementCallback_ = std::move(callback);
    }
    void setFrameEventCallFunc(FrameEventCallback callback) {
        frameCallback_ = std::move(callback);
    }

    // Advances by dt seconds and fires the events in time order. A callback may play, stop or
    // remove the armature: the rest of this update is then skipped.
    void update(float dt);

    // The pose of a bone at the play head: setup values plus the movement's keyframes.
    struct BonePose {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        int display = -1;
    };
    BonePose poseOf(int bone) const;

  private:
    void start(int index, int loop);
    // Each returns false when a callback started, stopped or replaced the movement.
    bool fireMovementEvent(MovementEventType type);
    bool fireFrameEvents(float upToFrame);

    std::shared_ptr<const ArmatureData> data_;
    Armature* owner_;
    int movement_ = -1;
    bool loop_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    // In frames, within [0, duration].
    float frame_ = 0.0f;
    size_t nextEvent_ = 0;
    // Counts plays and stops, so that a callback's change is noticed.
    unsigned serial_ = 0;
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace engine
