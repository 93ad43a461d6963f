/*
 * Picks icon and texts by the kind of upgrade and builds a card from them, with the gem price as
 * the button's caption.
 */
#include "game/screens/progression/TimeSkipItem.h"

#include "game/rules/Upgrade.h"

namespace verdantia {

namespace {

struct SkipLook {
    std::string_view icon;
    std::string_view title;
    std::string_view description;
};

// The views point to string literals, so they stay valid after the return. A kind that is no time
// skip gets an empty look.
SkipLook LookOf(UpgradeKind kind) {
    switch (kind) {
    case UpgradeKind::SkipOneHour:
        return {"ui_item_timeskip1.png", "1h TIME SKIP", "Get 1 hour worth of cash instantly!"};
    case UpgradeKind::SkipFourHours:
        return {"ui_item_timeskip2.png", "4h TIME SKIP", "Get 4 hours worth of cash instantly!"};
    case UpgradeKind::SkipOneDay:
        return {"ui_item_timeskip3.png", "24h TIME SKIP", "Get 24 hours worth of cash instantly!"};
    case UpgradeKind::SkipFiveDays:
        return {"ui_item_timeskip4.png", "5d TIME SKIP", "Get 5 days worth of cash instantly!"};
    default: return {};
    }
}

} // namespace

void TimeSkipItem::init() {
    OfferCard::init();
    // TimeSkipLayer reads this field when the card is tapped, to compare the price and to buy. The
    // skip must not be null, as its kind is read next.
    purchasable = skip;
    const SkipLook look = LookOf(skip->Kind);
    Build(ButtonTag::Upgrade, {.card = "ui_item_card_timeskip.png",
                               .icon = look.icon,
                               .title = look.title,
                               .description = std::string(look.description),
                               .caption = std::to_string(skip->GemPrice),
                               .currencyIcon = "icon_gem.png"});
}

} // namespace verdantia
