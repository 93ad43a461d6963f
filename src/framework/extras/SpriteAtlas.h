#pragma once

#include "engine/scene/Sprite.h"

namespace verdantia {

/// A group of sprites at fixed offsets from one position, which are moved, faded and measured as one. They are children
/// of the parent given to `Setup`, not of the group.
class SpriteAtlas : public Node {
public:
    /// Moves the sprites that the group already has to the new parent.
    void Setup(Node* parent, int z);

    Sprite* AddSprite(std::string_view file, float x, float y);
    Sprite* AddSpriteWithSpriteFrameName(std::string_view frameName, float x, float y);
    void AddSprite(Ref<Sprite> sprite, float x, float y);
    /// Empties the group. Sprites that have a parent stay there.
    void ReleaseSprites() { members.clear(); }

    // An index outside the group gives null or (0, 0), and changes nothing.
    Sprite* GetSprite(int index) const { return Has(index) ? members[index].sprite.get() : nullptr; }
    Vec2 GetSpriteRelativePosition(int index) const { return Has(index) ? members[index].offset : Vec2{}; }
    void SetSpriteRelativePosition(int index, float x, float y);
    void SetSpriteVisible(int index, bool visible);

    /// The node's position is the group's.
    void setPosition(Vec2 position) override;
    void OnPositionUpdated();
    void SetOpacity(std::uint8_t opacity);
    /// The extent of the sprites, taken as unscaled and centred on their positions.
    float GetSizeX() const { return Extent(&Vec2::x); }
    float GetSizeY() const { return Extent(&Vec2::y); }

    void RemoveSpritesFromParentNode();
    void AddSpritesToParentNode();

private:
    struct Member {
        Ref<Sprite> sprite;
        Vec2 offset;
    };

    bool Has(int index) const { return index >= 0 && index < static_cast<int>(members.size()); }
    float Extent(float Vec2::*axis) const;

    Node* spritesParent = nullptr;
    int spritesZ = 0;
    std::vector<Member> members;
};

} // namespace verdantia
