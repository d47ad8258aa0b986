// Timeline playback: frame stepping at the file's frame rate, key interpolation, frame events and
// the last-frame callback, all tolerant of callbacks that replay, pause or stop the timeline.
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// Frames are counted from the elapsed time; the slack keeps 60 steps of 1/60 s at 60 frames.
constexpr double FRAME_SLACK = 1e-3;

// Walks a path such as "panel/door/icon" one name at a time, searching all descendants of the node
// found so far, so levels between two names may be left out. A name that is not found ends the
// walk with null.
Node* resolveTarget(Node* root, const std::string& path) {
    Node* node = root;
    size_t start = 0;
    bool first = true;
    while (node && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string name = path.substr(start, end - start);
        // The root itself may match, but just for the first name; later names are looked for
        // strictly below the current node.
        node = first && node->getName() == name ? node : node->findDescendantByName(name);
        first = false;
        start = end + 1;
    }
    return node;
}

// Index of the key in force at `frame`: the last key at or before it (the first key before
// the first one).
size_t keyAt(const std::vector<TimelineKey>& keys, int frame) {
    // Needs keys sorted by frame. With keys at 0, 10 and 20, frame 12 finds the key at 20 and the
    // result is index 1; of several keys on one frame the last wins.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int f, const TimelineKey& key) { return f < key.frame; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin() - 1);
}

// Needs at least one key. Before the first key and after the last one the nearest key's value
// holds, as it does between keys when the earlier one has no tween.
Vec2 valueAt(const std::vector<TimelineKey>& keys, int frame) {
    const size_t i = keyAt(keys, frame);
    const TimelineKey& key = keys[i];
    if (frame <= key.frame || i + 1 >= keys.size() || !key.tween) {
        return key.value;
    }
    const TimelineKey& next = keys[i + 1];
    // Keys at 0 and 10 with values 100 and 200 give t = 0.4 and 140 at frame 4. The divisor is
    // above zero because keyAt puts `frame` before the next key.
    const float t =
        static_cast<float>(frame - key.frame) / static_cast<float>(next.frame - key.frame);
    return key.value + (next.value - key.value) * t;
}

}  // namespace

Timeline::Timeline(std::shared_ptr<const TimelineDescription> description, std::string file)
    : description_(std::move(description)), file_(std::move(file)) {}

Timeline* Timeline::create(std::shared_ptr<const TimelineDescription> description,
                           std::string file) {
    // An empty description stands in for null, so the other methods can use description_
    // unchecked.
    if (!description) {
        description = std::make_shared<TimelineDescription>();
    }
    auto* timeline = new Timeline(std::move(description), std::move(file));
    timeline->autorelease();
    return timeline;
}

// The description is shared, not copied; it is const, so playback state lives in each timeline
// alone.
Timeline* Timeline::clone() const {
    return create(description_, file_);
}

void Timeline::setLastFrameCallFunc(std::function<void()> callback) {
    lastFrameCallback_ = std::move(callback);
}

void Timeline::setFrameEventCallFunc(std::function<void(const TimelineFrameEvent&)> callback) {
    frameEventCallback_ = std::move(callback);
}

// Fires no frame events. Before the timeline has a target there are no bindings, so the frame is
// just remembered and startWithTarget shows it.
void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    playing_ = false;
    done_ = false;
    currentFrame_ = std::max(0, frame);
    applyFrame(currentFrame_);
}

void Timeline::play(const std::string& name, bool loop) {
    const TimelineAnimation* animation = description_->findAnimation(name);
    if (!animation) {
        logWarning("ui", "\"%s\": the timeline has no animation \"%s\"", file_.c_str(),
                   name.c_str());
        return;
    }
    ++generation_;
    from_ = animation->from;
    to_ = animation->to;
    loop_ = loop;
    playing_ = true;
    done_ = false;
    elapsed_ = 0.0;
    framesPlayed_ = 0;
    // The first frame is shown below at once, but its events wait for the next step.
    firstFrameReached_ = false;
    currentFrame_ = from_;
    applyFrame(from_);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindTargets(target);
    applyFrame(currentFrame_);
}

void Timeline::stop() {
    // Tells a reachFrame further up the call stack that its play is over.
    ++generation_;
    playing_ = false;
    bindings_.clear();
    Action::stop();
}

void Timeline::bindTargets(Node* root) {
    bindings_.clear();
    if (!root) {
        return;
    }
    for (const TimelineTrack& track : description_->tracks) {
        // Targets outside the node the timeline runs on are left alone.
        if (Node* node = resolveTarget(root, track.target)) {
            // The raw track pointer stays valid because description_ owns the tracks for the
            // timeline's whole life. The -1 matches no key index, so the first applyFrame sets the
            // image.
            bindings_.push_back({&track, WeakRef<Node>(node), -1});
        }
    }
}

void Timeline::applyFrame(int frame) {
    for (Binding& binding : bindings_) {
        Node* node = binding.node.get();
        if (!node) {
            continue;
        }
        const std::vector<TimelineKey>& keys = binding.track->keys;
        switch (binding.track->property) {
            case TrackProperty::Position:
                node->setPosition(valueAt(keys, frame));
                break;
            case TrackProperty::Scale: {
                const Vec2 scale = valueAt(keys, frame);
                node->setScale(scale.x, scale.y);
                break;
            }
            case TrackProperty::Rotation:
                node->setRotation(valueAt(keys, frame).x);
                break;
            case TrackProperty::Opacity:
                // Clamped before the cast, as 300 would otherwise wrap to 44; 127.5 rounds to 128.
                node->setOpacity(static_cast<uint8_t>(
                    std::lround(std::clamp(valueAt(keys, frame).x, 0.0f, 255.0f))));
                break;
            case TrackProperty::Visible:
                node->setVisible(keys[keyAt(keys, frame)].visible);
                break;
            case TrackProperty::Image: {
                const int index = static_cast<int>(keyAt(keys, frame));
                if (index != binding.shownImageKey) {
                    binding.shownImageKey = index;
                    if (auto* widget = dynamic_cast<Widget*>(node)) {
                        const ImageSource& image = keys[static_cast<size_t>(index)].image;
                        widget->setTimelineImage(image.name, image.isSpriteFrame
                                                                 ? Widget::TextureResType::Plist
                                                                 : Widget::TextureResType::Local);
                    }
                }
                break;
            }
        }
    }
}

bool Timeline::reachFrame(int frame) {
    // Compared after each callback: a different value means that the callback began another play,
    // paused or stopped, and this frame's remaining work is dropped.
    const uint64_t generation = generation_;
    currentFrame_ = frame;
    applyFrame(frame);
    const auto& events = description_->events;
    // Needs events sorted by frame; those sharing a frame fire in list order.
    auto first = std::lower_bound(
        events.begin(), events.end(), frame,
        [](const TimelineEventDescription& event, int f) { return event.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it) {
        // Copies: a callback may replace or clear itself.
        if (auto callback = frameEventCallback_) {
            callback(TimelineFrameEvent{it->name, frame, getTarget()});
            if (generation_ != generation) {
                return false;
            }
        }
    }
    if (frame != to_) {
        return true;
    }
    // Set before the callback, so that a replay started there is not marked done afterwards.
    if (!loop_) {
        playing_ = false;
        done_ = true;
    }
    if (auto callback = lastFrameCallback_) {
        callback();
        if (generation_ != generation) {
            return false;
        }
    }
    // False also ends the stepping when a single play has reached its last frame.
    return loop_;
}

void Timeline::step(float dt) {
    if (!playing_) {
        return;
    }
    // Callbacks may stop this timeline (and so release it) or remove its node.
    RefPtr<Timeline> hold(this);
    // Reached before any time is added, so events on the first frame fire, and a one-frame single
    // play finishes here.
    if (!firstFrameReached_) {
        firstFrameReached_ = true;
        if (!reachFrame(from_)) {
            return;
        }
    }
    const double fps = description_->fps;
    const int length = to_ - from_ + 1;
    elapsed_ += dt;
    // The target comes from total time, not from a sum of rounded steps: at 30 frames a second,
    // 0.1 s gives 3.
    const int target = static_cast<int>(std::floor(elapsed_ * fps + FRAME_SLACK));
    // Visits every frame in between, so a long dt does not skip events.
    while (playing_ && framesPlayed_ < target) {
        ++framesPlayed_;
        // For frames 10 to 14 the length is 5: after 4 frames both modes show 14, after 7 a loop
        // shows 12.
        const int frame =
            loop_ ? from_ + framesPlayed_ % length : std::min(from_ + framesPlayed_, to_);
        if (!reachFrame(frame)) {
            return;
        }
    }
    if (loop_ && framesPlayed_ >= length) {
        // Keep the counters small on endless loops; the frame stays the same.
        const int cycles = framesPlayed_ / length;
        // Whole cycles leave both counters together, which keeps them in step: 12 frames at length
        // 5 become 2, and elapsed_ loses the time of 10 frames.
        framesPlayed_ -= cycles * length;
        elapsed_ -= cycles * length / fps;
    }
}

}  // namespace engine::ui
