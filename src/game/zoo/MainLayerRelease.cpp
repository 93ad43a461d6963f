/*
 * Pays wildlife tokens for lifetime earnings in return for starting the zoo over, and caches the
 * profit bonus that the tokens give. StartReleaseAnimals only switches the game and the plots into
 * releasing; the payout follows later through ReleaseAnimals, or at once through
 * FinishInterruptedRelease. Both rely on PayRelease, which works out the amount, stamps the time
 * for the daily wait and resets the season. Code that changes the token count has to mark the
 * bonus dirty, because the getters otherwise return the cached value.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/ui/Layout.h"
#include "game/app/GameManager.h"
#include "game/rules/TokenFormula.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kScorePerRelease = 100;
constexpr int kBaseProfitPerToken = 2;
constexpr double kSwishInterval = 0.1;
constexpr Color kFlashColor{255, 255, 154};

} // namespace

void MainLayer::CalcTokensFromLifetimeCash() {
    TokensFromLifetimeCash = GetTokensWorth(LifetimeCash);
}

// The result refers to the ReleaseTokens member, so a later call changes the value a caller still
// holds.
const BigNumber& MainLayer::CalcReleaseAnimalsTokens() {
    CalcTokensFromLifetimeCash();
    // Tokens spent on upgrades are no longer held, so the next release pays them again.
    ReleaseTokens = TokensFromLifetimeCash - WildlifeTokens;
    return ReleaseTokens;
}

// Reads ReleaseTokens as last computed, so with requireTokens the answer is only as fresh as the
// latest CalcReleaseAnimalsTokens call.
bool MainLayer::CanReleaseAnimals(bool requireTokens) const {
    if (AnimalPlotsUnlocked < kPlotsForRelease || (requireTokens && ReleaseTokens.IsZero())) return false;
    return GetNextReleaseAnimalsWaitTime() < 0;
}

// Turns negative once the day is over: with a day of 86400 seconds, 90000 seconds after the last
// release it gives -3600. CanReleaseAnimals still refuses at exactly 0.
double MainLayer::GetNextReleaseAnimalsWaitTime() const {
    return LastReleaseAnimalsTime + kSecondsPerDay - Dates::GetTimeIntervalSinceOSRefDate();
}

void MainLayer::OnReleaseAnimalsAvailable() {
    HUDReleaseAnimals->setVisible(true);
    HUDReleaseAnimals->setPositionY(-HalfHeight(HUDReleaseAnimals));
    const Vec2 place{HUDReleaseAnimals->position().x, GetHUDReleaseAnimalsHome().y};
    HUDReleaseAnimals->runAction(act::elasticOut(act::moveTo(1, place)));
}

void MainLayer::StartReleaseAnimals() {
    SetGameMode(Mode::Releasing);
    ReleaseTokensStarted = false;
    ReleaseAnimalsInProgress = true;
    for (const auto& plot : AnimalPlots) plot->StartReleaseAnimals();
}

void MainLayer::PlayReleaseAnimalsSwishSound() {
    const double now = Dates::GetTimeIntervalSinceOSRefDate();
    // However many animals ask, one sound starts per 0.1 s: after a sound at 5.00 a call at 5.05
    // is dropped and one at 5.11 plays.
    if (now <= LastReleaseSwishTime + kSwishInterval) return;
    LastReleaseSwishTime = now;
    sharedGameManager().PlayRandomAudio("swish", 3);
}

void MainLayer::OnReleaseAnimal(int plot) {
    const Vec2 ground = GetAnimalPlotPosition(plot);
    const Vec2 centre = ground + Units(0, 60);
    ThrowReleaseStars(centre, ground.y);

    for (const auto& [scale, rotation] : {std::pair{1.0f, 0.0f}, std::pair{0.8f, 22.5f}}) {
        Sprite* flash = AddPicture(
            "fx_readytocollect.png", centre,
            {.scale = scale, .color = kFlashColor, .rotation = rotation, .z = GetAnimalPlotZOrder(plot) + 1});
        flash->runAction(act::sequence(act::scaleTo(0.5f, 0), act::hide()));
        // The list lets RemoveHiddenFlashes find the sprite once its action has hidden it.
        ReleaseRingSprites.push_back(flash);
    }
    PlaySound("release_animal");
}

void MainLayer::ThrowReleaseStars(Vec2 from, float groundY) {
    // Angles 70 to 110 in steps of 2 throw 21 stars, and the spread of -5 to 5 widens the range to
    // 65 to 115.
    for (int angle = 70; angle <= 110; angle += 2) {
        const float dx = randomBetween(-40, 40);
        const float dy = randomBetween(-40, 40);
        const int spread = randomBelow(11) - 5;
        const float depth = 3 * randomBetween(-10, 10);
        SpawnStarDrop(from + Units(dx, dy), static_cast<float>(angle + spread), groundY + Units(depth), 1.5f);
    }
}

void MainLayer::ReleaseAnimals(bool keepCash) {
    PayRelease(keepCash);
    SaveState(false);
}

void MainLayer::PayRelease(bool keepCash) {
    ReleaseAnimalsInProgress = false;
    ++Season;
    LastReleaseAnimalsTime = Dates::GetTimeIntervalSinceOSRefDate();
    // The amount must be computed before WildlifeTokens grows, since it is subtracted there. With
    // 30 tokens held and lifetime cash worth 50, this pays 20 and leaves 50. LifetimeCash is not
    // reset, so the subtraction is what keeps old earnings from being paid twice.
    WildlifeTokens += CalcReleaseAnimalsTokens();
    LifetimeWildlifeTokens += ReleaseTokens;
    SeasonCash = 0;
    SeasonAcquiredWildlifeTokens = 0;
    if (!keepCash) {
        FirstReleaseAnimalsDone = true;
        Cash = 0;
        for (const auto& plot : AnimalPlots) {
            // The first plot may be locked here too. FinishInterruptedRelease unlocks it straight
            // afterwards, the animated release when its results screen closes.
            if (plot->State != PlotState::Bought) plot->Lock();
        }
        ResetUpgrades();
        AddScore(kScorePerRelease, false);
    }
    MarkProfitsBonusDirty();
    IncrementAchievement(Achievement::Releases, 1);
}

void MainLayer::FinishInterruptedRelease() {
    for (const auto& plot : AnimalPlots) {
        plot->StartReleaseAnimals();
        plot->LetAnimalsGo();
    }
    PayRelease(false);
    UnlockFirstPlot();
    // Saved as of the save it was loaded from, so that the launch counts the time away as any other does.
    SaveStateAsOf(LastSaveTimestamp, false);
    // UpdateReleaseSequence opens the results as soon as no overlay is in the way.
    ReleaseResultsPending = true;
}

int MainLayer::GetProfitsBonusPerToken() {
    // The exchange reads and clears the flag in one step, so the sum is rebuilt once after each
    // marking.
    if (std::exchange(ProfitsBonusPerTokenDirty, false)) {
        ProfitsBonusPerToken =
            kBaseProfitPerToken + GetPurchasedProfitPerToken() + GetZooSpecialistsBought(Specialist::TokenProfit);
    }
    return ProfitsBonusPerToken;
}

const BigNumber& MainLayer::GetTokensTotalProfitsBonus() {
    if (std::exchange(TokensTotalProfitsBonusDirty, false)) {
        TokensTotalProfitsBonus = WildlifeTokens;
        TokensTotalProfitsBonus *= GetProfitsBonusPerToken();
    }
    return TokensTotalProfitsBonus;
}

void MainLayer::MarkProfitsBonusDirty() {
    // The total is built from the per-token figure, so both flags have to be raised together.
    ProfitsBonusPerTokenDirty = true;
    TokensTotalProfitsBonusDirty = true;
}

void MainLayer::ResetEconomyCaches() {
    MarkMultipliersDirty();
    MarkProfitsBonusDirty();
}

} // namespace verdantia
