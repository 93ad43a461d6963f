/*
 * Shows the animal cards on three tabs, one for each kind, and handles the taps that switch tabs,
 * buy pieces or open an animal's page. One number serves as the tab's index, its AnimalKind and
 * the tag of its list, so the three must stay in step. SelectTab clears the old tab's state and
 * ShowTab fills in the new one, building its rows on the first visit. A tab whose plots are not
 * yet unlocked gets a locked screen, from which touching or closing leads back to the wild tab if
 * that one is open. A purchase goes to the zoo first, then to the row, and then to the buttons of
 * the whole list.
 */
#include "game/screens/progression/AnimalCollectionLayer.h"

#include "engine/actions/Actions.h"
#include "framework/app/GameAudio.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/AnimalCollectionItem.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

// The leftmost tab and the one to fall back on. LeaveLockedTab counts on every other tab having a
// higher number.
constexpr int kWildTab = static_cast<int>(AnimalKind::Wild);
constexpr int kScorePerPiece = 50;

struct Tab {
    // Used both on the tab itself and in the title, where "WILD" becomes "WILD ANIMALS
    // COLLECTION".
    std::string_view name;
    std::string_view subtitle;
    CounterKind currency;
    // Also printed in the locked message with a fixed "th", which fits 6, 7 and 8 but would not
    // fit 1, 2 or 3.
    int plotsNeeded;
    // Completes the locked message, as in "Unlock the 7th plot to discover extinct animals!".
    std::string_view lockedAnimals;
    /// Until this is set, a hand points the way to where the currency is earned.
    bool SavedFields::*sourceVisited;
};

// The order must follow AnimalKind, because ShowTab uses one number both as an index here and as
// the kind of the rows.
constexpr Tab kTabs[] = {
    {"WILD", "open pawboxes to discover new types of animals", CounterKind::Pawboxes, 6, "new wild animals",
     &SavedFields::FirstOpenPawboxDone},
    {"EXTINCT", "get fossil coins from assembling fossil stones", CounterKind::FossilCoins, 7, "extinct animals",
     &SavedFields::FirstAssembleFossilStoneDone},
    {"MYTHICAL", "get mythical coins in the mythical memory game", CounterKind::MythicalCoins, 8, "mythical animals",
     &SavedFields::FirstMythicalMemoryGamePlayDone},
};

// The threshold is inclusive. With 7 plots unlocked, the wild and extinct tabs are open while the
// mythical one, which needs 8, is locked.
bool IsOpen(const Tab& tab) {
    return GetMainLayer()->AnimalPlotsUnlocked >= tab.plotsNeeded;
}

} // namespace

void AnimalCollectionLayer::init() {
    SharedMenuLayer::init();
    EnableSubtitle(true);

    // The middle of the window's lower edge, raised by 8 units. The tabs are anchored at their
    // top, so they hang down from here.
    const Vec2 middle = From(windowSprite, 0, 8) - Vec2{0, HalfHeight(windowSprite)};
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The lists start out empty, and ShowTab has each one filled when its tab is first shown.
        CreateContentContainer(tab);
        // The tags count up from WildTab, and MenuCallback turns them back into a tab number, so
        // the three tab tags must stay consecutive and in this order.
        tabs[tab] = AddPicture("ui_tab_normal.png", middle,
                               {.anchor = anchor::kTop, .tag = TagAt(ButtonTag::WildTab, tab), .z = 63});
        // The width is known only once the picture exists. Tab 0 lands one width to the left of
        // the middle, tab 1 on it and tab 2 one width to the right.
        tabs[tab]->setPositionX(middle.x + (tab - 1) * ScaledWidth(tabs[tab]));
        AddLabel(kTabs[tab].name, From(tabs[tab], 0, -42), {.scale = 0.7f, .z = 64});
    }
}

void AnimalCollectionLayer::OnShow() {
    SharedMenuLayer::OnShow();
    // With KeepScrollPosition set, the player comes back to the same tab and the same place in its
    // list.
    if (!KeepScrollPosition) {
        for (MenuContentContainer* list : contentContainers) list->ResetLayerNodePosition();
        SelectTab(kWildTab);
    }
    PlaySound("ui_animalcollection");
}

void AnimalCollectionLayer::OnHide() {
    SharedMenuLayer::OnHide();
    removeAndForget(hand);
}

// Returns all tabs to their normal look, hides the other lists and the hand, and then shows the
// chosen page. A number outside the tabs clears the old state without showing a page.
void AnimalCollectionLayer::SelectTab(int tab) {
    selectedTab = tab;
    for (Sprite* picture : tabs) picture->setPicture("ui_tab_normal.png");
    for (MenuContentContainer* list : contentContainers) {
        // The chosen list is left alone if it is already showing, so picking the same tab again
        // does not hide it first.
        if (list->isVisible() && !list->hasTag(tab)) list->Hide();
    }
    SetNodesVisible({hand}, false);
    if (tab >= 0 && tab < kTabCount) ShowTab(tab);
}

void AnimalCollectionLayer::ShowTab(int tab) {
    const Tab& page = kTabs[tab];
    SetTitle(fmt::format("{} ANIMALS COLLECTION", page.name));
    SetSubtitle(page.subtitle);
    tabs[tab]->setPicture("ui_tab_selected.png");
    // Without force, the rows are built on the first visit only. This comes before Show so that
    // the list appears with its rows in place.
    UpdateContentContainerTab(static_cast<AnimalKind>(tab), false);
    GetMenuContentContainer(tab)->Show();
    ShowLinkInfo(true, Units(-100), page.currency);
    // The hand points at the box, so a tap there must do what the plus beside it does.
    currencyBox->setTag(ButtonTag::AddCurrency);

    // The locked screen takes precedence over the hand: there is no point in showing where to earn
    // coins for a tab that cannot be used yet.
    if (!IsOpen(page))
        ShowLockedScreen(fmt::format("Unlock the {}th plot to discover {}!", page.plotsNeeded, page.lockedAnimals));
    else if (!(GetMainLayer()->*page.sourceVisited))
        CreateHand(currencyBox->position());
}

void AnimalCollectionLayer::UpdateContentContainerTab(AnimalKind kind, bool force) {
    MenuContentContainer* list = GetMenuContentContainer(static_cast<int>(kind));
    // Keeps the existing rows, which saves building them again at each change of tab.
    if (!force && list->GetItemsCount() > 0) return;

    list->RemoveAllItems();
    // Extinct and mythical animals come one to a plot, so their index is always 0.
    const int slots = kind == AnimalKind::Wild ? kWildSlotCount : 1;
    for (int slot = 0; slot < slots; ++slot) {
        // The plots run fastest: the first animal of every plot comes before the second of any. An
        // animal's row is therefore slot * kPlotCount + plot.
        for (int plot = 0; plot < kPlotCount; ++plot) list->AddItem(make<AnimalCollectionItem>(plot, kind, slot));
    }
}

void AnimalCollectionLayer::CreateHand(Vec2 point) {
    // One picture is reused until OnHide removes it. The anchor near its upper left corner is the
    // spot that lands on the point, and the pulsing scale keeps that spot in place.
    if (!hand) hand = AddPicture("hand.png", point, {.anchor = {0.13f, 0.85f}, .z = 69});
    // The old pulse repeats forever, so without this a second one would run beside it. It may also
    // have stopped halfway, hence the scale is set back to 1 below.
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setScale(1);
    hand->setPosition(point);
    hand->runAction(act::forever(act::sequence(act::scaleTo(0.1f, 0.85f), act::scaleTo(0.2f, 1), act::delay(0.5f))));
}

void AnimalCollectionLayer::MenuCallback(Node* sender) {
    // Yields a number from 0 to 2 for the tab buttons and nothing for other senders. The base
    // class gets the call in either case.
    if (const auto tab = TagIndex(TappedTag(sender), ButtonTag::WildTab, ButtonTag::MythicalTab)) {
        SelectTab(*tab);
        PlaySound("tap_tab");
    }
    SharedMenuLayer::MenuCallback(sender);
}

void AnimalCollectionLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(tag, row);
    // The cast holds because UpdateContentContainerTab puts no other type of row in these lists.
    // The row is used only for the two tags that belong to a row's own button and icon.
    auto* animal = static_cast<AnimalCollectionItem*>(row);
    if (tag == ButtonTag::UnlockPiece) {
        BuyPiece(*animal);
    } else if (tag == ButtonTag::Animalopedia) {
        const AnimalCard& card = animal->GetCard();
        GetMainLayer()->ShowAnimalopedia(card.plot, card.kind, card.index);
        PlaySound("tap_tab");
    }
}

// Reached from a row's unlock button, which is enabled only while the coins cover the price.
void AnimalCollectionLayer::BuyPiece(AnimalCollectionItem& row) {
    MainLayer& zoo = *GetMainLayer();
    const AnimalCard& card = row.GetCard();
    // The piece is drawn once, and the same number goes to the zoo and the row, so the card
    // reveals the very piece that was recorded.
    const int piece = zoo.GetNonRegularAnimalRandomLockedPiece(card.plot, card.kind, card.index);
    zoo.UnlockNonRegularAnimalPiece(card.plot, card.kind, card.index, piece);
    row.UnlockPiece(piece);
    zoo.AddScore(kScorePerPiece, false);

    // All rows of a list are of one kind and draw on the same coins, so one purchase can leave too
    // few for the others. This must follow the zoo's update, or the buttons would be set by the
    // old amount.
    for (ScrollableContentItem* other : row.GetContentContainer()->GetItems())
        static_cast<AnimalCollectionItem*>(other)->OnNonRegularAnimalCoinChange();
    UpdateLinkInfo();
}

bool AnimalCollectionLayer::LeaveLockedTab() {
    // With 6 plots unlocked, the extinct tab leads back to the wild one. With 5, the wild tab is
    // locked as well, so the method returns false and the caller falls back on the base class.
    if (selectedTab <= kWildTab || !IsOpen(kTabs[kWildTab])) return false;
    // Taken down before the switch. The wild tab is known to be open by now, so ShowTab will not
    // put up another.
    HideLockedScreen();
    SelectTab(kWildTab);
    return true;
}

void AnimalCollectionLayer::OnLockedScreenTouch() {
    if (!LeaveLockedTab()) SharedMenuLayer::OnLockedScreenTouch();
}

void AnimalCollectionLayer::OnCloseTouch() {
    // The order of the tests matters, since LeaveLockedTab changes the tab as it answers. Asked
    // first, it would turn closing an open mythical tab into a jump to the wild one.
    if (!IsLockedScreenVisible() || !LeaveLockedTab()) SharedMenuLayer::OnCloseTouch();
}

} // namespace verdantia
