// Easing curves and the easing action.
#include "engine/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Maps linear progress onto easing curves and feeds the result to a wrapped interval action.
// ActionEase::update passes each step through applyEasing, which pins both ends and leaves the
// values between them to curve, where the kind selects a formula. The elastic and bounce variants
// share helpers, and their in-out forms run one helper on each half, scaled by 0.5. The wrapper
// holds no animation state of its own: start and stop are forwarded, so the inner action captures
// and restores the node's values.
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;

// The elastic curves take a period; the other curves with a parameter take a rate.
bool takesPeriod(EaseKind kind) {
    return kind == EaseKind::ElasticIn || kind == EaseKind::ElasticOut ||
           kind == EaseKind::ElasticInOut;
}

// Four parabolas of the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. Since 7.5625 is 2.75 squared, the first reaches 1 exactly at t = 1/2.75.
// For t = 0.5 the second applies: t becomes about -0.0455 and the result is about 0.766.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The quarter-period shift puts the sine at -1 when t is 1, so the curve ends on 1. The period is
// a divisor and must not be zero, which the ActionEase constructor ensures for its own calls.
float elasticIn(float t, float period) {
    const float shift = period / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * 2.0f * PI / period);
}

float elasticOut(float t, float period) {
    const float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * PI / period) + 1.0f;
}

float curve(EaseKind kind, float t, float parameter) {
    switch (kind) {
        case EaseKind::In:
            return std::pow(t, parameter);
        case EaseKind::Out:
            return std::pow(t, 1.0f / parameter);
        // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875;
        // the halves meet at 0.5.
        case EaseKind::InOut: {
            const float u = t * 2.0f;
            return u < 1.0f ? 0.5f * std::pow(u, parameter)
                            : 1.0f - 0.5f * std::pow(2.0f - u, parameter);
        }
        // At t = 0 this formula would give 2^-10, about 0.001, not 0; the exact ends come from
        // applyEasing.
        case EaseKind::ExponentialIn:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseKind::ExponentialOut:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseKind::ExponentialInOut:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 10.0f * (t * 2.0f - 1.0f))
                            : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t * 2.0f - 1.0f)));
        case EaseKind::SineIn:
            return 1.0f - std::cos(t * PI / 2.0f);
        case EaseKind::SineOut:
            return std::sin(t * PI / 2.0f);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case EaseKind::ElasticIn:
            return elasticIn(t, parameter);
        case EaseKind::ElasticOut:
            return elasticOut(t, parameter);
        case EaseKind::ElasticInOut:
            return t < 0.5f ? 0.5f * elasticIn(t * 2.0f, parameter)
                            : 0.5f * elasticOut(t * 2.0f - 1.0f, parameter) + 0.5f;
        case EaseKind::BackIn:
            // Negative while t is below about 0.63: t = 0.5 gives roughly -0.088, which is the
            // backward swing.
            return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
        case EaseKind::BackOut: {
            const float u = t - 1.0f;
            return u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT) + 1.0f;
        }
        case EaseKind::BackInOut: {
            const float overshoot = BACK_OVERSHOOT * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * ((overshoot + 1.0f) * u - overshoot);
            }
            u -= 2.0f;
            return 0.5f * (u * u * ((overshoot + 1.0f) * u + overshoot) + 2.0f);
        }
        case EaseKind::BounceIn:
            return 1.0f - bounceOut(1.0f - t);
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            return t < 0.5f ? 0.5f * (1.0f - bounceOut(1.0f - t * 2.0f))
                            : 0.5f * bounceOut(t * 2.0f - 1.0f) + 0.5f;
    }
    return t;
}

}  // namespace

// Progress outside 0 to 1 is pinned to the ends, but results in between may leave that range for
// the back and elastic kinds.
float applyEasing(EaseKind kind, float progress, float parameter) {
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return 1.0f;
    }
    return curve(kind, progress, parameter);
}

float defaultEasingParameter(EaseKind kind) {
    // A rate of 1 makes In, Out and InOut linear.
    return takesPeriod(kind) ? 0.3f : 1.0f;
}

ActionEase::ActionEase(EaseKind kind, ActionInterval* inner, float parameter)
    : ActionInterval(inner->getDuration()), kind_(kind), inner_(inner), parameter_(parameter) {
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // periods. Rates are stored unchanged.
    if (takesPeriod(kind) && !(parameter_ > 0.0f)) {
        parameter_ = defaultEasingParameter(kind);  // a zero period would divide by zero
    }
}

ActionEase* ActionEase::clone() const {
    // The inner action is cloned as well, because it keeps per-run start values that two wrappers
    // must not share.
    return autoreleased(new ActionEase(kind_, inner_->clone(), parameter_));
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float progress) {
    if (target_) {
        inner_->update(applyEasing(kind_, progress, parameter_));
    }
}

void ActionEase::stop() {
    // The inner action needs its own stop call, since some actions undo their effect there, as
    // Blink does with visibility.
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
