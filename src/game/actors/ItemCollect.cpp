/*
 * Floats a line of text and an icon upward, then fades them out in place. Setup resets everything
 * a previous use may have changed and lays the pair out around the node's origin. Tick then runs
 * one clock that decides between rising, fading and ending.
 */
#include "game/actors/ItemCollect.h"

#include "engine/base/Random.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/NodeBuilder.h"

namespace verdantia {
namespace {

constexpr float kFadeStart = 1.5f;
constexpr float kLifetime = 2;
constexpr float kRiseSpeed = 120;
constexpr float kTextScale = 0.9f;
constexpr float kIconGap = 10;
/// Stands in for the width of an icon whose picture is not there, or not yet.
constexpr float kUsualIconWidth = 88;

} // namespace

ItemCollect::ItemCollect() : textLabel(addChild(make<Label>("", kOutlinedFont))), icon(addChild(make<Sprite>())) {
    // Lets the single setOpacity on this node fade the text and the icon together.
    setCascadeOpacity(true);
    textLabel->setAnchor(anchor::kLeft);
    icon->setAnchor(anchor::kRight);
}

void ItemCollect::Setup(Vec2 start, std::string_view text, std::string_view iconName, const ItemCollectStyle& style) {
    GameObject::Setup(nullptr, 0);
    direction = {0, 1};
    elapsed = 0;
    rate = style.rate;
    durationScale = style.durationScale;

    textLabel->setText(text);
    textLabel->setScale(kTextScale * style.scale);
    textLabel->setColor(style.color);
    // Comes after the text and its scale are set, because the layout measures the label as it
    // stands.
    LayOut(iconName, style.scale);
    setOpacity(kOpaque);
    setPosition(start);
}

void ItemCollect::LayOut(std::string_view iconName, float scale) {
    float width = ScaledWidth(textLabel);
    icon->setVisible(!iconName.empty());
    if (!iconName.empty()) {
        GameManagerBase::Instance().SpriteSetTexture(icon, iconName);
        icon->setScale(scale);
        const float iconWidth = icon->contentSize().width;
        width += (Units(kIconGap) + (iconWidth > 0 ? iconWidth : kUsualIconWidth)) * scale;
    }
    // The text hangs from its left edge and the icon from its right, so the row is centred. A text
    // 60 wide with a gap of 10 and an icon of 88 makes 158, which puts the edges at -79 and 79.
    textLabel->setPositionX(-width / 2);
    icon->setPositionX(width / 2);
}

// Call it after Setup, which points the direction straight up again.
void ItemCollect::RandomizeDirection(float maxDegrees) {
    const float tilt = randomBetween(0, maxDegrees);
    direction = direction.rotated((randomBelow(100) < 49 ? -tilt : tilt) * kRadiansPerDegree);
}

bool ItemCollect::Tick(float dt) {
    GameObject::Tick(dt);
    // The rate drives both clock and speed, so the height stays the same: at rate 2 the text rises
    // twice as fast for 0.75 seconds instead of 1.5.
    elapsed += rate * dt;
    const float fadeStart = kFadeStart * durationScale;
    const float lifetime = kLifetime * durationScale;
    if (elapsed >= lifetime) return false;

    if (elapsed >= fadeStart)
        setOpacity(static_cast<int>(kOpaque * (lifetime - elapsed) / (lifetime - fadeStart)));
    else if (rate > 0)
        setPosition(position() + direction * (rate * Units(kRiseSpeed) * dt));
    return true;
}

} // namespace verdantia
