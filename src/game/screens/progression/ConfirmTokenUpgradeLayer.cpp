/*
 * Warns before a large token purchase, with the text made once in `init` and the picture added
 * again at each showing. Yes hands the purchase to the main layer and then closes the window. This
 * layer knows neither the upgrade nor its price, so the main layer must already know which
 * purchase is waiting.
 */
#include "game/screens/progression/ConfirmTokenUpgradeLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void ConfirmTokenUpgradeLayer::init() {
    MessageWindowLayer::init();
    SetTitle("BE SMART!");
    AddParagraph("Hold on a second! This upgrade costs more than 50% of your current wildlife tokens. Are you sure you "
                 "want to spend so much? You won't get these back!",
                 FromCentre(0, 340), {.scale = 0.6f, .width = 800, .z = 66});
}

void ConfirmTokenUpgradeLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::Yes, "Yeah, do it!", FromCentre(0, kButtonY), {.scale = 0.8f});
}

void ConfirmTokenUpgradeLayer::OnShow() {
    MessageWindowLayer::OnShow();
    whileShown.AddPicture("ui_confirm_token_upgrade.png", FromCentre(0, kButtonY + 306));
}

void ConfirmTokenUpgradeLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::Yes) {
        GetMainLayer()->ConfirmTokenUpgradePurchase();
        OnBack(false);
    }
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
