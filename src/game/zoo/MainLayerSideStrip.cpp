/*
 * Keeps a strip of feature buttons at the right edge in step with what the player can reach.
 * UpdateSideHUD adds and removes buttons, while ShowSideHUDWhenDue brings the strip in once it
 * holds one and the zoo is in normal mode with no overlay open. Opening an overlay hides it again.
 */
#include "game/zoo/MainLayer.h"
#include "game/zoo/SideHUDLayer.h"
#include "game/zoo/ZooDepth.h"

namespace verdantia {

namespace {

/// From here on the two mini-games show in the strip, still locked.
constexpr int kMiniGameTeaserPlots = 3;

} // namespace

void MainLayer::CreateSideHUD() {
    // Takes away the strip of an earlier call, so creating it again leaves just one.
    removeAndForget(SideHUD);
    SideHUD = addChild(make<SideHUDLayer>(), depth::kHud);
    SideHUD->setPosition(FromRight(0, 0));
    // The frame slides it in, and switches its buttons on, once it has any.
    HideSideHUD();
}

bool MainLayer::CanShowAssembleFossilStoneInSideHUD() const {
    return AnimalPlotsUnlocked >= kMiniGameTeaserPlots && !IsAllNonRegularAnimalsUnlocked(AnimalKind::Extinct);
}

bool MainLayer::CanShowMythicalMemoryGameInSideHUD() const {
    return AnimalPlotsUnlocked >= kMiniGameTeaserPlots && !IsAllNonRegularAnimalsUnlocked(AnimalKind::Mythical);
}

void MainLayer::UpdateSideHUD() {
    // Can run repeatedly: a button already there is not added twice, and RemoveItem is also called
    // for one that is absent.
    const auto keep = [this](ButtonTag id, bool present) {
        if (!present)
            SideHUD->RemoveItem(id);
        else if (!SideHUD->HasItem(id))
            SideHUD->AddItem(id, false);
    };
    keep(ButtonTag::DailyRewards, IsDailyRewardsAllowed() && !serverDate.empty());
    keep(ButtonTag::SpinAndWin, IsSpinAndWinAllowed());
    keep(ButtonTag::FossilGame, CanShowSideHUD() && CanShowAssembleFossilStoneInSideHUD());
    keep(ButtonTag::MemoryGame, CanShowSideHUD() && CanShowMythicalMemoryGameInSideHUD());
}

void MainLayer::ShowSideHUD() {
    ShowHUDElement(SideHUD, FromRight(0, 0).x, false, false);
    SideHUD->Show();
}

void MainLayer::HideSideHUD() {
    HideHUDElement(SideHUD);
    SideHUD->Hide();
}

void MainLayer::ShowSideHUDWhenDue() {
    // The visibility test keeps a strip that is already in from being slid in again.
    if (SideHUD->isVisible() || IsOverlayShown() || GameMode != Mode::Normal) return;
    if (CanShowSideHUD() && SideHUD->HasAnyItem()) ShowSideHUD();
}

} // namespace verdantia
