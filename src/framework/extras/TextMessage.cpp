/*
 * Shows a text for a limited time, optionally moving and fading it, and then hands itself back to
 * the game manager. `Setup` resets movement, opacity and fading, so their setters come after it.
 */
#include "framework/extras/TextMessage.h"

#include "framework/app/GameManagerBase.h"
#include "framework/ui/NodeBuilder.h"

#include <algorithm>

namespace verdantia {

namespace {

// The clamp keeps the conversion within a byte; the fraction is cut off, so 0.5 gives 127.
std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255);
}

} // namespace

void TextMessage::Setup(std::string_view text, Vec2 position, float seconds, Node* parent, int z) {
    Setup(text, GameManagerBase::GetFontNameForCurrentLanguage(), position, seconds, parent, z);
}

void TextMessage::Setup(std::string_view text, std::string_view font, Vec2 position, float seconds, Node* parent,
                        int z) {
    duration = seconds;
    elapsed = 0;
    // Means no fade: `update` ends the message at that moment, before it could divide by zero.
    fadeStart = seconds;
    opacityCeiling = 1;
    SetMoveParams(0, {});

    // `Cleanup` detaches the label but keeps it, so an earlier one is dropped here.
    Destroy();
    label = Into(parent).AddLabel(text, position, {.font = font, .align = TextAlign::Centre, .z = z});
    scheduleUpdateDetached();
}

void TextMessage::update(float dt) {
    elapsed += dt;
    if (elapsed >= duration) {
        // Nothing of the message is touched after it has been handed back.
        GameManagerBase::Instance().FreeTextMessage(this);
        return;
    }
    if (!label) return;
    // With a duration of 4, a fade from 3 and a ceiling of 0.8, the opacity at 3.5 is 0.5 * 0.8 =
    // 0.4.
    if (elapsed >= fadeStart) label->setOpacity(ToByte((duration - elapsed) / (duration - fadeStart) * opacityCeiling));
    if (moveSpeed > 0) label->setPosition(label->position() + moveDirection * (moveSpeed * dt));
}

void TextMessage::Cleanup() {
    unscheduleUpdate();
    if (label) label->removeFromParent();
}

void TextMessage::Destroy() {
    if (label) label->removeFromParent();
    label = nullptr;
}

void TextMessage::SetOpacity(float opacity) {
    opacityCeiling = std::clamp(opacity, 0.0f, 1.0f);
    label->setOpacity(ToByte(opacityCeiling));
}

void TextMessage::SetColor(float red, float green, float blue) {
    SetColor({ToByte(red), ToByte(green), ToByte(blue)});
}

void TextMessage::SetMoveParams(float speed, Vec2 direction) {
    moveSpeed = speed;
    moveDirection = direction;
}

void TextMessage::SetFadeOutStartTime(float time) {
    // The inner minimum and maximum keep the bounds in order for a negative duration, as
    // `std::clamp` requires.
    fadeStart = std::clamp(time, std::min(0.0f, duration), std::max(0.0f, duration));
}

} // namespace verdantia
