/*
 * Starts ready-made scale and rotation motions on a node, or turns it by hand one frame at a time.
 */
#include "framework/ui/Animations.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace verdantia {

void PopIn(Node* node, float scale, float seconds) {
    node->stopAllActions();
    // The start scale must be set before the action runs, since scaleTo sets out from the present
    // scale.
    node->setScale(0);
    node->runAction(act::backOut(act::scaleTo(seconds, scale)));
}

void Pulse(Node* node, float peak, float rest, float seconds) {
    node->stopAllActions();
    node->runAction(act::forever(act::sequence(act::scaleTo(seconds, peak), act::scaleTo(seconds, rest))));
}

void Bump(Node* node, float peak, float rest, float seconds) {
    node->stopAllActions();
    node->setScale(peak);
    node->runAction(act::elasticOut(act::scaleTo(seconds, rest)));
}

void Wiggle(Node* node) {
    node->runAction(act::forever(
        act::sequence(act::rotateBy(0.1f, 10), act::rotateBy(0.2f, -20), act::rotateBy(0.1f, 10), act::delay(1))));
}

void Spin(Node* node, float degreesPerSecond, float dt) {
    node->setRotation(node->rotation() + degreesPerSecond * dt);
}

} // namespace verdantia
