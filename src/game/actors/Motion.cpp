/*
 * Turns a motion from the tables into an endless action on a limb, replacing whatever the limb was
 * doing.
 */
#include "game/actors/Motion.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace verdantia {
namespace {

constexpr float kSpringBackSeconds = 0.8f;
constexpr float kSpringRestSeconds = 1.2f;

ActionPtr OneRound(const Motion& motion, float speedFactor) {
    const float step = motion.seconds * speedFactor;
    if (motion.kind == Motion::Kind::Swing) {
        return act::sequence(act::rotateTo(step, motion.a), act::rotateTo(step, motion.b));
    }
    if (motion.kind == Motion::Kind::Stretch) {
        return act::sequence(act::scaleTo(step, motion.a, motion.b), act::scaleTo(step, 1));
    }
    // The speed factor leaves the rest alone: 0.3 seconds at factor 0.5 gives 0.15 + 0.4 + 1.2, a
    // round of 1.75 seconds.
    return act::sequence(act::scaleTo(step, motion.a, motion.b),
                         act::elasticOut(act::scaleTo(kSpringBackSeconds * speedFactor, 1)),
                         act::delay(kSpringRestSeconds));
}

} // namespace

void Motion::RunOn(Node* limb, float speedFactor) const {
    // Returns before stopping anything, so a limb without a motion keeps the actions it has.
    if (!limb || kind == Kind::None) return;
    limb->stopAllActions();
    limb->runAction(act::forever(OneRound(*this, speedFactor)));
}

} // namespace verdantia
