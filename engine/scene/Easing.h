// Easing: curves over progress 0 to 1 and the actions that wrap an interval action in one.
#pragma once

#include "engine/base/Assert.h"
#include "engine/base/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

enum class EaseKind {
    In,     // t^rate
    Out,    // t^(1/rate)
    InOut,  // t^rate on each half, mirrored
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn,  // the parameter is the period (0.3 by default)
    ElasticOut,
    ElasticInOut,
    BackIn,  // overshoots backwards first
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The eased progress; 0 and 1 map onto themselves exactly. `parameter` is the rate of In, Out
// and InOut and the period of the elastic curves; the others ignore it.
float applyEasing(EaseKind kind, float progress, float parameter);
float defaultEasingParameter(EaseKind kind);

// Runs its inner action with eased progress over the same duration.
class ActionEase : public ActionInterval {
  public:
    ActionEase* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_.get(); }
    EaseKind getKind() const { return kind_; }
    float getParameter() const { return parameter_; }

  protected:
    ActionEase(EaseKind kind, ActionInterval* inner, float parameter);

  private:
    EaseKind kind_;
    RefPtr<ActionInterval> inner_;
    float parameter_;
};

// One class per curve: EaseIn::create(action, rate), EaseElasticOut::create(action[, period]),
// EaseBackOut::create(action), ...
template <EaseKind Kind>
class Ease final : public ActionEase {
  public:
    static Ease* create(ActionInterval* action, float parameter = defaultEasingParameter(Kind)) {
        engineAssert(action != nullptr, "Ease::create: the action is null");
        return action ? autoreleased(new Ease(action, parameter)) : nullptr;
    }
    Ease* clone() const override { return create(getInnerAction()->clone(), getParameter()); }

  private:
    Ease(ActionInterval* action, float parameter) : ActionEase(Kind, action, parameter) {}
};

using EaseIn = Ease<EaseKind::In>;
using EaseOut = Ease<EaseKind::Out>;
using EaseInOut = Ease<EaseKind::InOut>;
using EaseExponentialIn = Ease<EaseKind::ExponentialIn>;
using EaseExponentialOut = Ease<EaseKind::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseKind::ExponentialInOut>;
using EaseSineIn = Ease<EaseKind::SineIn>;
using EaseSineOut = Ease<EaseKind::SineOut>;
using EaseSineInOut = Ease<EaseKind::SineInOut>;
using EaseElasticIn = Ease<EaseKind::ElasticIn>;
using EaseElasticOut = Ease<EaseKind::ElasticOut>;
using EaseElasticInOut = Ease<EaseKind::ElasticInOut>;
using EaseBackIn = Ease<EaseKind::BackIn>;
using EaseBackOut = Ease<EaseKind::BackOut>;
using EaseBackInOut = Ease<EaseKind::BackInOut>;
using EaseBounceIn = Ease<EaseKind::BounceIn>;
using EaseBounceOut = Ease<EaseKind::BounceOut>;
using EaseBounceInOut = Ease<EaseKind::BounceInOut>;

}  // namespace engine
