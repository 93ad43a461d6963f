/*
 * Adds one text label to the pop-up window and wraps it again whenever its text and scale are set.
 */
#include "framework/ui/MessageBoxLayer.h"

namespace verdantia {

namespace {

constexpr float kMessageWidth = 800;

} // namespace

void MessageBoxLayer::init() {
    MessageWindowLayer::init();
    messageLabel = AddLabel("MESSAGE TEXT", From(windowSprite, 0, 120), {.scale = 0.8f, .width = kMessageWidth});
}

void MessageBoxLayer::SetMessageText(std::string_view text, float scale) {
    messageLabel->setText(text);
    messageLabel->setScale(scale);
    // Comes after the scale, because WrapAt divides by it.
    WrapAt(messageLabel, kMessageWidth);
}

} // namespace verdantia
