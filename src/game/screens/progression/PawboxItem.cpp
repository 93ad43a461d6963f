/*
 * Builds a pawbox shop card from its offer: a plate with an amount and a caption over one button,
 * whose icon and text depend on how the offer is paid for. Update then refreshes what changes with
 * the state of the zoo. The offer is held by reference, so it must outlive the card.
 */
#include "game/screens/progression/PawboxItem.h"

#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <cmath>

namespace verdantia {

void PawboxItem::init() {
    MenuContentItem::init();
    setTag(offer.tag);
    const bool unique = offer.tag == ButtonTag::BuyUniquePawbox;

    plate = AddPicture("ui_item_card_pawbox.png", Units(0, 34), {.z = 63});
    amountLabel = AddPlateText(unique ? "unique part" : fmt::format("+{}", offer.count), From(plate, 110, 202),
                               unique ? 0.5f : 0.8f, 128);
    AddPlateText(offer.caption, From(plate, 0, -206), 0.55f, 370);
    if (unique) AddPicture("ui_pawbox_unique_icon.png", Units(86, 112), {.z = 64});
    CreateButton();
    // Comes last because it writes to the amount label and the button. It also replaces the \"+0\"
    // that an offer without a count has just been given.
    Update();
}

Label* PawboxItem::AddPlateText(std::string_view text, Vec2 position, float scale, float width) {
    Label* label = AddLabel(text, position, {.scale = scale, .width = width, .z = 66});
    label->setLineSpacing(Units(-10));
    return label;
}

void PawboxItem::CreateButton() {
    const auto create = [this](std::string_view priceIcon, std::string_view caption) {
        CreateMenuItem(Units(0, -286), priceIcon, caption, offer.tag, "btn2");
    };
    if (offer.tag == ButtonTag::OpenPawbox)
        create("", "Claim");
    else if (offer.tag == ButtonTag::BuyPawboxForCash)
        create("hud_stats_cash.png", "");
    else
        create("hud_stats_gem.png", std::to_string(offer.gemPrice));
}

float PawboxItem::GetItemSize() const {
    return std::trunc(ScaledWidth(plate));
}

void PawboxItem::Update() {
    MainLayer& zoo = *GetMainLayer();
    // Unclaimed and cash pawboxes are refused once this check finds nothing left to rank up. The
    // unique one goes by CanOpenPawbox alone, and the two plain gem offers stay as built, since
    // their gems are checked at the tap.
    const bool canRankUp = !zoo.IsAllAnimalsOnMaxRank(true);
    switch (offer.tag) {
    case ButtonTag::OpenPawbox:
        amountLabel->setText(std::to_string(zoo.UnclaimedPawboxCount));
        MenuItemSetEnabled(canRankUp && zoo.CanOpenPawbox(false));
        break;
    case ButtonTag::BuyUniquePawbox: MenuItemSetEnabled(zoo.CanOpenPawbox(true)); break;
    case ButtonTag::BuyPawboxForCash: {
        const BigNumber price = zoo.GetExchangeCashForPawboxPrice();
        MenuItemSetText(CashText(price), 0.7f);
        MenuItemSetEnabled(canRankUp && zoo.Cash >= price);
        break;
    }
    default: break;
    }
}

} // namespace verdantia
