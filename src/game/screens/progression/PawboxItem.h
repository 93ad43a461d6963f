#pragma once

#include "framework/ui/MenuContentItem.h"

namespace verdantia {

/// One card of the pawbox shop.
struct PawboxOffer {
    ButtonTag tag = ButtonTag::None;
    std::string_view caption;
    /// Pawboxes that it adds to the unclaimed ones.
    int count = 0;
    int gemPrice = 0;
    // What a purchase is reported as: the pawboxes' source, the item that the gems went to, and the app event.
    const char* source = "";
    const char* gemItem = "";
    const char* appEvent = "";
};

/// The card of a `PawboxOffer`. It carries the offer's tag, as its button does.
class PawboxItem : public MenuContentItem {
public:
    explicit PawboxItem(const PawboxOffer& offer) : offer(offer) {}

    void init() override;
    float GetItemSize() const override;

    /// Brings the count, the price and the button's state up to date.
    void Update();

    const PawboxOffer& offer;

private:
    Label* AddPlateText(std::string_view text, Vec2 position, float scale, float width);
    void CreateButton();

    Sprite* plate = nullptr;
    Label* amountLabel = nullptr;
};

} // namespace verdantia
