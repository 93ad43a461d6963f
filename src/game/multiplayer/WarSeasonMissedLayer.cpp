/*
 * Greets the player with one of two messages, chosen each time the window is shown: a welcome
 * while the zoo's war season is number 1, otherwise a note that the last one was missed. Its
 * button leads to the multiplayer screen.
 */
#include "game/multiplayer/WarSeasonMissedLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

void WarSeasonMissedLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::ShowLeaderboard, "Show Leaderboard", FromCentre(0, kButtonY));
}

void WarSeasonMissedLayer::OnShow() {
    MessageWindowLayer::OnShow();
    const bool firstSeason = GetMainLayer()->warSeason == 1;
    SetTitle(firstSeason ? "WAR - FIRST SEASON!" : "WAR - WE MISS YOU!");
    whileShown.AddParagraph(
        fmt::format("{} Participate in wars to collect rewards and trophies at the end of the season!",
                    firstSeason ? "Welcome to the first war season!" : "You missed the last war season!"),
        FromCentre(0, kButtonY + 720));
    whileShown.AddPicture("ui_war.png", FromCentre(0, kButtonY + 300));
}

// The base class handles the tap as well, after the multiplayer screen has been asked for.
void WarSeasonMissedLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::ShowLeaderboard) GetMainLayer()->ShowOverlayMenu(ScreenId::Multiplayer);
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
