/*
 * Keeps sprites together by storing an offset for each and passing the group's changes on to them.
 * Since they hang on a separate parent, they inherit nothing from this node, and every move has to
 * be pushed to them. The group shares ownership, so sprites outlive being taken out of the scene
 * and can be attached again.
 */
#include "framework/extras/SpriteAtlas.h"

#include <algorithm>
#include <limits>

namespace verdantia {

// Detaching comes first, because attaching skips any sprite that still has a parent.
void SpriteAtlas::Setup(Node* parent, int z) {
    RemoveSpritesFromParentNode();
    spritesParent = parent;
    spritesZ = z;
    AddSpritesToParentNode();
}

Sprite* SpriteAtlas::AddSprite(std::string_view file, float x, float y) {
    AddSprite(make<Sprite>(file), x, y);
    return members.back().sprite;
}

Sprite* SpriteAtlas::AddSpriteWithSpriteFrameName(std::string_view frameName, float x, float y) {
    // The engine finds baked frames and image files by the same look-up.
    return AddSprite(frameName, x, y);
}

// Before `Setup` there is no parent, and the sprite just waits in the group. The move into the
// list comes last, as it empties `sprite`.
void SpriteAtlas::AddSprite(Ref<Sprite> sprite, float x, float y) {
    if (spritesParent) spritesParent->addChild(sprite, spritesZ);
    sprite->setPosition(position() + Vec2{x, y});
    members.push_back({std::move(sprite), {x, y}});
}

void SpriteAtlas::SetSpriteRelativePosition(int index, float x, float y) {
    if (!Has(index)) return;
    members[index].offset = {x, y};
    members[index].sprite->setPosition(position() + Vec2{x, y});
}

void SpriteAtlas::SetSpriteVisible(int index, bool visible) {
    if (Has(index)) members[index].sprite->setVisible(visible);
}

void SpriteAtlas::setPosition(Vec2 position) {
    Node::setPosition(position);
    OnPositionUpdated();
}

void SpriteAtlas::OnPositionUpdated() {
    for (const auto& [sprite, offset] : members) sprite->setPosition(position() + offset);
}

void SpriteAtlas::SetOpacity(std::uint8_t opacity) {
    for (const Member& member : members) member.sprite->setOpacity(opacity);
}

// Two sprites 20 wide at x offsets 0 and 50 reach from -10 to 60, which gives 70. The limits start
// reversed so that the first sprite sets both.
float SpriteAtlas::Extent(float Vec2::*axis) const {
    if (members.empty()) return 0;
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const auto& [sprite, offset] : members) {
        const Vec2 half = sprite->contentSize().centre();
        low = std::min(low, (offset - half).*axis);
        high = std::max(high, (offset + half).*axis);
    }
    return high - low;
}

void SpriteAtlas::RemoveSpritesFromParentNode() {
    for (const Member& member : members) {
        if (member.sprite->parent()) member.sprite->removeFromParent();
    }
}

// Sprites that already have a parent are passed over, so a repeated call adds nothing twice.
void SpriteAtlas::AddSpritesToParentNode() {
    for (const Member& member : members) {
        if (spritesParent && !member.sprite->parent()) spritesParent->addChild(member.sprite, spritesZ);
    }
}

} // namespace verdantia
