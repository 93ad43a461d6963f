/*
 * Runs the tutorial as a chain of steps held in `CurrentTutorialStep`. `SetupTutorialStep` is the
 * hub: it advances if asked, passes over steps that cannot be played, prepares the zoo, and then
 * shows the message and the hand. `FinishTutorialStep` reports a step as done, the hold and resume
 * methods adapt the nodes to changes of game mode, and `UpdateTutorial` lets old messages fade.
 * The last methods settle which hand may show, since the hint hand gives way to the tutorial's.
 */
#include "framework/app/Analytics.h"
#include "framework/app/GameAudio.h"
#include "framework/services/AdManager.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

// Applies only where `CanHideTutorialMessage` allows it; the messages of other steps do not time
// out.
constexpr float kMessageSeconds = 15;

/// By step; the first and the last have none.
constexpr std::string_view kMessages[] = {
    "",
    "Spawn an animal! Tap on the first plot to choose one.",
    "Collect 20 cash!",
    "Spawn more animals on the first plot!",
    "Unlock the 2nd plot! Remember to spawn new animals.",
    "Spawn an animal on the 2nd plot!",
    "Collect 500 cash! Remember to spawn new animals to increase profits.",
    "Automate plot #1! To buy upgrades tap the \"hammer\" icon in the top-right corner.",
    "Serve hot dog to increase profits!",
    "Collect 100K cash! Remember to spawn new animals!",
    "Look, there's a clown! Are you ready for a ZOO party?",
    "Collect 20M cash! Remember to spawn new animals, discover new things!",
    "Unlock the 6th plot to release animals back into the nature!",
    "",
};

// `SetupTutorialStep` passes over these steps while no video ad can be shown.
bool NeedsVideo(TutorialStep step) {
    return step == TutorialStep::ServeHotdog || step == TutorialStep::ZooParty;
}

} // namespace

void MainLayer::CreateTutorialNodes() {
    PlaceTutorialHandOn(this);
    CreateTutorialMessage();
    HideTutorialMessage();
}

void MainLayer::HideTutorialNodes() {
    HideTutorialHand();
    HideTutorialMessage();
}

// With `advance` it first moves on by one step; without it the current step is set up again, as
// after a return from another mode.
void MainLayer::SetupTutorialStep(bool advance) {
    if (advance) {
        // `Done` is final. Advancing from it would run past the end of `kMessages`.
        if (CurrentTutorialStep == TutorialStep::Done) return;
        if (CurrentTutorialStep != TutorialStep::Welcome) PlaySound("tutorial_step_done");
        CurrentTutorialStep = static_cast<TutorialStep>(static_cast<int>(CurrentTutorialStep) + 1);
    }
    // Gives the message its full time again, also when the same step is repeated.
    TutorialMessageTime = 0;

    const TutorialStep step = CurrentTutorialStep;
    if (step == TutorialStep::Welcome) return;
    // The recursion ends because each round raises the step. With no ad at hand, finishing
    // `AutomateFirstPlot` passes over `ServeHotdog` and lands on `Collect100K`. A repeated step is
    // passed over too if ads have run out since.
    if (NeedsVideo(step) && !AdManager::Instance().CanShowVideoAd()) return SetupTutorialStep(true);
    if (step == TutorialStep::Done) {
        HideTutorialNodes();
        // Setting up `Done` again would log the event again, so `ResumeTutorialInNormalMode`
        // checks for that step before it calls.
        LogEvent(analytics::kTutorialComplete);
        return;
    }

    // The step before ends with the start of a party, whose end sets this one up again.
    if (step == TutorialStep::Collect20M && GameMode == Mode::Party) return;
    // Preparing comes first: it may reveal the button by which the hand is placed, and for
    // `AutomateFirstPlot` it may return to the normal mode, without which the message would be
    // dropped.
    PrepareTutorialStep(advance);
    // The step's number is the index, so the table must keep the order of the enum.
    ShowTutorialMessage(kMessages[static_cast<int>(step)], true);
    PlaceTutorialHandForStep();
}

// A report for a step that is not the current one does nothing, so callers need not check how far
// the player is.
void MainLayer::FinishTutorialStep(TutorialStep step) {
    if (CurrentTutorialStep == step) SetupTutorialStep(true);
}

// Runs on every setup of a step, repeats included, so whatever must happen only once needs a guard
// of its own.
void MainLayer::PrepareTutorialStep(bool justReached) {
    switch (CurrentTutorialStep) {
    case TutorialStep::SpawnMoreAnimals: ShowHUDSpawn(); break;
    case TutorialStep::UnlockSecondPlot:
    case TutorialStep::Collect500:
        // The step before held production, which may have left the first plot with nothing to tap for.
        if (AnimalPlots[0]->CashOnStack.IsZero() && !AnimalPlots[0]->IsActivated()) AnimalPlots[0]->Activate();
        break;
    case TutorialStep::ChooseSecondAnimal: HideHUDElement(HUDSpawn); break;
    case TutorialStep::AutomateFirstPlot:
        ShowHUDMenu();
        HideHUDElement(HUDSpawn);
        // A mere repeat of the step leaves the player in the mode they chose.
        if (justReached && GameMode == Mode::Spawning) SetGameMode(Mode::Normal);
        SetNextFreeSpinAndWinTime(true, true);
        break;
    case TutorialStep::Collect100K:
        if (!IsOverlayShown()) ShowHUDMultiplayer();
        break;
    case TutorialStep::Collect20M:
        // The flag set below keeps a repeated setup from filling up the tickets again.
        if (!VideoForGemsFirstTicketsDone) VideoForGemsTickets = GetVideoForGemsMaxTickets();
        VideoForGemsFirstTicketsDone = true;
        break;
    default: break;
    }
}

void MainLayer::PlaceTutorialHandForStep() {
    switch (CurrentTutorialStep) {
    case TutorialStep::ChooseFirstAnimal: ShowTutorialHand(GetAnimalPlotPosition(0) + Units(40, 0), false); break;
    case TutorialStep::SpawnMoreAnimals:
        ShowTutorialHand({HUDSpawn->position().x + Units(44), Units(116)}, false);
        break;
    case TutorialStep::ChooseSecondAnimal: ShowTutorialHand(GetAnimalPlotPosition(1) + Units(40, 0), false); break;
    case TutorialStep::AutomateFirstPlot: PointTutorialAtMenuButton(); break;
    case TutorialStep::ServeHotdog: ShowTutorialHand(From(ZooHotdogStand, 50, 50), false); break;
    case TutorialStep::ZooParty: ShowTutorialHand(From(ZooClown, 20, 60), false); break;
    // Steps with nothing to point at must still clear the hand left by the step before.
    default: HideTutorialHand(); break;
    }
}

void MainLayer::PointTutorialAtMenuButton() {
    ShowTutorialHand(GetHUDMenuHome() - Units(40, 40), true);
}

void MainLayer::ResumeTutorialInNormalMode(bool backFromOtherMode) {
    if (CurrentTutorialStep == TutorialStep::ServeHotdog && TutorialHand) TutorialHand->setVisible(true);
    if (CurrentTutorialStep == TutorialStep::SpawnMoreAnimals) {
        // A single animal means that the step is still to be done, so the hand goes back to the
        // spawn button. Any other count completes the step.
        if (AnimalPlots[0]->NumberOfAnimals == 1)
            ShowTutorialHand({HUDSpawn->position().x + Units(40), Units(128)}, false);
        else
            SetupTutorialStep(true);
    }
    // Reads the step afresh, as the lines above may have advanced it. An expired message is left
    // alone, because a new setup would reset its time and bring it back.
    if (backFromOtherMode && CurrentTutorialStep != TutorialStep::Done && !IsTutorialMessageExpired())
        SetupTutorialStep(false);
}

// Hides everything, then gives the hand back to `SpawnMoreAnimals`, the one step that is played in
// this mode.
void MainLayer::HoldTutorialInSpawnMode() {
    HideTutorialNodes();
    if (CurrentTutorialStep == TutorialStep::SpawnMoreAnimals)
        ShowTutorialHand(GetAnimalPlotPosition(0) + Units(80, -30), false);
}

void MainLayer::UpdateTutorial(float dt) {
    // Once the cash no longer pays for another animal, the hand shows the way out of the mode.
    if (CurrentTutorialStep == TutorialStep::SpawnMoreAnimals && GameMode == Mode::Spawning &&
        Cash < AnimalPlots[0]->GetSpawnPrice()) {
        const Vec2 wayOut = GetHUDLeaveSpawnHome() + Units(60, 20);
        // This is checked on every update, so the hand is placed only if it is hidden or
        // elsewhere, not anew each time.
        if (!IsTutorialHandVisible() || TutorialHand->position() != wayOut) ShowTutorialHand(wayOut, false);
    }

    // Time under an overlay or in another mode does not count, as the player may not have seen the
    // message.
    if (GameMode == Mode::Normal && !IsOverlayShown()) TutorialMessageTime += dt;
    if (IsTutorialMessageExpired() && IsTutorialMessageAtRest()) FadeOutTutorialMessage();
}

// A message held back by the mode is dropped, not queued; `ResumeTutorialInNormalMode` shows it by
// setting up the step again.
void MainLayer::ShowTutorialMessage(std::string_view text, bool onlyInNormalMode) {
    if (!onlyInNormalMode || GameMode == Mode::Normal) PopUpTutorialMessage(text);
}

// Relies on the order of the enum: the steps from `Collect100K` on may lose their message, except
// `ZooParty`.
bool MainLayer::CanHideTutorialMessage() const {
    return CurrentTutorialStep == TutorialStep::Welcome ||
           (CurrentTutorialStep >= TutorialStep::Collect100K && CurrentTutorialStep != TutorialStep::ZooParty);
}

bool MainLayer::IsTutorialMessageExpired() const {
    return TutorialMessageTime >= kMessageSeconds && CanHideTutorialMessage();
}

void MainLayer::ShowTutorialHand(Vec2 point, bool mirrored) {
    PointTutorialHand(point, mirrored);
    DismissHint(ScreenId::None);
}

bool MainLayer::CanShowHand() const {
    return GameMode == Mode::Normal && !IsTutorialHandVisible() && !IsHandVisible() && !IsOverlayShown();
}

// A hint counts as done only if the screen it pointed at was opened. Any other reason, such as the
// `None` passed by `ShowTutorialHand`, stores false.
void MainLayer::DismissHint(ScreenId openedScreen) {
    if (!IsHandVisible()) return;
    if (HintHandKind == Hint::VideoForGems) VideoForGemsHandIntroDone = openedScreen == ScreenId::VideoForGems;
    if (HintHandKind == Hint::Collection) AnimalCollectionIntroDone = openedScreen == ScreenId::AnimalCollection;
    HideHand();
}

} // namespace verdantia
