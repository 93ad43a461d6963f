/*
 * Asks the zoo for its gem upgrades on opening, makes a card of each, and turns a tap on a card
 * into a purchase or a notice about missing gems.
 */
#include "game/screens/progression/TimeSkipLayer.h"

#include "game/app/GameManager.h"
#include "game/screens/progression/TimeSkipItem.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void TimeSkipLayer::init() {
    SharedMenuLayer::init();
    SetTitle("GET INSTANT CASH");
    cards = CreateContentContainer(0);
}

void TimeSkipLayer::OnShow() {
    SharedMenuLayer::OnShow();
    ShowLinkInfo(true, 0, CounterKind::Gems, false);

    std::vector<Upgrade*> skips;
    GetMainLayer()->GetFirst10GemUpgrades(skips);
    for (Upgrade* skip : skips) cards->AddItem(make<TimeSkipItem>(skip));
    cards->ResetLayerNodePosition();
    cards->Show();
}

void TimeSkipLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(tag, row);
    if (tag != ButtonTag::Upgrade) return;

    MainLayer* zoo = GetMainLayer();
    // The cast holds because OnShow adds nothing but TimeSkipItems to the container.
    Purchasable* skip = static_cast<TimeSkipItem*>(row)->purchasable;
    // Gems equal to the price are enough.
    if (zoo->Gems < skip->GemPrice) {
        zoo->ShowNotEnoughGems(ScreenId::TimeSkip, kNoTab);
    } else {
        zoo->BuyPurchasable(skip);
    }
}

} // namespace verdantia
