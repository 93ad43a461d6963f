/*
 * Switches the zoo between its normal, spawning, party and releasing modes. SetGameMode stores the
 * new mode, tells the plots and visitors, and then runs the Enter method that arranges the HUD,
 * clown, hot dog stand and tutorial. The three special modes clear the view first, and
 * EnterNormalMode brings it back.
 */
#include "framework/ui/Animations.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/actors/Visitor.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <utility>

namespace verdantia {

namespace {

void ShowPulsingBanner(Sprite* banner, Label* label) {
    SetNodesVisible({banner, label}, true);
    label->setScale(0.7f);
    Pulse(label, 0.65f, 0.7f, 0.2f);
}

} // namespace

void MainLayer::SetGameMode(Mode mode) {
    // The new mode is stored before anyone is told, so plots and visitors that read GameMode
    // already see it; the old one travels as an argument.
    const Mode oldMode = std::exchange(GameMode, mode);
    for (const auto& plot : AnimalPlots) plot->OnGameModeChanged(mode, oldMode);
    for (Visitor* visitor : Visitors) {
        // Places in the list can be empty.
        if (visitor) visitor->OnGameModeChanged(mode, oldMode);
    }
    if (oldMode == Mode::Spawning) SetHUDSpawnModVisible(false);

    switch (mode) {
    case Mode::Normal: EnterNormalMode(oldMode); break;
    case Mode::Spawning: EnterSpawnMode(); break;
    case Mode::Party: EnterPartyMode(); break;
    case Mode::Releasing: EnterReleaseMode(); break;
    }
}

void MainLayer::EnterNormalMode(Mode oldMode) {
    if (IsHUDStatsAllowed()) ShowHUDStats();
    // The buttons stay away while a party's cash waits in the middle of the screen; collecting it comes here again.
    const bool partyCashWaits = oldMode == Mode::Party && ZooClown->CanCollectCashFromStack();
    // Leaves the message and the hidden buttons alone until the cash is taken.
    if (!partyCashWaits) {
        RestoreHUDButtons();
        HideHUDElement(HUDLeaveSpawn);
        HideMessage();
    }

    // The frame brings both boosters in from their hidden states.
    if (AnimalPlots[0]->NumberOfAnimals > 0 && ZooHotdogStand->GetState() == HotdogStand::State::Initial)
        ZooHotdogStand->Hide(true);
    ZooClown->Hide();

    // True only when coming back from spawning or from a party with nothing left to collect.
    // Setting normal mode at startup passes false.
    ResumeTutorialInNormalMode(oldMode == Mode::Spawning || (oldMode == Mode::Party && !partyCashWaits));
}

void MainLayer::ClearViewForMode() {
    HideHUDButtons();
    HideSideHUD();
    ZooHotdogStand->Hide(false);
}

void MainLayer::EnterSpawnMode() {
    ShowMessage("SPAWN MODE", "Spawn animals to increase profits!", "", 0);
    ClearViewForMode();
    ZooClown->Hide();
    ShowHUDLeaveSpawn();
    HoldTutorialInSpawnMode();
    // During the SpawnMoreAnimals step and before it, the modifier stays hidden.
    if (CurrentTutorialStep > TutorialStep::SpawnMoreAnimals) {
        SetHUDSpawnModVisible(true);
        UpdateHUDSpawnMod();
    }
}

void MainLayer::EnterPartyMode() {
    ConfettiTimer = 0;
    ClearViewForMode();
    SetHUDLinksVisible(false);
    HideTutorialNodes();

    HUDModeLabel->setText("Collect quickly for X4 cash!");
    ShowPulsingBanner(HUDModeBanner, HUDModeLabel);
    Rect bar = HUDModeTimeBar->textureRect();
    // Starts each party with a full bar, whatever width the last one left.
    bar.width = Units(kModeTimeBarWidth);
    HUDModeTimeBar->setTextureRect(bar);
    HUDModeTimeBar->setVisible(true);
}

void MainLayer::EnterReleaseMode() {
    HideHUDStats();
    HideHUDVideoForGems();
    ClearViewForMode();
    ZooClown->Hide();
    for (Visitor* visitor : Visitors) {
        if (visitor) visitor->Hide();
    }
    ShowPulsingBanner(HUDReleaseBanner, HUDReleaseLabel);
}

} // namespace verdantia
