// Frame animations: a list of sprite frames shown one after another, the cache that names them,
// and the Animate action that plays one on a sprite.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Action.h"

namespace engine {

class Sprite;

class Animation : public Ref {
  public:
    static Animation* create();
    // `delayPerUnit`: seconds each frame shows; `loops`: times the whole list plays (at least 1).
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of a whole picture file; logs and adds nothing when it is missing.
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    // Whether the sprite shows its first picture again when the animation ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // One pass over the frames, in seconds.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

  private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
  public:
    static AnimationCache* getInstance();
    static void reset();

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    // Silent: null when missing.
    Animation* findAnimation(const std::string& name) const;
    // Logs when missing.
    Animation* getAnimation(const std::string& name) const;

  private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

// Plays an animation on a Sprite over loops x frames x delay seconds; the first frame shows
// when the action starts.
class Animate : public ActionInterval {
  public:
    // Null for a null animation.
    static Animate* create(Animation* animation);

    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Animation* getAnimation() const { return animation_.get(); }

  private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    int shownIndex_ = -1;
};

}  // namespace engine
