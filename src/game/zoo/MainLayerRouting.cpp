/*
 * Opens the zoo's overlay screens and decides what follows when one closes. The Show methods
 * prepare their screen and go through ShowOverlayMenu, which can store a return screen and tab,
 * then dims the zoo, hides the HUD and places the mascot. On closing, OnOverlayMenuHide brings the
 * HUD back, lets FollowUpClosedScreen react and finally returns to the remembered screen. The
 * not-enough-gems screen has a return pair of its own and skips those last two steps, so a detour
 * through it leaves the remembered screen intact.
 */
#include "framework/ui/MenuScene.h"
#include "framework/ui/MessageBoxLayer.h"
#include "framework/ui/SharedMenuLayer.h"
#include "game/actors/Mascot.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/screens/dialogs/FeatureUnlockedLayer.h"
#include "game/screens/dialogs/WelcomeBackLayer.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/screens/progression/AnimalopediaLayer.h"
#include "game/screens/progression/ChooseAnimalLayer.h"
#include "game/screens/progression/OpenPawboxLayer.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <optional>
#include <utility>

namespace verdantia {

namespace {

constexpr int kPawboxDimOpacity = 237;
/// Visits to the pawbox shop count as the first only from this many plots on.
constexpr int kFirstPawboxPlots = 6;

// No pose means no mascot. ScreenId::None ends up there as well, which is how OnHideOverlayMenu
// sends the mascot away.
std::optional<MascotPose> MascotPoseFor(ScreenId id) {
    switch (id) {
    case ScreenId::WelcomeToZoo: return MascotPose::Welcome;
    case ScreenId::WelcomeBack: return MascotPose::IdleCash;
    case ScreenId::Hotdog: return MascotPose::Hotdog;
    case ScreenId::ZooParty: return MascotPose::Party;
    case ScreenId::VideoForGems: return MascotPose::VideoForGems;
    case ScreenId::NotEnoughGems: return MascotPose::NoGems;
    case ScreenId::ReleaseAnimals: return MascotPose::ReleaseAnimals;
    case ScreenId::ReleaseAnimalsResults: return MascotPose::ReleaseAnimalsResult;
    case ScreenId::ConfirmTokenUpgrade: return MascotPose::TokensWarning;
    case ScreenId::WildlifeTokens: return MascotPose::TokensInfo;
    case ScreenId::HavingFunQuestion: return MascotPose::IsFun;
    case ScreenId::NotHavingFun: return MascotPose::NotHavingFun;
    case ScreenId::RateGame: return MascotPose::RateGame;
    default: return std::nullopt;
    }
}

/// Has a tabbed window keep its tab and scroll position at its next showing.
void KeepScrollPosition(ScreenId id) {
    if (auto* window = MainLayer::GetMenuScene().GetMenuLayer<SharedMenuLayer>(id)) window->KeepScrollPosition = true;
}

/// Does nothing unless the open overlay has tabs.
void SelectTabOfOverlay(int tab) {
    // The cast yields null both when no overlay is open and when the open one is of another type.
    auto* window = dynamic_cast<SharedMenuLayer*>(MainLayer::GetMenuScene().GetVisibleOverlayMenu());
    if (window && tab != kNoTab) window->SelectTab(tab);
}

} // namespace

MenuScene& MainLayer::GetMenuScene() {
    return *sharedGameManager().menuScene;
}

bool MainLayer::IsOverlayShown(ScreenId id) {
    return GetMenuScene().IsOverlayMenuVisible(id);
}

bool MainLayer::CanShowOverlayMenu() const {
    return !IsOverlayShown() && !IsOpeningVisitorGiftBox();
}

// With remember set, the return pair is overwritten even by None, which erases an older target.
// Without it the stored pair stays as it is.
void MainLayer::ShowOverlayMenu(ScreenId id, ScreenId returnId, int returnTab, bool remember) {
    // An id without a layer changes nothing, neither the return pair nor the HUD.
    if (!GetMenuScene().GetMenuLayer(id)) return;
    if (remember) {
        ReturnMenuId = returnId;
        ReturnMenuTab = returnTab;
    }
    GetMenuScene().ShowMenu(id);

    HUDOverlayDim->setVisible(true);
    HUDOverlayDim->setOpacity(id == ScreenId::OpenPawbox ? kPawboxDimOpacity : kOverlayDimOpacity);
    HideHUDStats();
    HideHUDVideoForGems();
    HideHUDButtons();
    HideHUDElement(HUDLeaveSpawn);
    HideSideHUD();

    MarkScreenOpened(id);
    DismissHint(id);
    PlaceMascotBeside(id);
}

// The first-time flags are set on opening, whether or not the player goes on to play.
void MainLayer::MarkScreenOpened(ScreenId id) {
    if (id == ScreenId::FossilStoneAssemble) FirstAssembleFossilStoneDone = true;
    if (id == ScreenId::MythicalMemoryGame) FirstMythicalMemoryGamePlayDone = true;
    if (id == ScreenId::Pawboxes && AnimalPlotsUnlocked >= kFirstPawboxPlots) FirstOpenPawboxDone = true;
}

void MainLayer::PlaceMascotBeside(ScreenId id) {
    const std::optional<MascotPose> pose = MascotPoseFor(id);
    // One overlay can follow another directly, so the mascot may still be set up beside the
    // previous screen.
    if (ZooMascot->isVisible()) ZooMascot->Cleanup();
    if (pose) ZooMascot->Setup(GetMenuScene().GetMenuLayer(id), *pose);
    ZooMascot->setVisible(pose.has_value());
}

// The int argument is ignored. In the automation step the tutorial hand is moved onto the menu
// here, and FollowUpMainMenu takes it back to the zoo on closing.
void MainLayer::ShowMainMenu(int) {
    MenuLayer* mainMenu = GetMenuScene().GetMenuLayer(ScreenId::MainMenu);
    if (mainMenu && CurrentTutorialStep == TutorialStep::AutomateFirstPlot) PlaceTutorialHandOn(mainMenu);
    ShowOverlayMenu(ScreenId::MainMenu);
}

// The same window serves all messages, so a new call replaces the title and text of the one
// before.
void MainLayer::ShowMessageBox(std::string_view title, std::string_view text, ScreenId returnId, int returnTab) {
    constexpr float kScale = 0.8f;
    auto* window = GetMenuScene().GetMenuLayer<MessageBoxLayer>(ScreenId::MessageBox);
    window->SetTitle(title, kScale);
    window->SetMessageText(text, kScale);
    ShowOverlayMenu(ScreenId::MessageBox, returnId, returnTab);
}

// Passing false for remember protects the pair of the screen underneath. Say ZooSpecialists was
// opened with MainMenu as its return: closing this screen leads back to ZooSpecialists, and
// closing that still leads to MainMenu.
void MainLayer::ShowNotEnoughGems(ScreenId returnId, int returnTab) {
    NotEnoughGemsReturnId = returnId;
    NotEnoughGemsReturnTab = returnTab;
    ShowOverlayMenu(ScreenId::NotEnoughGems, ScreenId::None, kNoTab, false);
}

void MainLayer::ShowAnimalopedia(int plot, AnimalKind kind, int index) {
    // Kept for FollowUpClosedScreen, which reopens the collection at this kind when the screen
    // closes.
    animalopediaKind = kind;
    ShowOverlayMenu(ScreenId::Animalopedia);
    GetMenuScene().GetMenuLayer<AnimalopediaLayer>(ScreenId::Animalopedia)->Setup(plot, kind, index);
}

void MainLayer::ShowAnimalCollection(AnimalKind kind, ScreenId returnId) {
    ShowOverlayMenu(ScreenId::AnimalCollection, returnId);
    // The enum value serves as the tab index, so the order of AnimalKind and that of the tabs have
    // to agree.
    GetMenuScene().GetMenuLayer<SharedMenuLayer>(ScreenId::AnimalCollection)->SelectTab(static_cast<int>(kind));
}

void MainLayer::ShowChooseAnimal(int plot) {
    GetMenuScene().GetMenuLayer<ChooseAnimalLayer>(ScreenId::ChooseAnimal)->SetupForPlot(plot);
    ShowOverlayMenu(ScreenId::ChooseAnimal);
}

void MainLayer::ShowFeatureUnlocked(Feature feature) {
    GetMenuScene().GetMenuLayer<FeatureUnlockedLayer>(ScreenId::FeatureUnlocked)->SetupForFeature(feature);
    ShowOverlayMenu(ScreenId::FeatureUnlocked);
}

void MainLayer::ShowWelcomeBack(double secondsAway) {
    auto* window = GetMenuScene().GetMenuLayer<WelcomeBackLayer>(ScreenId::WelcomeBack);
    // The plots keep their idle cash while the window shows the total; it is cleared when the
    // window closes.
    window->SetDeltaTimeAndCash(secondsAway, IdleCashTotal);
    ShowOverlayMenu(ScreenId::WelcomeBack);
}

void MainLayer::ShowOpenPawbox(const WildAnimalPiece& piece) {
    GetMenuScene()
        .GetMenuLayer<OpenPawboxLayer>(ScreenId::OpenPawbox)
        ->SetAnimalPiece(piece.plot, piece.slot, piece.piece);
    ShowOverlayMenu(ScreenId::OpenPawbox);
}

void MainLayer::OnFossilStonePartsAdded(int stack, int count) {
    if (!IsOverlayShown(ScreenId::FossilStoneAssemble)) return;
    auto* screen = GetMenuScene().GetMenuLayer<FossilStoneAssembleLayer>(ScreenId::FossilStoneAssemble);
    // The screen is told of one part at a time: a count of 3 makes three calls, a count of 0 none.
    for (int part = 0; part < count; ++part) screen->OnStonePartItemCountChange(stack, 1, true);
}

void MainLayer::ShowMultiplayer(MultiplayerTab tab) {
    // The tab is chosen before the background check, so it also holds for a screen that is merely
    // left pending.
    GetMultiplayerLayer().preselectedTab = tab;
    if (sharedGameManager().inBackground)
        PendingOverlayMenu = ScreenId::Multiplayer;
    else
        ShowOverlayMenu(ScreenId::Multiplayer);
}

void MainLayer::OnMultiplayerExternalTaskEnd() {
    GetMultiplayerLayer().OnExternalTaskEnd();
}

bool MainLayer::IsMultiplayerUnlocked() const {
    return AnimalPlotsUnlocked >= MultiplayerLayer::kPlotsToUnlock;
}

void MainLayer::OnHideOverlayMenu() {
    HUDOverlayDim->setVisible(false);
    PlaceMascotBeside(ScreenId::None);
    if (IsHUDStatsAllowed()) ShowHUDStats();
    // During a party the buttons stay hidden after the overlay has gone.
    if (GameMode != Mode::Party) RestoreHUDButtons();
}

void MainLayer::OnOverlayMenuHide(ScreenId id) {
    OnHideOverlayMenu();
    if (id == ScreenId::NotEnoughGems) return ReturnFromNotEnoughGems();
    // Must run before ReturnToRememberedScreen, which empties ReturnMenuId, because Stats, Credits
    // and TellAFriend read it here. When they open that screen the pair is overwritten, so it is
    // not opened a second time.
    FollowUpClosedScreen(id);
    ReturnToRememberedScreen(id);
}

/// A screen that is opened here takes the place of the remembered one.
void MainLayer::FollowUpClosedScreen(ScreenId id) {
    switch (id) {
    case ScreenId::MainMenu: FollowUpMainMenu(); break;
    case ScreenId::CloudSync: FollowUpCloudSync(); break;
    case ScreenId::WelcomeToZoo: FinishTutorialStep(TutorialStep::Welcome); break;
    case ScreenId::Hotdog: FinishTutorialStep(TutorialStep::ServeHotdog); break;
    case ScreenId::ZooParty: FinishTutorialStep(TutorialStep::ZooParty); break;
    case ScreenId::SpinAndWin: FirstSpinAndWinDone = true; break;
    case ScreenId::WarSeasonEnded: ForgetWarSeasonResult(); break;
    case ScreenId::Multiplayer: UpdateScoreLabel(); break;
    case ScreenId::ConfirmTokenUpgrade: ShowMainMenu(); break;
    case ScreenId::ChooseAvatar: ShowMultiplayer(MultiplayerTab::Settings); break;
    case ScreenId::Animalopedia:
        // Has to be set before the collection opens, or the list would not come back at the place
        // the player left.
        KeepScrollPosition(ScreenId::AnimalCollection);
        ShowAnimalCollection(animalopediaKind);
        break;
    case ScreenId::WelcomeBack:
        for (const auto& plot : AnimalPlots) plot->ClearIdleCash();
        break;
    case ScreenId::ReleaseAnimalsResults:
        // After an interrupted release the results appear in another mode.
        // FinishInterruptedRelease has unlocked the first plot by then, so nothing is left to do.
        if (GameMode != Mode::Releasing) break;
        AnimalPlots[0]->Unlock();
        // Leaving Releasing also ends UpdateReleaseSequence, which would otherwise open the
        // results again on the next frame.
        SetGameMode(Mode::Normal);
        break;
    case ScreenId::OpenPawbox:
        OnUnclaimedPawboxesChanged();
        ShowOverlayMenu(ScreenId::Pawboxes);
        break;
    case ScreenId::DailyRewards:
        if (HasNewDailyReward()) DailyRewardsWindowCloseDate = serverDate;
        break;
    case ScreenId::TellAFriend:
    case ScreenId::Stats:
    case ScreenId::Credits: ShowOverlayMenu(ReturnMenuId != ScreenId::None ? ReturnMenuId : ScreenId::Settings); break;
    case ScreenId::Settings:
        KeepScrollPosition(ScreenId::MainMenu);
        ShowOverlayMenu(ScreenId::MainMenu);
        break;
    default: break;
    }
}

void MainLayer::FollowUpMainMenu() {
    if (CurrentTutorialStep != TutorialStep::AutomateFirstPlot) return;
    PlaceTutorialHandOn(this);
    PointTutorialAtMenuButton();
    // The step moves on only if the upgrade was bought in the menu. Otherwise it stands, with the
    // hand pointing at the menu button again.
    if (IsPurchasedAutomateProductionUpgrade(0)) SetupTutorialStep(true);
    if (IsHUDSpawnAllowed()) ShowHUDSpawn();
}

// The closing has three outcomes. In the welcome step it leads on to the welcome screen and leaves
// the intro flag alone; outside it, the first closing just sets the flag, and later ones go to the
// settings.
void MainLayer::FollowUpCloudSync() {
    if (CurrentTutorialStep == TutorialStep::Welcome)
        ShowOverlayMenu(ScreenId::WelcomeToZoo);
    else if (CloudSyncIntroDone)
        ShowOverlayMenu(ScreenId::Settings);
    else
        CloudSyncIntroDone = true;
}

void MainLayer::ReturnFromNotEnoughGems() {
    const ScreenId id = std::exchange(NotEnoughGemsReturnId, ScreenId::None);
    const int tab = std::exchange(NotEnoughGemsReturnTab, kNoTab);
    ShowOverlayMenu(id, ScreenId::None, kNoTab, false);
    // Selecting the tab has to wait until the screen is open, since SelectTabOfOverlay acts on the
    // visible overlay.
    SelectTabOfOverlay(tab);
}

void MainLayer::ReturnToRememberedScreen(ScreenId closed) {
    // The target is taken out before the next screen opens, so each return happens once and that
    // screen may store a new one.
    const ScreenId id = std::exchange(ReturnMenuId, ScreenId::None);
    const int tab = std::exchange(ReturnMenuTab, kNoTab);
    if (id == ScreenId::None) return;
    // Set before the menu is shown, so that the player finds the list where it was when leaving
    // for one of these two screens.
    if (id == ScreenId::MainMenu && (closed == ScreenId::ZooSpecialists || closed == ScreenId::Achievements))
        KeepScrollPosition(id);
    ShowOverlayMenu(id);
    SelectTabOfOverlay(tab);
}

} // namespace verdantia
