// The draggable item: pick-up, drag steps and collisions, the three triggers, strokes and hits,
// and the way home.
#include "GUI/Item/ItemWidget.h"

#include <algorithm>

#include "Common/GTools.h"
#include "Common/SoundManage.h"
#include "Entity/PropModel.h"
#include "GUI/Base/NodeHomeData.h"
#include "Touch/CTouchManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Timeline.h"

namespace {

// These names must match the animations in the timeline; playTimeline passes them on as they are.
constexpr const char* ANI_TOUCH = "aniTouch";
constexpr const char* ANI_DRAGING = "aniDraging";
constexpr const char* ANI_RELEASE = "aniRelease";
constexpr const char* ANI_TRIGGER = "aniTrigger";
constexpr const char* ANI_TRIGGER_STAND = "aniTriggerStand";
constexpr const char* ANI_HIT = "aniHit";
constexpr const char* EVENT_ON_HIT = "OnHit";
// A target with a child of this name is hit through its block child instead of its whole
// rectangle, see checkCollidWithTarget.
constexpr const char* TARGET_BLOCK = "Panel_Block";

// The record's values.
constexpr int ANI_TYPE_TEXTURE = 0;
constexpr int ANI_TYPE_TIMELINE = 1;
// TouchMove picks the trigger by these values; a record with another value still drags and slides
// home but triggers nothing.
constexpr int TRIGGER_TYPE_MOVE = 0;
constexpr int TRIGGER_TYPE_COUNT_DOWN = 1;
constexpr int TRIGGER_TYPE_SKELETAL = 2;
constexpr int GESTURE_TAP = 0;
constexpr int SOUND_TRIGGER_LOOP = 1;
// These index the record's sound list by position, so a sound left out in the middle needs a 0 as
// its placeholder.
constexpr size_t SOUND_TOUCH = 0;
constexpr size_t SOUND_TRIGGER = 1;
constexpr size_t SOUND_RELEASE = 2;
constexpr size_t SOUND_SKELETAL = 3;

// An id of 0 or less means silence, which lets callers pass the 0 that soundAt returns for a
// missing entry.
void playSoundWhenSet(int id) {
    if (id > 0) {
        SoundManage::getInstance()->playSound(id);
    }
}

// Calling an empty std::function throws, so a callback that was not set is skipped here.
void call(const ItemWidget::ItemCallback& callback, ItemWidget* widget) {
    if (callback) {
        callback(widget);
    }
}

}  // namespace

ItemWidget* ItemWidget::create(EGameItemType type) {
    return engine::initAndAutorelease(new ItemWidget(type));
}

// The timeline is reference counted and may outlive the widget, so its callbacks are taken off
// here.
ItemWidget::~ItemWidget() {
    clearTimelineCallbacks();
}

// ---- Home -----------------------------------------------------------------------------------

void ItemWidget::setImage(engine::ui::ImageView* image) {
    // Defaults stored before the image was attached are not applied here; set them after the
    // image, or let reset() or restoreItem() bring them in.
    image_ = image;
}

void ItemWidget::setDefaultPosition(const engine::Vec2& position) {
    defaultPosition_ = position;
    if (image_) {
        image_->setPosition(position);
    }
}

void ItemWidget::setDefaultZOrder(int zOrder) {
    defaultZOrder_ = zOrder;
    if (image_) {
        image_->setLocalZOrder(zOrder);
    }
}

void ItemWidget::setDefaultScale(float scale) {
    defaultScale_ = scale;
    if (image_) {
        image_->setScale(scale);
    }
}

// Actions stop first, otherwise a slide still running would move the image away from home again.
// hitIndex_ keeps its value, but with the target list empty getCollideTarget() returns null for
// it.
void ItemWidget::reset() {
    if (image_) {
        image_->stopAllActions();
        image_->setTouchEnabled(false);
        image_->setPosition(defaultPosition_);
        image_->setLocalZOrder(defaultZOrder_);
        image_->setScale(defaultScale_);
        image_->setVisible(true);
    }
    NodeHomeData::setNodeCounter(this, 0);
    hideAfterRestore_ = false;
    targets_.clear();
}

void ItemWidget::setEnabled(bool enabled) {
    if (image_) {
        image_->setTouchEnabled(enabled);
    }
    // Enabling does not set touched_; that happens in onItemTouch.
    if (!enabled) {
        touched_ = false;
    }
}

bool ItemWidget::isEnabled() const {
    return image_ && image_->isTouchEnabled();
}

// Plays the way home as one sequence on the image: slide, scale, then a final step that fixes the
// home values. From 500 points away the slide takes 500 / 1000 = 0.5 s and the scaling 0.3 s, so
// the final step comes after about 0.8 s. It needs both the image and the record.
void ItemWidget::restoreItem() {
    if (!image_ || !model_) {
        return;
    }
    if (model_->getAniType() == ANI_TYPE_TEXTURE && !normalTexture_.empty() && renderImage_) {
        renderImage_->loadTexture(normalTexture_);
        renderImage_->ignoreContentAdaptWithSize(true);
    }
    if (model_->getAniType() == ANI_TYPE_TIMELINE) {
        // TouchBegin may have left a callback that starts the looping drag animation. Without
        // clearing it, the last frame of the release animation would start that loop on an item
        // that was let go.
        if (model_->getTriggerType() == TRIGGER_TYPE_COUNT_DOWN && timeline_) {
            timeline_->clearLastFrameCallFunc();
        }
        playTimeline(ANI_RELEASE, false);
    }
    // Drops a pick-up scaling or a landing still in progress, which would compete with the slide.
    image_->stopAllActions();
    const float slide = image_->getPosition().distance(defaultPosition_) / MOVE_SPEED;
    engine::WeakRef<ItemWidget> self(this);
    image_->runAction(engine::Sequence::create(
        engine::MoveTo::create(slide, defaultPosition_),
        engine::ScaleTo::create(SCALE_TIME, model_->getStandScale()),
        engine::CallFunc::create([self] {
            ItemWidget* widget = self.get();
            if (!widget || !widget->image_) {
                return;
            }
            engine::ui::ImageView* image = widget->image_.get();
            // Sets the exact home values once the actions are over. The scale ends at the default
            // scale, even where the stand scale just reached by the action differs.
            image->setPosition(widget->defaultPosition_);
            image->setLocalZOrder(widget->defaultZOrder_);
            image->setScale(widget->defaultScale_);
            // A hidden item is parked outside the screen's lower left corner and keeps touched_ as
            // it was; one that stays visible counts as let go only now, not when the finger lifts.
            if (widget->hideAfterRestore_) {
                const float height = engine::Director::getInstance()->getWinSize().height;
                image->setVisible(false);
                image->setPosition(-height, -height);
            } else {
                widget->touched_ = false;
            }
            // The loop started at pick-up goes on during the slide and ends here, when the item is
            // home.
            if (widget->usesLoopingTriggerSound()) {
                SoundManage::getInstance()->stopSound();
            }
        })));
}

// ---- Touches --------------------------------------------------------------------------------

void ItemWidget::onItemTouchListener(engine::Ref* /*sender*/,
                                     engine::ui::Widget::TouchEventType type) {
    if (!image_) {
        return;
    }
    if (!model_) {
        logMissingModelOnce();
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    // The widget may be released by a callback; it lives until the handler is done.
    const engine::RefPtr<ItemWidget> hold(this);
    // A canceled touch is not a click: a fixed item reacts to Ended alone.
    if (!draggable_) {
        if (type == Type::Ended) {
            TouchClick();
        }
        return;
    }
    switch (type) {
        case Type::Began:
            TouchBegin(image_->getTouchBeganPosition());
            break;
        case Type::Moved:
            TouchMove(image_->getTouchMovePosition());
            break;
        case Type::Ended:
        // A canceled drag takes the same way as a release, so the item still slides home instead
        // of staying where the touch was lost.
        case Type::Canceled:
            TouchEnd(image_->getTouchEndPosition());
            break;
    }
}

// Puts the image under the finger, starts the touch animation and leaves the sounds, scale,
// texture and callback to onItemTouch.
void ItemWidget::TouchBegin(const engine::Vec2& world) {
    if (!image_ || !model_) {
        return;
    }
    // Touch points come in world space while a node's position is in its parent's space, hence the
    // conversion.
    image_->setPosition(toImageParentSpace(world));
    if (model_->getAniType() == ANI_TYPE_TIMELINE) {
        playTimeline(ANI_TOUCH, false);
        if (model_->getTriggerType() == TRIGGER_TYPE_COUNT_DOWN && timeline_) {
            engine::WeakRef<ItemWidget> self(this);
            // For a countdown item the touch animation leads into the looping drag animation. The
            // callback takes itself off first, so that the loop's own last frame cannot start the
            // loop again.
            timeline_->setLastFrameCallFunc([self] {
                if (ItemWidget* widget = self.get()) {
                    widget->timeline_->clearLastFrameCallFunc();
                    widget->playTimeline(ANI_DRAGING, true);
                }
            });
        }
    }
    onItemTouch();
}

// Each drag step moves the image, reports the new position and looks for a target afresh. The move
// and skeletal triggers turn the image's touch off and take over its movement, while a countdown
// goes on under the finger.
void ItemWidget::TouchMove(const engine::Vec2& world) {
    if (!image_ || !model_) {
        return;
    }
    image_->setPosition(toImageParentSpace(world));
    onItemMove(image_->getPosition());
    // Stored because the triggers and later the hits find their target through getCollideTarget();
    // it becomes -1 when the item is over no target.
    hitIndex_ = checkCollidWithTarget();
    if (hitIndex_ < 0) {
        return;
    }
    switch (model_->getTriggerType()) {
        case TRIGGER_TYPE_SKELETAL:
            playTriggerSpineAnimation();
            break;
        case TRIGGER_TYPE_MOVE:
            playTriggerAnimation();
            break;
        case TRIGGER_TYPE_COUNT_DOWN:
            // Every drag step over the target counts, not every entry into it: a tag of 3 is used
            // up after three steps, and then checkCollidWithTarget skips the target. The tag is
            // lowered first, so the trigger callback sees the new count, 0 on the last step.
            lowerTag(getCollideTarget());
            onItemTrigger();
            break;
        default:
            break;
    }
}

void ItemWidget::TouchEnd(const engine::Vec2& world) {
    if (!image_ || !model_) {
        return;
    }
    image_->setPosition(toImageParentSpace(world));
    if (model_->getAniType() == ANI_TYPE_TIMELINE) {
        playTimeline(ANI_RELEASE, false);
    }
    onItemRelease(false);
}

void ItemWidget::TouchClick() {
    onItemClick();
}

// Can also catch an item that is still sliding home: stopping the actions cancels the slide
// together with its final step.
void ItemWidget::onItemTouch() {
    if (!image_ || !model_) {
        return;
    }
    playSoundWhenSet(soundAt(SOUND_TOUCH));
    // A looping trigger sound accompanies the whole drag, so it starts here and onItemTrigger
    // leaves it out.
    if (usesLoopingTriggerSound()) {
        SoundManage::getInstance()->playSound(soundAt(SOUND_TRIGGER), true, true);
    }
    image_->stopAllActions();
    image_->runAction(engine::ScaleTo::create(SCALE_TIME, model_->getTouchScale()));
    image_->setLocalZOrder(pickUpZOrder_);
    image_->setScale(pickUpScale_);
    if (model_->getAniType() == ANI_TYPE_TEXTURE && !touchTexture_.empty() && renderImage_) {
        renderImage_->loadTexture(touchTexture_);
        renderImage_->ignoreContentAdaptWithSize(true);
    }
    call(callbacks_.touch, this);
    // Set after the callback, so during the touch callback isTouched() still gives the state from
    // before this pick-up.
    touched_ = true;
}

void ItemWidget::onItemMove(const engine::Vec2& position) {
    if (callbacks_.move) {
        callbacks_.move(position);
    }
}

// A countdown calls this on each drag step over a target, the move trigger once on landing.
void ItemWidget::onItemTrigger() {
    if (model_ && model_->getSoundTriggerType() != SOUND_TRIGGER_LOOP) {
        playSoundWhenSet(soundAt(SOUND_TRIGGER));
    }
    call(callbacks_.trigger, this);
}

// With stopLoop false the release callback runs when the slide home has just begun, so the image
// is not home yet. With stopLoop true the item stays where it is.
void ItemWidget::onItemRelease(bool stopLoop) {
    playSoundWhenSet(soundAt(SOUND_RELEASE));
    if (stopLoop) {
        if (usesLoopingTriggerSound()) {
            SoundManage::getInstance()->stopSound();
        }
    } else {
        restoreItem();
    }
    call(callbacks_.release, this);
}

void ItemWidget::onFinishTriggerAnimation() {
    call(callbacks_.triggerFinished, this);
}

void ItemWidget::onItemClick() {
    call(callbacks_.click, this);
}

// Hits use the same sound entry as the trigger, without regard to the loop setting.
void ItemWidget::onItemHit() {
    playSoundWhenSet(soundAt(SOUND_TRIGGER));
    call(callbacks_.hit, this);
}

void ItemWidget::onItemHitBegan() {
    call(callbacks_.hitBegan, this);
}

void ItemWidget::onItemHitEnd() {
    call(callbacks_.hitEnd, this);
}

// Tests the targets in the order they were added, so where two overlap the earlier one wins. Both
// sides may be narrowed to a child named by the record's block name.
int ItemWidget::checkCollidWithTarget() {
    if (!image_ || !model_) {
        return -1;
    }
    const std::string block = model_->getBlockName();
    engine::Node* item = image_.get();
    if (!block.empty()) {
        // The block child is looked up under the render image for timeline items and under the
        // image itself for texture items. If it is not found, the whole image is used.
        engine::Node* owner = model_->getAniType() >= ANI_TYPE_TIMELINE
                                  ? static_cast<engine::Node*>(renderImage_.get())
                                  : image_.get();
        if (engine::Node* child = owner ? owner->getChildByName(block) : nullptr) {
            item = child;
        }
    }
    for (size_t i = 0; i < targets_.size(); ++i) {
        engine::ui::Widget* target = targets_[i].get();
        engine::Node* collider = target;
        // With a block name set, a target that has a Panel_Block child is tested by its child of
        // that block name; if it has no such child, it cannot be hit. A target without Panel_Block
        // is tested as a whole.
        if (!block.empty() && target->getChildByName(TARGET_BLOCK) != nullptr) {
            collider = target->getChildByName(block);
        }
        // The tag is the number of triggers or hits a target can still take, so a target needs a
        // tag of at least 1 to be found.
        if (collider == nullptr || target->getTag() <= 0) {
            continue;
        }
        const engine::Rect targetRect = GTools::toWorldRect(collider);
        const bool hit = collideByPoint_ ? targetRect.containsPoint(GTools::toWorldPoint(item))
                                         : targetRect.intersectsRect(GTools::toWorldRect(item));
        if (hit) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- Triggers -------------------------------------------------------------------------------

void ItemWidget::playTriggerAnimation() {
    engine::ui::Widget* target = getCollideTarget();
    if (!image_ || !target) {
        return;
    }
    // Without this, further drag steps would find the target again and restart the landing each
    // time.
    image_->setTouchEnabled(false);
    // The landing replaces the pick-up scaling, which would otherwise go on past it.
    image_->stopAllActions();
    // Destination and scale are read once, at the start; a target that moves during the landing is
    // not followed.
    const engine::Vec2 destination = destinationOn(target, true);
    const float duration = image_->getPosition().distance(destination) / MOVE_SPEED;
    engine::WeakRef<ItemWidget> self(this);
    image_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(duration, destination),
                              engine::ScaleTo::create(duration, target->getScaleX())),
        engine::CallFunc::create([self] {
            if (ItemWidget* widget = self.get()) {
                widget->onItemTrigger();
            }
        }),
        engine::DelayTime::create(TRIGGER_PAUSE), engine::Hide::create(),
        engine::CallFunc::create([self] {
            if (ItemWidget* widget = self.get()) {
                widget->onFinishTriggerAnimation();
            }
        })));
}

// Moves the item onto the target, then plays the trigger animation there and opens the stroke
// phase. Unlike the move trigger, it leaves the image visible and waits for strokes handled by
// doGesture.
void ItemWidget::playTriggerSpineAnimation() {
    engine::ui::Widget* target = getCollideTarget();
    if (!image_ || !target) {
        return;
    }
    // Tells the owner before the slide begins; onItemTrigger is not part of this path.
    call(callbacks_.skeletalTrigger, this);
    image_->setTouchEnabled(false);
    image_->stopAllActions();
    const engine::Vec2 destination = destinationOn(target, false);
    const float duration = image_->getPosition().distance(destination) / MOVE_SPEED;
    engine::WeakRef<ItemWidget> self(this);
    image_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(duration, destination),
                              engine::ScaleTo::create(duration, target->getScaleX())),
        engine::CallFunc::create([self] {
            ItemWidget* widget = self.get();
            if (!widget) {
                return;
            }
            widget->playTimeline(ANI_TRIGGER, false);
            engine::logDebug("item", "Action_TriggerStand=%s", ANI_TRIGGER_STAND);
            // Strokes are accepted from the moment of arrival, but doGesture ignores them until
            // the trigger animation is over.
            if (widget->touchManager_) {
                widget->touchManager_->addTouchCallback();
            }
            widget->showGestureTips();
            if (widget->timeline_) {
                // Shows the tips again at the end of the trigger animation, when a stroke first
                // has an effect. The first stroke replaces this callback.
                widget->timeline_->setLastFrameCallFunc([self] {
                    if (ItemWidget* again = self.get()) {
                        again->showGestureTips();
                    }
                });
            }
            playSoundWhenSet(widget->soundAt(SOUND_SKELETAL));
        })));
}

// ---- Targets --------------------------------------------------------------------------------

void ItemWidget::setTargetWidget(engine::ui::Widget* widget) {
    // Adds to the list rather than replacing it, and a widget passed twice is kept twice. Null is
    // refused here because checkCollidWithTarget uses the entries unchecked.
    if (widget) {
        targets_.emplace_back(widget);
    }
}

// The first target in the list, whether or not the item is over it.
engine::ui::Widget* ItemWidget::getTargetWidget() const {
    return targets_.empty() ? nullptr : targets_.front().get();
}

engine::ui::Widget* ItemWidget::getCollideTarget() const {
    // The index can be -1 after a drag step over nothing, or past the end after the list was
    // cleared. It starts at 0, so before any drag this gives the first target.
    if (hitIndex_ < 0 || static_cast<size_t>(hitIndex_) >= targets_.size()) {
        return nullptr;
    }
    return targets_[static_cast<size_t>(hitIndex_)].get();
}

// The delay runs as an action on the image, so reset() or a new pick-up within the 0.5 s cancels
// the trigger. With a null widget the list stays empty and the trigger later does nothing.
void ItemWidget::changeTargetWidget(engine::ui::Widget* widget) {
    targets_.clear();
    setTargetWidget(widget);
    if (!image_) {
        return;
    }
    engine::WeakRef<ItemWidget> self(this);
    image_->runAction(engine::Sequence::create(engine::DelayTime::create(CHANGE_TARGET_DELAY),
                                               engine::CallFunc::create([self] {
                                                   if (ItemWidget* widget = self.get()) {
                                                       // No drag step has found the new target, so its
                                                       // index is set by hand for getCollideTarget().
                                                       widget->hitIndex_ = 0;
                                                       widget->playTriggerSpineAnimation();
                                                   }
                                               })));
}

// ---- Strokes and hits -----------------------------------------------------------------------

void ItemWidget::showGestureTips() {
    if (gestureTips_) {
        gestureTips_->setVisible(true);
    }
}

void ItemWidget::hideGestureTips() {
    if (gestureTips_) {
        gestureTips_->setVisible(false);
    }
}

void ItemWidget::gestureClickCallBack(int kind, const engine::Vec2& /*position*/) {
    engine::logDebug("item", "ClickCallBack ,nInputKind=%d", kind);
    // Taps count for gesture id 0 and strokes for ids 1 and 2, so one record never answers to
    // both. The kind is merely logged.
    if (model_ && model_->getGestureID() == GESTURE_TAP) {
        doGesture();
    }
}

void ItemWidget::gestureCallBack(int kind) {
    engine::logDebug("item", "GestureCallBack : path =%d", kind);
    // Any stroke hits, whichever template it matched.
    if (model_ && (model_->getGestureID() == 1 || model_->getGestureID() == 2)) {
        doGesture();
    }
}

// Runs one hit: start, landing, end. With a timeline the landing comes from the OnHit frame event
// and the end from the last frame; without one all three happen within this call.
void ItemWidget::doGesture() {
    if (isTimelinePlaying()) {
        return;  // the trigger or the last hit is still being shown
    }
    hideGestureTips();
    hitting_ = true;
    if (!timeline_) {
        onItemHitBegan();
        landHit();
        finishHit();
        return;
    }
    engine::WeakRef<ItemWidget> self(this);
    // An animation with two OnHit events lands twice and lowers the target's tag by 2.
    timeline_->setFrameEventCallFunc([self](const engine::ui::TimelineFrameEvent& event) {
        ItemWidget* widget = self.get();
        if (widget && event.name == EVENT_ON_HIT) {
            widget->landHit();
        }
    });
    // Replaces the last-frame callback left by the skeletal trigger, and is set before the hit
    // animation starts.
    timeline_->setLastFrameCallFunc([self] {
        if (ItemWidget* widget = self.get()) {
            widget->finishHit();
        }
    });
    playTimeline(ANI_HIT, false);
    onItemHitBegan();
}

void ItemWidget::landHit() {
    // Lowered before the callback, which therefore sees the count that remains.
    lowerTag(getCollideTarget());
    onItemHit();
}

// Decides after each hit whether the target needs another. With a tag of 2, the first hit leaves 1
// and the tips return; the second leaves 0 and the phase ends.
void ItemWidget::finishHit() {
    // The callbacks below may drop the last outside reference, and members are still used after
    // them.
    const engine::RefPtr<ItemWidget> hold(this);
    // isHitting() is still true during this callback and false by the time triggerFinished is
    // called.
    onItemHitEnd();
    hitting_ = false;
    playTimeline(ANI_TRIGGER_STAND, false);
    engine::ui::Widget* target = getCollideTarget();
    // A target that has gone from the list counts as finished, so the stroke phase cannot stay
    // open without one.
    if (target == nullptr || target->getTag() < 1) {
        hideGestureTips();
        if (touchManager_) {
            touchManager_->removeTouchCallback();
        }
        onFinishTriggerAnimation();
        playTimeline(ANI_RELEASE, false);
        // This way home does not pass through onItemRelease, so the release sound is played here
        // and the release callback is not called.
        if (restoreAfterHit_) {
            playSoundWhenSet(soundAt(SOUND_RELEASE));
            restoreItem();
        }
    } else {
        showGestureTips();
    }
    // The stand or release animation started above runs on the same timeline; with the hit's
    // callbacks still set, its last frame would call finishHit again.
    clearTimelineCallbacks();
}

// ---- Helpers --------------------------------------------------------------------------------

int ItemWidget::soundAt(size_t index) const {
    if (!model_) {
        return 0;
    }
    const std::vector<int> sounds = model_->getSoundID();
    // With a list of two sounds, index 2 gives 0, which playSoundWhenSet treats as silence.
    return index < sounds.size() ? sounds[index] : 0;
}

// The id is checked too: stopSound is called without an id, so a record set to loop but without a
// trigger sound must not reach it.
bool ItemWidget::usesLoopingTriggerSound() const {
    return model_ && model_->getSoundTriggerType() == SOUND_TRIGGER_LOOP &&
           soundAt(SOUND_TRIGGER) > 0;
}

void ItemWidget::playTimeline(const std::string& name, bool loop) {
    if (!timeline_ || !renderImage_) {
        return;
    }
    // A finished single play has left its node; running it again starts it over.
    renderImage_->stopAction(timeline_.get());
    timeline_->play(name, loop);
    renderImage_->runAction(timeline_.get());
}

bool ItemWidget::isTimelinePlaying() const {
    // The timeline runs on the render image, so without one it counts as not playing and does not
    // block a stroke.
    return timeline_ && renderImage_ && timeline_->isPlaying();
}

void ItemWidget::clearTimelineCallbacks() {
    if (timeline_) {
        timeline_->clearLastFrameCallFunc();
        timeline_->clearFrameEventCallFunc();
    }
}

engine::Vec2 ItemWidget::destinationOn(engine::ui::Widget* target, bool anchorCorrection) const {
    engine::Vec2 destination = toImageParentSpace(GTools::toWorldPoint(target));
    // A target anchored at its lower left corner has its position there, so half its size is added
    // to reach the middle: 100 by 60 shifts the point by (50, 30). The move trigger asks for this,
    // the skeletal one does not.
    if (anchorCorrection && target->getAnchorPoint() == engine::Vec2::ZERO) {
        const engine::Size& size = target->getContentSize();
        destination = destination + engine::Vec2(size.width / 2.0f, size.height / 2.0f);
    }
    return destination;
}

engine::Vec2 ItemWidget::toImageParentSpace(const engine::Vec2& world) const {
    engine::Node* parent = image_ ? image_->getParent() : nullptr;
    // An image outside any layout has no parent to convert to, so the world point is used
    // unchanged.
    return parent ? parent->convertToNodeSpace(world) : world;
}

void ItemWidget::lowerTag(engine::Node* target) {
    if (target) {
        // The floor keeps a used-up target at 0, and a negative tag becomes 0 as well.
        target->setTag(std::max(0, target->getTag() - 1));
    }
}

void ItemWidget::logMissingModelOnce() {
    // The flag belongs to the widget, so each item without a record logs once instead of on every
    // touch event.
    if (!missingModelLogged_) {
        missingModelLogged_ = true;
        engine::logWarning("item", "item %d has no prop record: its touches are ignored", itemId_);
    }
}
