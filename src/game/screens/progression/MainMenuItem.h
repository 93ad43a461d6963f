/// A card of the upgrades menu: an upgrade for sale, or the way to the time skips, specialists or achievements.
#pragma once

#include "game/screens/progression/OfferCard.h"

namespace verdantia {

class Upgrade;

class MainMenuItem : public OfferCard {
public:
    /// Only a card of the kind `ButtonTag::Upgrade` has an upgrade.
    explicit MainMenuItem(ButtonTag kind, Upgrade* upgrade = nullptr) : kind(kind), upgrade(upgrade) {}

    void init() override;
    void update(float dt) override;

    /// Shows a pulsing badge at the button's corner.
    void CreateWarningLabel(std::string_view text);
    void HideWarningLabel() { SetNodesVisible({badge, badgeLabel}, false); }

private:
    void BuildOffer();
    void BuildLink();

    ButtonTag kind = ButtonTag::None;
    Upgrade* upgrade = nullptr;
    Sprite* badge = nullptr;
    Label* badgeLabel = nullptr;
};

} // namespace verdantia
