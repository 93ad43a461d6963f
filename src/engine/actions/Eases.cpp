// The actions that bend another action's time.

#include "engine/actions/Actions.h"

#include <cmath>

namespace verdantia::act {
namespace {

/// Each curve is written once, as its ease-in; the other two forms are mirrored from it.
using Curve = float (*)(float t, float parameter);

enum class Form { In, Out, InOut };

class Ease final : public Action {
public:
    // The base is initialised before the members, so the duration is read while `inner` still
    // holds the action.
    Ease(ActionPtr inner, Curve curve, Form form, float parameter)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve), form_(form), parameter_(parameter) {}

    void start(Node& node) override { inner_->start(node); }
    // Back and elastic curves leave the range 0 to 1, so the inner action must accept such
    // progress.
    void apply(Node& node, float progress) override { inner_->apply(node, bend(progress)); }

private:
    float bend(float t) const {
        // The ends skip the curve, so an action starts and finishes exactly even where a curve,
        // like the elastic one, need not be 0 at 0.
        if (t <= 0 || t >= 1) return t;
        if (form_ == Form::In) return curve_(t, parameter_);
        // Power 2 at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        if (form_ == Form::Out) return 1 - curve_(1 - t, parameter_);
        // Each half runs the curve at double speed and half height: with power 2, 0.25 gives 0.125
        // and 0.75 gives 0.875.
        return t < 0.5f ? curve_(2 * t, parameter_) / 2 : 1 - curve_(2 - 2 * t, parameter_) / 2;
    }

    ActionPtr inner_;
    Curve curve_ = nullptr;
    Form form_ = Form::In;
    float parameter_ = 0;
};

ActionPtr ease(ActionPtr inner, Curve curve, Form form, float parameter = 0) {
    return std::make_unique<Ease>(std::move(inner), curve, form, parameter);
}

float powerCurve(float t, float power) {
    return std::pow(t, power);
}

float sineCurve(float t, float) {
    return 1 - std::cos(t * kPi / 2);
}

// Falls to about -0.1 near t = 0.42, crosses zero near 0.63 and reaches 1 at t = 1.
float backCurve(float t, float) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The swing doubles with every tenth of t. One swing lasts `period`, which must not be 0.
float elasticCurve(float t, float period) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

/// Three growing hops and a last rise, all parabolas of one steepness, on a time axis of 2.75.
float bounceCurve(float t, float) {
    const float time = t * 2.75f;
    float hopStart = 0;
    for (float hop = 0.25f;; hop *= 2) {
        // The last hop, of 2, is cut off at its peak, where 1 * 1 = 1. At t = 0.5 the time is
        // 1.375, inside the hop from 0.75 to 1.75, which gives 0.625 * 0.375 = 0.234.
        if (time <= hopStart + hop || hop == 2) return (time - hopStart) * (hopStart + hop - time);
        hopStart += hop;
    }
}

} // namespace

ActionPtr easeIn(ActionPtr inner, float power) {
    return ease(std::move(inner), powerCurve, Form::In, power);
}

ActionPtr easeOut(ActionPtr inner, float power) {
    return ease(std::move(inner), powerCurve, Form::Out, power);
}

ActionPtr easeInOut(ActionPtr inner, float power) {
    return ease(std::move(inner), powerCurve, Form::InOut, power);
}

ActionPtr sineIn(ActionPtr inner) {
    return ease(std::move(inner), sineCurve, Form::In);
}

ActionPtr sineOut(ActionPtr inner) {
    return ease(std::move(inner), sineCurve, Form::Out);
}

ActionPtr sineInOut(ActionPtr inner) {
    return ease(std::move(inner), sineCurve, Form::InOut);
}

ActionPtr backIn(ActionPtr inner) {
    return ease(std::move(inner), backCurve, Form::In);
}

ActionPtr backOut(ActionPtr inner) {
    return ease(std::move(inner), backCurve, Form::Out);
}

ActionPtr elasticIn(ActionPtr inner, float period) {
    return ease(std::move(inner), elasticCurve, Form::In, period);
}

ActionPtr elasticOut(ActionPtr inner, float period) {
    return ease(std::move(inner), elasticCurve, Form::Out, period);
}

ActionPtr bounceOut(ActionPtr inner) {
    return ease(std::move(inner), bounceCurve, Form::Out);
}

} // namespace verdantia::act
