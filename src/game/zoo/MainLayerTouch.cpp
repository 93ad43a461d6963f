/*
 * Turns touches on the zoo screen into actions that depend on the game mode. The start of a touch
 * can open a shop or booster window, press a spawn area or begin a swipe; moves feed the swipe or
 * release a spawn area the finger has left; the end collects war points and follows HUD links, but
 * only for a tap. `TouchMoved` carries the difference between tap and drag from one handler to the
 * next. Holds on visitors' gifts run beside all this and are aborted when the finger leaves the
 * visitor or lifts.
 */
#include "engine/scene/MotionStreak.h"
#include "game/actors/Clown.h"
#include "game/actors/HotdogStand.h"
#include "game/actors/Visitor.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace verdantia {

namespace {

/// A touch that ends nearer than this to its start is a tap.
constexpr float kTapDistance = 24;

/// Hidden sprites are never hit.
bool IsOnAny(Vec2 point, std::initializer_list<const Sprite*> sprites, bool inParentSpace = false) {
    return std::ranges::any_of(sprites, [&](const Sprite* sprite) {
        return sharedGameManager().IsPointInSprite(point, sprite, true, inParentSpace);
    });
}

/// The first plot that passes the test, or null.
AnimalPlot* FindPlot(const auto& plots, auto test) {
    // Plots are tried in list order, so where two areas overlap the earlier plot gets the touch.
    const auto found = std::ranges::find_if(plots, [&](AnimalPlot* plot) { return test(*plot); });
    return found != plots.end() ? found->get() : nullptr;
}

bool IsOnSpawnArea(AnimalPlot& plot, Vec2 point) {
    return plot.State == PlotState::Bought && plot.IsSpawnTouch(point);
}

AnimalPlot* FindSpawnArea(const auto& plots, Vec2 point) {
    return FindPlot(plots, [point](AnimalPlot& plot) { return IsOnSpawnArea(plot, point); });
}

AnimalPlot* FindWarPoints(const auto& plots, Vec2 point) {
    return FindPlot(plots,
                    [point](AnimalPlot& plot) { return plot.WarPointsOnStack > 0 && plot.IsWarPointsTouch(point); });
}

} // namespace

// Returns false only for a touch that is refused outright; a touch that hits nothing is still
// claimed, so that its moves and its end can be handled.
bool MainLayer::OnTouchBegan(const Touch& touch) {
    TouchMoved = false;
    // `||` stops at a shown overlay, so `IgnoreNextTouch` stays set until a touch comes with no
    // overlay up. Reading the flag also clears it, so it swallows a single touch.
    if (IsOverlayShown() || std::exchange(IgnoreNextTouch, false)) return false;
    if (MenuLayer::OnTouchBegan(touch)) return true;

    const Vec2 point = touch.location;
    LastSwipedPlot = kNoPlot;
    if (GameMode == Mode::Spawning) {
        // A pressed spawn area ends the handling here, so the same touch cannot also start a gift
        // hold. A touch on the selector goes on to the visitors below.
        if (TouchSpawnArea(point)) return true;
        TouchSpawnSelector(point);
    } else if (GameMode != Mode::Normal || ZooClown->CanCollectCashFromStack()) {
        // While the clown has cash to collect, plots for sale and boosters are not even tested,
        // and the touch goes straight to the swipe.
        BeginSwipe(point);
    } else {
        // A plot for sale uses up the touch, while an opened booster only rules out the swipe.
        if (TouchPlotForSale(point)) return true;
        // War points are collected when the touch ends as a tap.
        if (!TouchBooster(point) && !FindWarPoints(AnimalPlots, point)) BeginSwipe(point);
    }

    for (Visitor* visitor : Visitors) {
        if (visitor && visitor->HasGift(false) && visitor->IsPointInside(point, true)) visitor->BeginCollectGift();
    }
    return true;
}

bool MainLayer::TouchPlotForSale(Vec2 point) {
    const AnimalPlot* forSale = FindPlot(AnimalPlots, [point](AnimalPlot& plot) {
        return plot.IsWaitingForAnimal() && plot.IsPointInside(point, false);
    });
    if (!forSale) return false;
    ShowChooseAnimal(forSale->PlotIndex);
    PlaySound("tap_tab");
    return true;
}

bool MainLayer::TouchBooster(Vec2 point) {
    // Hides the hand only if the current step is the one that points at this booster; the hand of
    // another step stays. The result is always true, so that the tests below can return it
    // directly.
    const auto open = [this](ScreenId window, TutorialStep pointedAtIn, std::string_view sound) {
        if (CurrentTutorialStep == pointedAtIn) HideTutorialHand();
        ShowOverlayMenu(window);
        PlaySound(sound);
        return true;
    };
    if (ZooHotdogStand->CanActivateOrExtend() && ZooHotdogStand->IsPointInside(point))
        return open(ScreenId::Hotdog, TutorialStep::ServeHotdog, "children_ahhh");
    if (ZooClown->CanActivate() && ZooClown->IsPointInside(point))
        return open(ScreenId::ZooParty, TutorialStep::ZooParty, "clown_single_toot");
    return false;
}

// Only begins the press. `OnTouchMoved` ends it if the finger slides off, otherwise `OnTouchEnded`
// does.
bool MainLayer::TouchSpawnArea(Vec2 point) {
    AnimalPlot* plot = FindSpawnArea(AnimalPlots, point);
    if (plot) plot->OnSpawnTouchBegan();
    return plot != nullptr;
}

void MainLayer::TouchSpawnSelector(Vec2 point) {
    if (!IsOnAny(point, {HUDSpawnModBack})) return;
    int chosen = SpawnModIndex;
    for (int i = 0; i < kSpawnModCount; ++i) {
        // Only x counts once the touch is on the bar: half a cell to either side of a label
        // selects it. On a border shared by two cells the higher index wins, as the loop runs on.
        // If no label is near enough, `chosen` keeps the current index and nothing changes.
        if (std::abs(point.x - HUDSpawnModLabels[i]->position().x) <= Units(kSpawnModCellWidth / 2)) chosen = i;
    }
    if (chosen == SpawnModIndex) return;

    SpawnModIndex = chosen;
    UpdateHUDSpawnMod();
    for (const auto& plot : AnimalPlots) {
        if (plot->State == PlotState::Bought) plot->OnSpawnModChanged();
    }
    PlaySound("tap_hud");
}

void MainLayer::OnTouchMoved(const Touch& touch) {
    MenuLayer::OnTouchMoved(touch);
    // Set by the slightest move, which is why `OnTouchEnded` measures the distance as well.
    TouchMoved = true;

    if (GameMode == Mode::Spawning) {
        // The pressed plot is not stored but found again from where the touch started. Each
        // further move outside finds it once more, so `OnSpawnTouchEnded` has to bear repeated
        // calls.
        AnimalPlot* slidOff = FindPlot(AnimalPlots, [&touch](AnimalPlot& plot) {
            return IsOnSpawnArea(plot, touch.startLocation) && !plot.IsSpawnTouch(touch.location);
        });
        if (slidOff) slidOff->OnSpawnTouchEnded();
    } else if (SwipeStreak) {
        SwipeStreak->setPosition(touch.location);
        SwipeAt(touch.location);
    }
    AbortGiftHolds(touch.location, false);
}

void MainLayer::OnTouchEnded(const Touch& touch) {
    MenuLayer::OnTouchEnded(touch);
    LastSwipedPlot = kNoPlot;

    const Vec2 point = touch.location;
    // Only the end point is compared: a finger lifted 10 units from its start has tapped, one
    // lifted 24 units away has not, and one that wandered far but came back has tapped again.
    const bool isTap = !TouchMoved || point.distanceTo(touch.startLocation) < kTapDistance;
    if (GameMode == Mode::Normal && isTap) {
        if (AnimalPlot* plot = FindWarPoints(AnimalPlots, point)) plot->CollectWarPoints();
        TapHUD(point);
    } else if (GameMode == Mode::Spawning) {
        // Goes to the plot under the finger. A plot the finger slid off was already told in
        // `OnTouchMoved`.
        if (AnimalPlot* plot = FindSpawnArea(AnimalPlots, point)) plot->OnSpawnTouchEnded();
    }
    // A gift opens only when the hold completes with the finger still down.
    AbortGiftHolds(point, true);
}

// `onVisitor` selects which holds to abort: false takes those whose visitor the point is off, as
// during a move, and true those whose visitor it is on, as when the finger lifts.
void MainLayer::AbortGiftHolds(Vec2 point, bool onVisitor) {
    for (Visitor* visitor : Visitors) {
        if (visitor && visitor->IsInCollectGift() && visitor->IsPointInside(point, true) == onVisitor)
            visitor->AbortCollectGift();
    }
}

// Opens one window at most: the tests run in order and the first hit ends the chain.
void MainLayer::TapHUD(Vec2 point) {
    // Only the three counters depend on `IsHUDLinksAllowed()`; the video button and the level star
    // work without it.
    const auto isOnLink = [&](std::initializer_list<const Sprite*> counter) {
        return IsHUDLinksAllowed() && IsOnAny(point, counter);
    };
    const auto open = [this](ScreenId id, std::string_view sound) {
        ShowOverlayMenu(id);
        PlaySound(sound);
    };

    if (HUDVideoForGems->isVisible() &&
        IsOnAny(point, {HUDVideoForGemsParts[kFreeTag], HUDVideoForGemsParts[kVideoIcon]}, true))
        open(ScreenId::VideoForGems, "ui_videoforgems");
    else if (isOnLink({HUDStatsCollectionBack, HUDStatsCollectionIcon, HUDStatsCollectionBrowse}))
        ShowOverlayMenu(ScreenId::AnimalCollection);
    else if (isOnLink({HUDStatsTokensBack, HUDStatsTokensIcon, HUDStatsTokensInfo}))
        open(ScreenId::WildlifeTokens, "tap_tab");
    else if (isOnLink({HUDStatsGemsBack, HUDStatsGemsIcon, HUDStatsGemsAdd}))
        open(ScreenId::VideoForGems, "tap_tab");
    else if (IsOnAny(point, {HUDPlayerLevelStarEmpty}))
        open(ScreenId::PlayerLevel, "tap_tab");
}

void MainLayer::MenuCallback(Node* sender) {
    if (!sender || IsOverlayShown()) return;
    switch (TappedTag(sender)) {
    case ButtonTag::MainMenu:
        HUDMenuWarnShown = HUDMenuWarnUpgrade = AchievementRewardReady = false;
        ShowMainMenu();
        break;
    case ButtonTag::Multiplayer:
        HUDMultiplayerWarnRequested = false;
        rankMessageTime = 0;
        ShowOverlayMenu(ScreenId::Multiplayer);
        break;
    case ButtonTag::Spawn: SetGameMode(Mode::Spawning); break;
    case ButtonTag::ReleaseAnimals:
        // With too few plots unlocked, the button explains the feature instead of opening its
        // screen.
        if (AnimalPlotsUnlocked < kPlotsForRelease)
            ShowFeatureUnlocked(Feature::ReleaseAnimals);
        else
            ShowOverlayMenu(ScreenId::ReleaseAnimals);
        break;
    case ButtonTag::Pawboxes: ShowOverlayMenu(ScreenId::Pawboxes); break;
    case ButtonTag::Close:
        if (GameMode == Mode::Spawning) SetGameMode(Mode::Normal);
        break;
    // An unknown tag returns here without a sound; the other cases reach the click below, even
    // `Close` when there is no spawn mode to leave.
    default: return;
    }
    PlaySound("tap_hud");
}

} // namespace verdantia
