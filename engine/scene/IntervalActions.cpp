// Interval actions on node properties.
#include "engine/scene/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Animates node properties by interpolating between a value captured at start and an end value.
// Each startWithTarget runs the base version first, then reads the node; update turns progress
// into a new property value and does nothing without a target. The "To" moves and turns reuse the
// "By" classes by working out the delta at start, while ScaleBy goes the other way and works out
// an end scale for ScaleTo. Clones are built from the configured arguments, not from values
// captured during a run.
uint8_t lerpChannel(uint8_t from, uint8_t to, float progress) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - from) * progress;
    // Eased progress can pass 1 or drop below 0, and converting an out-of-range float to uint8_t
    // is undefined, hence the clamp. From 0 to 255 at progress 1.1 the value 280.5 becomes 255; at
    // 0.5, 127.5 rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

// ---- MoveBy / MoveTo ------------------------------------------------------------------------

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    // Equal to the start position, so the first update sees no outside movement unless something
    // moves the node in between.
    previousPosition_ = startPosition_;
}

void MoveBy::update(float progress) {
    if (!target_) {
        return;
    }
    // Whatever moved the node since the last step moves the path with it.
    startPosition_ += target_->getPosition() - previousPosition_;
    // With a delta of 100 from x = 0, progress 0.2 puts the node at 20. If something else pushes
    // it to 25, the start becomes 5 and progress 0.4 gives 45. This lets two moves run on one node
    // and add up. JumpBy bends the path by supplying its own offsetAt.
    const Vec2 next = startPosition_ + offsetAt(progress);
    target_->setPosition(next);
    previousPosition_ = next;
}

MoveTo::MoveTo(float duration, const Vec2& position)
    : MoveBy(duration, Vec2::ZERO), endPosition_(position) {}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

MoveTo* MoveTo::clone() const {
    // Passes the end position, because delta_ is zero before the first start and specific to one
    // run afterwards.
    return create(duration_, endPosition_);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance depends on where the node stands now, so it is worked out afresh at each start.
    // Movement from elsewhere during the run still shifts the path, and then the node ends off
    // endPosition_ by that amount.
    delta_ = endPosition_ - target->getPosition();
}

// ---- JumpBy / JumpTo ------------------------------------------------------------------------

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : MoveBy(duration, delta), height_(height), jumps_(std::max(jumps, 0)) {}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

Vec2 JumpBy::offsetAt(float progress) const {
    // The fraction within the current jump, from 0 up to 1. It is 0 at progress 1, so the last
    // jump lands on the ground, and zero jumps leave a straight line.
    const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0f);
    // The factor 4 makes the parabola peak at exactly height_ in mid-jump: with 2 jumps and height
    // 50, progress 0.25 gives hop 0.5 and a lift of 50.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    return {delta_.x * progress, delta_.y * progress + lift};
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2::ZERO, height, jumps), endPosition_(position) {}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

JumpTo* JumpTo::clone() const {
    return create(duration_, endPosition_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Only the ground distance is replaced; the arc from offsetAt is added on top and is zero at
    // the end, so it needs no correction here.
    delta_ = endPosition_ - target->getPosition();
}

// ---- ScaleTo / ScaleBy ----------------------------------------------------------------------

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endScaleX_(scaleX), endScaleY_(scaleY) {}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endScaleX_, endScaleY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!target_) {
        return;
    }
    // Written from the captured start, so scale changes made elsewhere during the run are
    // overwritten, unlike movement under MoveBy.
    target_->setScale(startScaleX_ + (endScaleX_ - startScaleX_) * progress,
                      startScaleY_ + (endScaleY_ - startScaleY_) * progress);
}

ScaleBy::ScaleBy(float duration, float scaleX, float scaleY)
    : ScaleTo(duration, scaleX, scaleY), factorX_(scaleX), factorY_(scaleY) {}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleBy(duration, scaleX, scaleY));
}

ScaleBy* ScaleBy::clone() const {
    // The factors are passed on, not the end scales, which hold absolute values for one node once
    // the action has started.
    return create(duration_, factorX_, factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which captures the start scales. Keeping the factors apart lets
    // a restart compound: a factor of 1.5 takes scale 2 to 3, and a second run takes 3 to 4.5.
    endScaleX_ = startScaleX_ * factorX_;
    endScaleY_ = startScaleY_ * factorY_;
}

// ---- RotateTo / RotateBy --------------------------------------------------------------------

RotateBy::RotateBy(float duration, float deltaDegrees)
    : ActionInterval(duration), delta_(deltaDegrees) {}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return autoreleased(new RotateBy(duration, deltaDegrees));
}

RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startAngle_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (target_) {
        // Computed from the start angle each time, so rounding does not build up over steps. The
        // angle is not wrapped, and a delta of 720 makes two full turns.
        target_->setRotation(startAngle_ + delta_ * progress);
    }
}

RotateTo::RotateTo(float duration, float degrees) : RotateBy(duration, 0.0f), endAngle_(degrees) {}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

RotateTo* RotateTo::clone() const {
    return create(duration_, endAngle_);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Reduces the turn to the shorter way round. From 350 to 10 degrees the difference is -340,
    // which becomes +20, so the node ends at 370, the same heading as 10. A difference of exactly
    // 180 either way keeps its sign.
    float turn = std::fmod(endAngle_ - startAngle_, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn < -180.0f) {
        turn += 360.0f;
    }
    delta_ = turn;
}

// ---- Fades and tints ------------------------------------------------------------------------

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), endOpacity_(opacity) {}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, endOpacity_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Fading starts from the node's current opacity, so a fade begun partway through another
    // continues without a jump.
    startOpacity_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (target_) {
        target_->setOpacity(lerpChannel(startOpacity_, endOpacity_, progress));
    }
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), endColor_(color) {}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

TintTo* TintTo::clone() const {
    return create(duration_, endColor_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startColor_ = target->getColor();
}

void TintTo::update(float progress) {
    if (target_) {
        // The channels are interpolated and rounded independently; opacity is not touched.
        target_->setColor({lerpChannel(startColor_.r, endColor_.r, progress),
                           lerpChannel(startColor_.g, endColor_.g, progress),
                           lerpChannel(startColor_.b, endColor_.b, progress)});
    }
}

// ---- Blink and DelayTime --------------------------------------------------------------------

Blink::Blink(float duration, int blinks) : ActionInterval(duration), blinks_(std::max(blinks, 1)) {}

Blink* Blink::create(float duration, int blinks) {
    return autoreleased(new Blink(duration, blinks));
}

Blink* Blink::clone() const {
    return create(duration_, blinks_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read before the first update changes visibility, so that stop can put it back.
    originalVisible_ = target->isVisible();
}

void Blink::update(float progress) {
    if (!target_) {
        return;
    }
    // Each blink is a slice: hidden for its first half, shown for its second.
    const float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: progress 0.6 is 0.1 into the second slice, so the node is
    // hidden, and 0.8 is 0.3 in, past the midpoint of 0.25, so it is shown. The slice width is
    // finite because the constructor raises the count to at least 1.
    const float within = std::fmod(progress, slice);
    target_->setVisible(within > slice * 0.5f);
}

void Blink::stop() {
    // The last step can leave the node hidden or shown depending on rounding, so the state from
    // before the run is restored here, also when the action is cut short. This comes before the
    // base stop, while target_ is still set.
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

DelayTime* DelayTime::clone() const {
    // A delay has no setting besides its duration, so that is all a copy needs.
    return create(duration_);
}

}  // namespace engine
