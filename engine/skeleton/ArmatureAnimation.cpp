// The play head counts frames as float; events fire on the update that reaches their frame.
#include "engine/skeleton/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// In frames: lets a movement end on the update whose summed steps reach its length.
constexpr float FRAME_EPSILON = 1e-3f;
// Loops played out in full, with their events, in one update before the remaining frames are cut.
constexpr int MAX_LOOPS_PER_UPDATE = 100;

}  // namespace

// `data` must not be null, as no method checks it. `owner` is just handed to the callbacks and is
// not dereferenced here.
ArmatureAnimation::ArmatureAnimation(std::shared_ptr<const ArmatureData> data, Armature* owner)
    : data_(std::move(data)), owner_(owner) {}

void ArmatureAnimation::play(const std::string& name, int, int loop) {
    const int index = data_->findMovementIndex(name);
    if (index < 0) {
        logWarning("armature", "\"%s\": armature \"%s\" has no movement \"%s\"",
                   data_->file.c_str(), data_->name.c_str(), name.c_str());
        return;
    }
    start(index, loop);
}

void ArmatureAnimation::playWithIndex(int index, int, int loop) {
    if (index < 0 || index >= getMovementCount()) {
        logWarning("armature", "\"%s\": armature \"%s\" has no movement %d (it has %d)",
                   data_->file.c_str(), data_->name.c_str(), index, getMovementCount());
        return;
    }
    start(index, loop);
}

// Both play methods end here. The start event is left pending for the next update, so a callback
// set after play still receives it. A paused animation runs again, and the raised serial_ tells an
// update whose callback called play to give up the old movement.
void ArmatureAnimation::start(int index, int loop) {
    movement_ = index;
    const MovementData& movement = data_->movements[static_cast<size_t>(index)];
    loop_ = loop < 0 ? movement.loop : loop > 0;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    frame_ = 0.0f;
    nextEvent_ = 0;
    ++serial_;
}

void ArmatureAnimation::stop() {
    movement_ = -1;
    startPending_ = false;
    complete_ = false;
    ++serial_;
}

void ArmatureAnimation::pause() {
    paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

bool ArmatureAnimation::isPlaying() const {
    return movement_ >= 0 && !paused_ && !complete_;
}

std::string ArmatureAnimation::getCurrentMovementID() const {
    return movement_ < 0 ? std::string() : data_->movements[static_cast<size_t>(movement_)].name;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return static_cast<int>(frame_ + FRAME_EPSILON);
}

bool ArmatureAnimation::fireMovementEvent(MovementEventType type) {
    if (!movementCallback_) {
        return true;
    }
    // Compared for equality alone, so wrap-around does not matter. Pausing leaves serial_ as it
    // is, so a pause made in a callback takes hold at the next update.
    const unsigned serial = serial_;
    // A copy: the callback may clear or replace itself.
    const MovementEventCallback callback = movementCallback_;
    callback(owner_, type, data_->movements[static_cast<size_t>(movement_)].name);
    return serial == serial_;
}

bool ArmatureAnimation::fireFrameEvents(float upToFrame) {
    const auto& events = data_->movements[static_cast<size_t>(movement_)].events;
    while (nextEvent_ < events.size() &&
           static_cast<float>(events[nextEvent_].frame) <= upToFrame + FRAME_EPSILON) {
        // The cursor moves before the callback, since a play in there resets it to 0 and an
        // increment after the call would skip the new movement's first event. Keys passed while no
        // callback is set are not replayed.
        const MovementFrameEvent& key = events[nextEvent_++];
        if (!frameCallback_) {
            continue;
        }
        const unsigned serial = serial_;
        const FrameEventCallback callback = frameCallback_;
        const ArmatureFrameEvent event{.name = key.name,
                                       .bone = data_->bones[static_cast<size_t>(key.bone)].name,
                                       .frame = key.frame};
        callback(owner_, event);
        if (serial != serial_) {
            return false;
        }
    }
    return true;
}

void ArmatureAnimation::update(float dt) {
    if (movement_ < 0 || paused_ || dt < 0.0f) {
        return;
    }
    if (startPending_) {
        startPending_ = false;
        if (!fireMovementEvent(MovementEventType::Start)) {
            return;
        }
    }
    if (complete_) {
        return;
    }
    const float duration =
        static_cast<float>(data_->movements[static_cast<size_t>(movement_)].duration);
    float remaining = dt * data_->frameRate;
    int loops = 0;
    for (;;) {
        const float target = frame_ + remaining;
        // Thirty steps of 1/60 s at 60 frames a second may sum to 29.9999; the epsilon still ends
        // a 30 frame movement on that step.
        const bool ends = target + FRAME_EPSILON >= duration;
        if (!fireFrameEvents(ends ? duration : target)) {
            return;
        }
        if (!ends) {
            frame_ = target;
            return;
        }
        // Frames beyond the end carry over: at frame 8 of 10, a step of 5 fires the events up to
        // 10, then LoopComplete, then those from 0 to 3. The clamp covers an end reached through
        // the epsilon, where the difference is negative.
        remaining = std::max(target - duration, 0.0f);
        frame_ = duration;
        if (!loop_) {
            // Set before the callback, which may call play; setting it afterwards would mark the
            // new movement as complete.
            complete_ = true;
            fireMovementEvent(MovementEventType::Complete);
            return;
        }
        if (!fireMovementEvent(MovementEventType::LoopComplete)) {
            return;
        }
        frame_ = 0.0f;
        nextEvent_ = 0;
        if (duration <= FRAME_EPSILON) {
            return;  // a loop of no length completes once an update, not forever
        }
        // A huge step (or a tiny loop) is not played out loop by loop: past a few loops the rest
        // is cut to what the last loop reaches, so an update always ends.
        if (++loops >= MAX_LOOPS_PER_UPDATE) {
            // With 1234 frames left of a 10 frame loop, 4 remain. A rest within the epsilon of the
            // duration becomes 0, so the next pass cannot end and the update returns.
            remaining = std::fmod(remaining, duration);
            remaining = remaining + FRAME_EPSILON >= duration ? 0.0f : remaining;
        }
    }
}

ArmatureAnimation::BonePose ArmatureAnimation::poseOf(int boneIndex) const {
    const ArmatureBoneData& bone = data_->bones[static_cast<size_t>(boneIndex)];
    BonePose pose{.x = bone.x,
                  .y = bone.y,
                  .rotation = bone.rotation,
                  .scaleX = bone.scaleX,
                  .scaleY = bone.scaleY,
                  .display = bone.display};
    if (movement_ < 0) {
        return pose;
    }
    const MovementData& movement = data_->movements[static_cast<size_t>(movement_)];
    for (const MovementBoneData& timeline : movement.bones) {
        if (timeline.bone != boneIndex || timeline.frames.empty()) {
            continue;
        }
        const auto& frames = timeline.frames;
        size_t index = 0;
        // Finds the last key at or before the play head, so among keys on the same frame the last
        // one is used. Ahead of the first key it stays on that key.
        while (index + 1 < frames.size() &&
               static_cast<float>(frames[index + 1].frame) <= frame_ + FRAME_EPSILON) {
            ++index;
        }
        const ArmatureKeyframe& a = frames[index];
        const ArmatureKeyframe& b = index + 1 < frames.size() ? frames[index + 1] : a;
        float t = 0.0f;
        // Leaves t at 0 before the first key, and when the epsilon picked a key slightly ahead of
        // the play head, where t would be negative. Two keys on one frame must not divide by zero.
        if (b.frame > a.frame && frame_ > static_cast<float>(a.frame)) {
            t = std::min(1.0f, (frame_ - static_cast<float>(a.frame)) /
                                   static_cast<float>(b.frame - a.frame));
        }
        // Positions and rotation are offsets from the setup pose, scales are factors of it. With
        // setup x 100 and keys of 0 at frame 10 and 5 at frame 20, frame 14 gives t 0.4 and x 102.
        pose.x += a.x + (b.x - a.x) * t;
        pose.y += a.y + (b.y - a.y) * t;
        pose.rotation += a.rotation + (b.rotation - a.rotation) * t;
        pose.scaleX *= a.scaleX + (b.scaleX - a.scaleX) * t;
        pose.scaleY *= a.scaleY + (b.scaleY - a.scaleY) * t;
        // Displays switch at the key instead of blending. The break below means that a bone's
        // first timeline with frames is the one that counts.
        pose.display = a.display;
        break;
    }
    return pose;
}

}  // namespace engine
