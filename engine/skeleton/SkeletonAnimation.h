// The skeleton node: a skeleton from a JSON file and an atlas, its animation tracks, listeners,
// and drawing of its region attachments. Updates in the scheduler's animation phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Node {
  public:
    using CompleteListener = AnimationState::CompleteListener;
    using EventListener = AnimationState::EventListener;

    // Null when either file is missing (one log line from the file search) or the skeleton
    // file is not a skeleton (one log line naming it). Lengths are multiplied by `scale`.
    // Files already loaded at the same scale are shared, not read again.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile,
                                     float scale = 1.0f);

    // See AnimationState: null with one log line, and nothing changed, for an unknown name.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    // The name of the animation playing on the track; empty when none.
    std::string getCurrentAnimationName(int track = 0) const;

    // False, with one log line and the skin unchanged, for an unknown skin.
    bool setSkin(const std::string& name);

    // Called at the end of every loop of a looping animation and once at the end of one that
    // does not loop, on every track, after the entry's own listener. Empty clears it.
    void setCompleteListener(CompleteListener listener);
    // The per-entry listener (the same as entry->setCompleteListener).
    void setTrackCompleteListener(TrackEntry* entry, TrackEntry::CompleteListener listener);
    // One listener per event name; empty clears it.
    void setEventListener(const std::string& eventName, EventListener listener);

    Skeleton& getSkeleton() { return skeleton_; }
    const Skeleton& getSkeleton() const { return skeleton_; }
    AnimationState& getState() { return state_; }

    void onEnter() override;
    // Advances the tracks by dt and poses the skeleton; listeners run from here.
    void update(float dt) override;
    // Draws each slot's region attachment in slot order, tinted by the slot colour and the
    // node's displayed colour and opacity. A page image that does not load logs once and its
    // regions draw nothing.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

  private:
    void poseIfNeeded();
    const Texture2D* pageTexture(int page);

    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    // The pose no longer matches the tracks (an animation or skin was set since the last pose).
    bool poseDirty_ = true;
    // Loaded on first draw; the texture cache shares them between skeletons.
    std::vector<RefPtr<Texture2D>> pages_;
    std::vector<bool> pagesTried_;
};

}  // namespace engine
