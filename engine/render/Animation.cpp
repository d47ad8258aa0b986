// Frame animations, their cache and the action that plays them.
#include "engine/render/Animation.h"

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

// Null frames in the list are dropped by addSpriteFrame(), so the animation may hold fewer frames
// than were given.
Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        frames_.emplace_back(frame);
    }
}

// The frame covers the whole texture. When no texture comes back, no frame is added and the caller
// is not told.
void Animation::addSpriteFrameWithFile(const std::string& file) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
        addSpriteFrame(SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize())));
    }
}

namespace {

std::unique_ptr<AnimationCache>& cacheSlot() {
    static std::unique_ptr<AnimationCache> instance;
    return instance;
}

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!cacheSlot()) {
        cacheSlot() = std::make_unique<AnimationCache>();
    }
    return cacheSlot().get();
}

// Pointers from earlier getInstance() calls dangle after this; the next call builds a new, empty
// cache.
void AnimationCache::reset() {
    cacheSlot().reset();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) {
        // An animation already stored under this name is replaced.
        animations_[name] = animation;
    }
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

// The silent lookup, for callers that expect a miss; getAnimation() uses it and logs one.
Animation* AnimationCache::findAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    Animation* animation = findAnimation(name);
    if (!animation) {
        logWarning("render", "animation \"%s\" not found", name.c_str());
    }
    return animation;
}

Animate* Animate::create(Animation* animation) {
    // The constructor reads the animation at once, so null has to be stopped here.
    if (!animation) {
        return nullptr;
    }
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

// The length is fixed here, while update() reads the frames and loops afresh: changing the
// animation later alters which frames show, not how long the action runs.
Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())),
      animation_(animation) {}

// The copy plays the same Animation object; what is shown and the saved frame are not carried
// over.
Animate* Animate::clone() const {
    return create(animation_.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the update(0) below sets the first frame at once, also when the
    // action is started again.
    shownIndex_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
    update(0.0f);
}

// Maps progress to a step counted over all loops, then to a frame. With 4 frames and 2 loops there
// are 8 steps: progress 0.5 is step 4, which is frame 0 of the second loop.
void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    const float total = static_cast<float>(frames.size() * animation_->getLoops());
    // A frame boundary reached within float drift counts as reached.
    int step = static_cast<int>(std::floor(progress * total + 1e-4f));
    // Progress 1 would give one step too many and wrap round to the first frame. In the example
    // step 8 is held at 7, so the action ends on frame 3.
    step = std::min(step, static_cast<int>(total) - 1);
    const int index = step % static_cast<int>(frames.size());
    // The sprite is touched only when the frame changes, so a frame set by other code in between
    // stays until the next step.
    if (index != shownIndex_) {
        shownIndex_ = index;
        sprite->setSpriteFrame(frames[static_cast<size_t>(index)].get());
    }
}

void Animate::stop() {
    // The sprite is reached through getTarget(), so restoring comes before the base class's
    // stop(). Without the restore option the last frame shown stays.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget());
        sprite && originalFrame_ && animation_->getRestoreOriginalFrame()) {
        sprite->setSpriteFrame(originalFrame_.get());
    }
    // Lets go of the saved frame, so a second stop() has nothing to put back.
    originalFrame_.reset();
    ActionInterval::stop();
}

}  // namespace engine
