/*
 * Fills the window with the zoo's token count and a season number when it opens, and closes it by
 * its own button.
 */
#include "game/screens/progression/ReleaseAnimalsResultsLayer.h"

#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

void ReleaseAnimalsResultsLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::Close, "Awesome!", FromCentre(0, kButtonY));
}

void ReleaseAnimalsResultsLayer::OnShow() {
    const MainLayer* zoo = GetMainLayer();
    // The title counts the season before the current one: with Season at 4 it says #3.
    SetTitle(fmt::format("RELEASE ANIMALS #{} RESULTS", zoo->Season - 1));
    const Sprite* picture =
        whileShown.AddPicture("ui_featureunlocked_releaseanimals.png", FromCentre(0, kButtonY + 470));
    whileShown.AddLabel("+" + CountText(zoo->ReleaseTokens), From(picture, 0, -290),
                        {.font = kOutlinedFont, .scale = 1.3f});
    PlaySound("ui_wildlifetokens");
    MessageWindowLayer::OnShow();
}

void ReleaseAnimalsResultsLayer::MenuCallback(Node* sender) {
    // The tag alone doesn't tell the "Awesome!" button from closeButton, so the sender is compared
    // too; whatever else is tapped goes to the base class.
    if (sender == closeButton || TappedTag(sender) != ButtonTag::Close) return MessageWindowLayer::MenuCallback(sender);

    // The button fires as its touch ends, so the zoo has no touch to ignore.
    OnBack(false);
    PlaySound("tap_hud");
}

} // namespace verdantia
