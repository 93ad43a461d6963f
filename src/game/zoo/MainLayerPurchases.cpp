/*
 * Sells upgrades and other items for gems, tokens or cash, and lists the upgrades on offer.
 * BuyPurchasable is the common path: PayFor tests the balance and takes the price, then an upgrade
 * is marked and applied, and last the open window is told. A token purchase can first stop at a
 * confirmation window, which comes back to the same path. The exchange of cash for a pawbox stands
 * apart, with a price that grows with its own counter.
 */
#include "framework/services/FacebookManager.h"
#include "framework/ui/MenuScene.h"
#include "framework/ui/SharedMenuLayer.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {

namespace {

constexpr int kScorePerCashPurchase = 1;
constexpr int kScorePerTokenPurchase = 2;
/// The first exchange costs ten to this power, in hundredths, and each one after it ten times the last.
constexpr int kFirstExchangeExponent = 14;

std::string GetTimeSkipItemName(UpgradeKind kind) {
    // Numbers the skips from 1 by their place in the enum: SkipOneHour gives "timeskip1" and the
    // next kind "timeskip2". The skip kinds must therefore stay together and in order, or the
    // names change.
    return fmt::format("timeskip{}", static_cast<int>(kind) - static_cast<int>(UpgradeKind::SkipOneHour) + 1);
}

} // namespace

bool MainLayer::BuyPurchasable(Purchasable* item, Vec2 /*touchPoint*/) {
    // Payment comes first, so a refused purchase leaves the item and the windows untouched.
    if (!PayFor(*item)) return false;

    // An item that is not an upgrade gives null here and is only paid for and reported to the
    // window.
    if (auto* upgrade = dynamic_cast<Upgrade*>(item)) {
        MarkBought(*upgrade);
        if (upgrade->Kind == UpgradeKind::ProfitPerToken) MarkProfitsBonusDirty();
        OnBuyUpgrade(upgrade);
    }
    // Looked up after the upgrade has taken effect, as that may have closed the window or opened
    // another. With no window, or one of another type, the cast gives null and nobody is told.
    if (auto* window = dynamic_cast<SharedMenuLayer*>(sharedGameManager().menuScene->GetVisibleOverlayMenu())) {
        window->OnBuyPurchasable(item);
    }
    return true;
}

// Returns false before anything is taken or counted when the balance is too low. A balance equal
// to the price is enough.
bool MainLayer::PayFor(const Purchasable& item) {
    switch (item.Currency) {
    case CurrencyKind::Gems:
        if (Gems < item.GemPrice) return false;
        // Time skips are charged under a name of their own, while other gem items use the plain
        // call.
        if (const auto* upgrade = dynamic_cast<const Upgrade*>(&item); upgrade && IsTimeSkip(upgrade->Kind)) {
            SubGems(item.GemPrice, GetTimeSkipItemName(upgrade->Kind));
        } else {
            SubGems(item.GemPrice);
        }
        IncrementAchievement(Achievement::GemUpgrades, 1);
        return true;
    case CurrencyKind::WildlifeTokens:
        if (WildlifeTokens < item.Price) return false;
        SubTokens(item.Price, true);
        AddScore(kScorePerTokenPurchase, false);
        IncrementAchievement(Achievement::TokenUpgrades, 1);
        return true;
    case CurrencyKind::Cash:
        if (Cash < item.Price) return false;
        SubCash(item.Price);
        OnCashChanged();
        AddScore(kScorePerCashPurchase, false);
        IncrementAchievement(Achievement::CashUpgrades, 1);
        return true;
    }
    return false;
}

void MainLayer::OnBuyUpgrade(Upgrade* upgrade) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        // An upgrade reaches either every plot or the one whose index it names.
        if (upgrade->Target == kAllPlots || upgrade->Target == plot) AnimalPlots[plot]->OnBuyUpgrade(upgrade);
    }
    // The plots have already been given the skip at this point, before its payout timer starts.
    if (IsTimeSkip(upgrade->Kind)) return OnTimeSkipBought(*upgrade);

    if (upgrade->Kind == UpgradeKind::ReleaseKeepingCash) {
        ReleaseAnimals(true);
        ShowOverlayMenu(ScreenId::ReleaseAnimalsResults);
    }
    PlaySound("buy_upgrade");
}

void MainLayer::OnTimeSkipBought(const Upgrade& skip) {
    // Straight back to the zoo, where the player sees the cash come in.
    ReturnMenuId = ScreenId::None;
    sharedGameManager().menuScene->HideOverlayMenu(false);
    // Progress is counted in hours, so a skip of 7200 seconds adds 2.
    IncrementAchievement(Achievement::SkipTime, skip.Value / kSecondsPerHour);
    if (FacebookManager::Instance().IsLoggedIn()) FacebookManager::Instance().OnAppEvent("Time Skip");
    // UpdateTimeSkipPayouts does nothing while this is zero, so a positive value is what starts
    // the payouts.
    TimeSkipPayoutTimer = 0.1f;
    PlaySound("timeskip");
}

void MainLayer::ShowConfirmTokenPurchase(Purchasable* item, Vec2 /*touchPoint*/) {
    ConfirmTokenPurchasable = item;
    ShowOverlayMenu(ScreenId::ConfirmTokenUpgrade);
}

bool MainLayer::ConfirmTokenUpgradePurchase() {
    // False if no item is waiting. The balance is tested again in PayFor, so having opened the
    // window does not guarantee the purchase.
    return ConfirmTokenPurchasable && BuyPurchasable(ConfirmTokenPurchasable);
}

PlotSet MainLayer::GetBoughtPlots() const {
    PlotSet bought;
    for (int plot = 0; plot < kPlotCount; ++plot) bought[plot] = AnimalPlots[plot]->State == PlotState::Bought;
    return bought;
}

void MainLayer::GetFirst10Upgrades(std::vector<Upgrade*>& out, CurrencyKind currency) {
    out = ListFirst10(currency, GetBoughtPlots());
}

void MainLayer::GetFirst10CashUpgrades(std::vector<Upgrade*>& out) {
    GetFirst10Upgrades(out, CurrencyKind::Cash);
    // Uses the same limit as PayFor, so an upgrade priced at exactly the cash in hand shows as
    // affordable.
    for (Upgrade* upgrade : out) upgrade->Affordable = Cash >= upgrade->Price;
}

void MainLayer::GetFirst10TokenUpgrades(std::vector<Upgrade*>& out) {
    GetFirst10Upgrades(out, CurrencyKind::WildlifeTokens);
}

void MainLayer::GetFirst10GemUpgrades(std::vector<Upgrade*>& out) {
    GetFirst10Upgrades(out, CurrencyKind::Gems);
}

Affordability MainLayer::HasEnoughCashForANewUpgrade() {
    return UpdateFirstAffordable(Cash, GetBoughtPlots());
}

BigNumber MainLayer::GetExchangeCashForPawboxPrice() {
    // The cap is written back to the counter, so the price stops rising there. Below it, a count
    // of 0 gives ten to the 14th and a count of 3 ten to the 17th.
    ExchangeCashForPawboxCount = std::min(ExchangeCashForPawboxCount, kMaxPawboxExchangeCount);
    return BigNumber::PowerOfTen(kFirstExchangeExponent + ExchangeCashForPawboxCount);
}

void MainLayer::ExchangeCashForPawbox() {
    // The price has to be read before the counter goes up, or the player would pay that of the
    // next exchange.
    SubCash(GetExchangeCashForPawboxPrice());
    OnCashChanged();
    AcquirePawbox(true, "");
    ExchangeCashForPawboxCount = AddCounts(ExchangeCashForPawboxCount, 1);
}

} // namespace verdantia
