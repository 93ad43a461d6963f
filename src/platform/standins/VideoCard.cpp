/*
 * Builds the card out of sprites and labels around the centre of the screen, then lets frame time
 * run it. init() lays out the node tree and schedules update(), which adds up the seconds and
 * widens the bar. The timer and the Skip button both finish through end(), so whichever comes
 * first decides the result that the owner hears.
 */
#include "platform/standins/VideoCard.h"

#include "engine/Engine.h"
#include "engine/scene/ButtonMenu.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <utility>

namespace verdantia::platform {

namespace {

constexpr int kVeilOpacity = 200;
constexpr Color kTrackColor{18, 51, 92};
constexpr Color kHighlight{255, 217, 61};

// From the card's centre.
constexpr Rect kProgressBar{-390, -136, 780, 18};
constexpr float kTrackBorder = 5;
constexpr Vec2 kScreenCentre{0, 115};
constexpr Vec2 kSkipButtonCentre{0, -378};

} // namespace

void VideoCard::init() {
    const Size screen = screenSize();
    setPosition(screen.centre());
    addFill({-screen.width / 2, -screen.height / 2, screen.width, screen.height}, kBlack)->setOpacity(kVeilOpacity);
    addChild(make<Sprite>("ui_message_window.png"));
    addChild(make<Sprite>("video_card_screen.png"))->setPosition(kScreenCentre);

    // The track comes before the bar, so that the bar is drawn over it. It is 5 units larger on
    // every side: 790 by 28 from (-395, -141).
    addFill({kProgressBar.x - kTrackBorder, kProgressBar.y - kTrackBorder, kProgressBar.width + 2 * kTrackBorder,
             kProgressBar.height + 2 * kTrackBorder},
            kTrackColor);
    progress = addFill(kProgressBar, kHighlight);
    progress->setScaleX(0);

    addText("Video stand-in", 438, 0.95f);
    addText("On a phone, a short ad would play here.", -196, 0.6f);
    addText("Stay to the end for your reward!", -254, 0.6f, kHighlight);
    addSkipButton();
    scheduleUpdate();
}

Sprite* VideoCard::addFill(const Rect& rect, Color color) {
    Sprite* fill = addChild(make<Sprite>("empty_texture.png"));
    fill->setTextureRect({0, 0, rect.width, rect.height});
    // With the anchor in the lower left corner, the position is the corner of the rectangle, and
    // setScaleX() stretches the bar to the right instead of to both sides from its middle.
    fill->setAnchor({0, 0});
    fill->setPosition(rect.origin());
    fill->setColor(color);
    return fill;
}

void VideoCard::addText(std::string_view text, float y, float scale, Color color) {
    Label* label = addChild(make<Label>(text, "font_outlined.fnt"));
    label->setPosition({0, y});
    label->setScale(scale);
    label->setColor(color);
}

void VideoCard::addSkipButton() {
    Button* button = addChild(make<ButtonMenu>())->addChild(make<Button>("btn1_normal.png", "btn1_selected.png"));
    button->setPosition(kSkipButtonCentre);
    button->setCallback([this](Node*) { end(false); });
    addText("Skip", kSkipButtonCentre.y + 4, 0.75f);
}

void VideoCard::update(float dt) {
    elapsed += dt;
    // After 1.5 of the 3 seconds the scale is 0.5. The cap matters for the last frame, which may
    // overshoot the time.
    progress->setScaleX(std::min(elapsed / kSeconds, 1.0f));
    if (elapsed >= kSeconds) end(true);
}

void VideoCard::end(bool watched) {
    // onEnd is emptied before the call, because `elapsed` stays past the limit and update() comes
    // back here in each later frame. The function that was taken out lives until the call returns,
    // even if the callback drops the card.
    if (onEnd) std::exchange(onEnd, nullptr)(watched);
}

} // namespace verdantia::platform
