/// A card of the upgrades menu or the time skips: a title, an icon and a description over one button.
#pragma once

#include "framework/ui/MenuContentItem.h"

#include <string>

namespace verdantia {

class OfferCard : public MenuContentItem {
public:
    float GetItemSize() const override { return card ? card->contentSize().width : 0; }

protected:
    /// Empty parts are left out.
    struct Face {
        std::string_view card{};
        std::string_view icon{};
        std::string_view title{};
        std::string description{};
        std::string caption{};
        std::string_view currencyIcon{};
    };

    /// Builds the card. It and its button both get `tag`.
    void Build(ButtonTag tag, const Face& face);

    Sprite* offerIcon = nullptr;

private:
    Sprite* card = nullptr;
};

} // namespace verdantia
