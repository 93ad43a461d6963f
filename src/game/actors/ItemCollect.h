#pragma once

#include "framework/objects/GameObject.h"
#include "game/actors/ItemCollectStyle.h"

namespace verdantia {

class Label;

/// A reward text with an optional icon, such as "+1" and a gem, that rises and then fades where it stands.
class ItemCollect : public GameObject {
public:
    ItemCollect();

    void Setup(Vec2 start, std::string_view text, std::string_view iconName, const ItemCollectStyle& style);
    /// Tilts the rise to either side by up to that many degrees.
    void RandomizeDirection(float maxDegrees);
    bool Tick(float dt) override;

private:
    void LayOut(std::string_view iconName, float scale);

    Label* textLabel;
    Sprite* icon;
    Vec2 direction;
    float elapsed = 0;
    float rate = 1;
    float durationScale = 1;
};

} // namespace verdantia
