// A layout file's timeline: named animations over frame ranges that move, scale, turn, fade,
// show and re-picture the descendants of the node it runs on, with frame events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Action.h"
#include "engine/ui/LayoutDescription.h"

namespace engine::ui {

struct TimelineFrameEvent {
    std::string name;
    int frame = 0;
    // The node the timeline runs on.
    Node* node = nullptr;
};

// How to use it (LayoutLoader::loadTimeline gives a fresh one per call):
//     Timeline* timeline = LayoutLoader::loadTimeline("ui/UI_Hall.csb");
//     panel->runAction(timeline);
//     timeline->play("aniOpenDoor", false);
// A timeline is an action of the node it runs on and finds its tracks' targets by name under
// that node (the node itself first) when it starts. It never ends while paused or looping; a
// single play ends it at the animation's last frame, after the last-frame callback. Several
// timelines can run on one node; stopAllActions stops them all.
class Timeline : public Action {
  public:
    static Timeline* create(std::shared_ptr<const TimelineDescription> description,
                            std::string file);

    // A fresh timeline of the same file: paused at frame 0, no callbacks, no target.
    Timeline* clone() const override;

    // Shows frame `frame` (0 or more) and stops there.
    void gotoFrameAndPause(int frame);
    // Plays the named animation from its first frame; an unknown name changes nothing and logs.
    void play(const std::string& name, bool loop);
    bool isPlaying() const { return playing_; }
    // A single play reached its last frame (the action then ends).
    bool isDone() const override { return done_; }
    int getCurrentFrame() const { return currentFrame_; }
    // The file it was loaded from, for messages.
    const std::string& getFile() const { return file_; }

    // Runs each time a play reaches the animation's last frame. Empty clears it.
    void setLastFrameCallFunc(std::function<void()> callback);
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    // Runs for each event of each frame the playhead reaches. Empty clears it.
    void setFrameEventCallFunc(std::function<void(const TimelineFrameEvent&)> callback);
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

  private:
    Timeline(std::shared_ptr<const TimelineDescription> description, std::string file);

    struct Binding {
        const TimelineTrack* track = nullptr;
        WeakRef<Node> node;
        // Index of the image key shown last, so a held image is not loaded every frame.
        int shownImageKey = -1;
    };

    void bindTargets(Node* root);
    void applyFrame(int frame);
    // Shows `frame`, fires its events and, at the last frame, the last-frame callback. False
    // when a callback started another play, paused or stopped the timeline.
    bool reachFrame(int frame);

    std::shared_ptr<const TimelineDescription> description_;
    std::string file_;
    std::vector<Binding> bindings_;

    int currentFrame_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool done_ = false;
    int from_ = 0;
    int to_ = 0;
    // Seconds since the play began and frames stepped through since then.
    double elapsed_ = 0.0;
    int framesPlayed_ = 0;
    bool firstFrameReached_ = false;
    // Changes with every play, pause and stop, so a step notices what callbacks did.
    uint64_t generation_ = 0;

    std::function<void()> lastFrameCallback_;
    std::function<void(const TimelineFrameEvent&)> frameEventCallback_;
};

}  // namespace engine::ui
