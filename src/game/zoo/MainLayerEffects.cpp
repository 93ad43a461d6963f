// Where the zoo's effects start, and what a collector's arrival credits.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/Animations.h"
#include "game/actors/Clown.h"
#include "game/actors/CoinCounterScreen.h"
#include "game/actors/HUDCollector.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {
namespace {

/// Just behind each plot's animal.
constexpr int kTokenZ[kPlotCount] = {32, 26, 29, 23, 19, 14, 7, 10, 4};
// Used for a plot number outside the table above.
constexpr int kStrayTokenZ = -2;
/// How far above the clown's feet the party's cash arrives.
constexpr float kClownCatchHeight = 220;
constexpr float kLevelUpMessageSeconds = 5;

/// A random offset within a box of layout units.
Vec2 Scatter(float halfWidth, float bottom, float top) {
    // Drawn in its own statement because C++ leaves the order in which arguments are evaluated
    // open, and a seeded run could otherwise swap x and y.
    const float x = randomBetween(-halfWidth, halfWidth);
    return Units(x, randomBetween(bottom, top));
}

/// A closed screen has let go of its counter, so only an open one is told of a coin.
CoinCounterScreen* OpenScreenOf(const HUDCollector* coin) {
    // The cast gives null for a parent that is not a coin screen, so callers have to test the
    // result.
    Node* screen = coin->parent();
    return screen && screen->isVisible() ? dynamic_cast<CoinCounterScreen*>(screen) : nullptr;
}

} // namespace

void MainLayer::SpawnHeart(int plot) {
    SpawnHeartAt(GetAnimalPlotPosition(plot) + Scatter(40, 180, 200));
}

void MainLayer::SpawnMusicIcon() {
    SpawnMusicIconAt(ZooClown->position() + Scatter(40, 170, 200));
}

void MainLayer::SpawnWildlifeToken(int plot, int number) {
    const Vec2 ground = GetAnimalPlotPosition(plot);
    // The token numbered kReleaseTokens has depth 0, and lower numbers lie further back. Each unit
    // of depth raises the landing line by 15 and takes 0.05 off the factor: depth 2 gives an
    // offset of -10 and a factor of 0.9.
    const auto depth = static_cast<float>(AnimalPlot::kReleaseTokens - number);
    // The range test keeps a bad plot number from reading past the table.
    const int z = plot >= 0 && plot < kPlotCount ? kTokenZ[plot] : kStrayTokenZ;
    SpawnWildlifeTokenAt(ground + Units(0, 128), ground.y + Units(15 * depth - 40), 1 - 0.05f * depth, z);
}

void MainLayer::OnCollectCash(int plot) {
    const Vec2 from = GetAnimalPlotPosition(plot) + Units(0, -66);
    SpawnCashCollector(from, HUDStatsCashIcon->position());
    // While the plot's party runs, one pickup sends two collectors: one to the HUD icon and this
    // one to the clown.
    if (AnimalPlots[plot]->ZooPartyActive) SpawnCashCollector(from, From(ZooClown, 0, kClownCatchHeight), true);
    if (CurrentTutorialStep == TutorialStep::CollectFirstCash) HideTutorialHand();
}

void MainLayer::OnStackChanged(int /*plot*/) {
    // The hand comes back on each stack change for as long as the step lasts; OnCollectCash hides
    // it.
    if (CurrentTutorialStep == TutorialStep::CollectFirstCash)
        ShowTutorialHand(GetAnimalPlotPosition(0) + Units(40, -40), false);
}

void MainLayer::OnCollectWarPoints(int points) {
    IncrementAchievement(Achievement::AnimalWarPoints, points);
}

void MainLayer::OnSpawnWarPointsCollector(Vec2 from) {
    SpawnWarPointsCollector(from, HUDMultiplayerWarScoreLabel->position());
}

// Called with a collector whose cargo decides what arrival means. Stars are credited only here, so
// losing a star collector on its way would lose its stars, while the cash and coin cases only
// drive effects and displays.
void MainLayer::OnHUDCollectorDone(HUDCollector* collector) {
    using enum HUDCollector::Cargo;
    const int value = collector->GetValue();
    switch (collector->GetCargo()) {
    case Cash:
        // A curved flight is the one that ends at the clown, who throws the cash on as a drop; a
        // straight one ends at the HUD icon.
        if (collector->IsCurved())
            DropCashFromClown();
        else
            Bump(HUDStatsCashIcon, 1.2f);
        break;
    case Stars: CreditStars(value); break;
    case WildlifeToken: CountReleasedToken(); break;
    // The screens that fly coins have paid them already.
    case MythicalCoins:
        // The collector may arrive after its screen was closed, in which case there is no counter
        // left to move.
        if (CoinCounterScreen* screen = OpenScreenOf(collector)) screen->OnMythicalCoinCollected(value);
        break;
    case FossilCoins:
        if (CoinCounterScreen* screen = OpenScreenOf(collector)) screen->OnFossilCoinCollected(value);
        break;
    case WarPoints:
        Bump(HUDMultiplayerWarScoreLabel, 0.7f, 0.5f);
        PlaySound("collect_war_points");
        break;
    }
}

void MainLayer::DropCashFromClown() {
    const Vec2 start = From(ZooClown, 0, kClownCatchHeight) + Scatter(10, -30, 30);
    // Throws to either side with equal chance. The spread of -10 to 10 gives 100 to 120 or 60 to
    // 80, so the middle angles from 81 to 99 never come up.
    const int heading = randomBelow(100) < 50 ? 110 : 70;
    const auto angle = static_cast<float>(heading + randomBelow(21) - 10);
    SpawnCashDrop(start, angle, ZooClown->position().y + Units(randomBetween(-30, 30)), 1);
}

void MainLayer::CreditStars(int stars) {
    PlayerLevelCounter = AddCounts(PlayerLevelCounter, stars);
    // A single test and not a loop, so one arrival calls PlayerLevelUp at most once, however many
    // stars it brings.
    if (PlayerLevelCounter >= GetPlayerLevelStarsRequired()) {
        PlayerLevelUp();
        ShowMessage("LEVEL UP!", "Excellent! Your reward is paid out!", "", kLevelUpMessageSeconds);
        // The text has to match the gem paid on the next line.
        SpawnItemCollect(this, From(HUDMessage, 0, -60), "+1", "hud_stats_gem.png");
        AddGems(1, true);
        PlaySound("levelup");
    }
    // Comes after the level-up so that the label and the star show the new level.
    UpdateHUDPlayerLevel(false);
    PlaySound("collect_star");
}

void MainLayer::CountReleasedToken() {
    // An empty list marks the last token. If 10 were split among 3 tokens at 3 each, the bubble
    // would show 3, then 6, and then 10 instead of 9.
    if (ActiveWildlifeTokens().empty()) {
        // The last arrivals show the exact total, whatever dividing it among the tokens dropped.
        ReleaseTokensShown = ReleaseTokens;
        // This leaves the bubble hidden at scale 0, so showing it again needs its scale set back
        // as well.
        HUDTokenBubble->runAction(act::sequence(act::delay(1.5f), act::backIn(act::scaleTo(0.5f, 0)), act::hide()));
    } else {
        ReleaseTokensShown += ReleaseTokensPerToken;
    }
    HUDTokenBubbleLabel->setText("+" + CountText(ReleaseTokensShown));
    Bump(HUDStatsTokensIcon, 1.3f, 1.1f);
    PlaySound("collect_token");
}

} // namespace verdantia
