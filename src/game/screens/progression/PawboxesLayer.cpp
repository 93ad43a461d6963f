/*
 * Sells and opens pawboxes from a list with one card for each entry of kOffers. A tap reaches
 * HandleTouch with its card, which opens an unclaimed pawbox or passes the card to Buy. Buy reads
 * price, count and report names from the card's offer, then refreshes every card, as one purchase
 * can change what the others show or allow. A separate label leads to the animal collection.
 */
#include "game/screens/progression/PawboxesLayer.h"

#include "framework/app/Analytics.h"
#include "framework/app/GameAudio.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/PawboxItem.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

constexpr int kPlotsNeeded = 6;

// The cards keep references to these entries, so the table needs static storage. Its order is the
// order of the cards. Fields left out are zero or empty: the unique pawbox has a count of 0
// because it is opened at once and never joins the unclaimed ones.
constexpr PawboxOffer kOffers[] = {
    {ButtonTag::OpenPawbox, "Unclaimed pawboxes"},
    {ButtonTag::BuyOnePawbox, "Get one pawbox", 1, 8, "buy1", "pawbox1", "Pawbox - buy 1"},
    {ButtonTag::BuyThreePawboxes, "Get 3 pawboxes", 3, 20, "buy3", "pawbox3", "Pawbox - buy 3"},
    {ButtonTag::BuyUniquePawbox, "Get a unique pawbox!", 0, 40, "buy_unique", "pawbox_unique", "Pawbox - buy unique"},
    {ButtonTag::BuyPawboxForCash, "Exchange cash for pawbox!", 1, 0, "buy_with_cash", "", "Pawbox - exchange"},
};

} // namespace

void PawboxesLayer::init() {
    SharedMenuLayer::init();
    SetTitle("PAWBOXES");
    SetSubtitle("open pawboxes to unlock or upgrade wild animals");
    EnableSubtitle(true);
    list = CreateContentContainer(0);
}

void PawboxesLayer::OnShow() {
    SharedMenuLayer::OnShow();
    ShowLinkInfo(true, 0, CounterKind::Gems);
    UpdateContentContainer(true);
    list->ResetLayerNodePosition();
    list->Show();
    // The cards are built even when the shop is locked; the locked screen is shown in addition.
    if (GetMainLayer()->AnimalPlotsUnlocked < kPlotsNeeded)
        ShowLockedScreen(fmt::format("Unlock the {}th plot to open pawboxes!", kPlotsNeeded));
    CreateCollectionLink();
}

void PawboxesLayer::UpdateContentContainer(bool force) {
    if (!force && list->GetItemsCount() > 0) return;
    list->RemoveAllItems();
    for (const PawboxOffer& offer : kOffers) list->AddItem(make<PawboxItem>(offer));
}

// The plate and the icons centred on its two ends carry the same tag, so a tap on each of them
// opens the collection.
void PawboxesLayer::CreateCollectionLink() {
    const Vec2 centre = From(windowSprite, -760, 374);
    const Sprite* plate = whileShown.AddPicture("ui_window_label.png", centre, {.tag = ButtonTag::Collection, .z = 67});
    const Vec2 toEnd{HalfWidth(plate), 0};
    whileShown.AddPicture("hud_stats_animalopedia.png", centre - toEnd, {.tag = ButtonTag::Collection, .z = 68});
    whileShown.AddPicture("ui_icon_browse_green.png", centre + toEnd, {.tag = ButtonTag::Collection, .z = 68});

    const int unlocked = GetMainLayer()->GetUnlockedAnimalsCount(true, false, false);
    whileShown.AddLabel(fmt::format("{}/{}", unlocked, kPlotCount * kWildSlotCount), From(plate, 2, 0),
                        {.scale = 0.6f, .color = color::kCounterGold});
}

void PawboxesLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) != ButtonTag::Collection)
        SharedMenuLayer::MenuCallback(sender);
    else if (!IsLockedScreenVisible())
        GetMainLayer()->ShowOverlayMenu(ScreenId::AnimalCollection, ScreenId::Pawboxes);
}

void PawboxesLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(tag, row);
    if (tag == ButtonTag::OpenPawbox)
        GetMainLayer()->OpenPawbox(false);
    else if (TagIndex(tag, ButtonTag::BuyOnePawbox, ButtonTag::BuyPawboxForCash))
        Buy(*static_cast<PawboxItem*>(row));
}

void PawboxesLayer::Buy(const PawboxItem& card) {
    MainLayer& zoo = *GetMainLayer();
    const PawboxOffer& offer = card.offer;
    // For 20 gems, 19 lead to the message and 20 pass. The cash offer has a gem price of 0; its
    // cash is checked in PawboxItem::Update, which disables the button when there is too little.
    if (zoo.Gems < offer.gemPrice) return zoo.ShowNotEnoughGems(ScreenId::Pawboxes, kNoTab);

    switch (offer.tag) {
    case ButtonTag::BuyUniquePawbox:
        // The gems are taken before the pawbox opens, so that its content is not credited ahead of
        // the payment.
        zoo.SubGems(offer.gemPrice, offer.gemItem);
        zoo.OpenPawbox(true);
        LogItemEvent("pawbox_acquire", offer.source);
        break;
    case ButtonTag::BuyPawboxForCash:
        zoo.ExchangeCashForPawbox();
        LogItemEvent("pawbox_acquire", offer.source);
        break;
    default: zoo.AcquirePawbox(offer.count, offer.source); zoo.SubGems(offer.gemPrice, offer.gemItem);
    }

    if (offer.count > 0) SpawnItemCollect(card, offer.count);
    for (ScrollableContentItem* other : list->GetItems()) static_cast<PawboxItem*>(other)->Update();
    UpdateLinkInfo();
    pendingAppEvent = offer.appEvent;
    PlaySound("buy");
}

void PawboxesLayer::SpawnItemCollect(const PawboxItem& card, int count) {
    // The button's position is relative to its card, so it goes through world coordinates into
    // those of this layer.
    const Vec2 position = toLocal(card.toWorld(card.GetMenuItem()->position()));
    GetMainLayer()->SpawnItemCollect(this, position, fmt::format("+{}", count), "icon_pawbox.png");
}

} // namespace verdantia
