/*
 * Shows a tab for each kind of specialist, with a row of cards and a box that tells the current
 * bonus and what the next hire brings. Cards are made when a tab is first selected and kept after
 * that, so Hire updates the ones concerned itself. Purchases go through the zoo, whose count of
 * hired specialists is what the cards and the box are drawn from.
 */
#include "game/screens/progression/ZooSpecialistsLayer.h"

#include "engine/actions/Actions.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/ZooSpecialistItem.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr Color kBoxYellow{253, 217, 67};
constexpr Color kBoxBrown{147, 74, 41};
constexpr float kEffectTextScale = 0.6f;
constexpr std::string_view kTab = "ui_tab_normal.png";

struct KindLook {
    std::string_view currencyIcon;
    std::string_view effectIcon;
    float effectIconX;
    /// What the bonus works on: while there are more to hire, and once all are hired.
    std::string_view effect;
    std::string_view finalEffect;
    /// Follows the bonus that the next specialist brings.
    std::string_view nextEffect;
};

/// By `Specialist`.
constexpr KindLook kLooks[kSpecialistKindCount] = {
    {"hud_stats_cash.png", "icon_increase.png", 72, "profits on all animal plots", "profits on all animal plots",
     "profits"},
    {"hud_stats_cash.png", "icon_speed.png", 72, "profits speed on all animal plots",
     "profits speed on all animal plots", "speed"},
    {"hud_stats_cash.png", "icon_cut.png", 72, "level-up prices", "level-up prices on all animal plots",
     "level-up prices"},
    {"hud_stats_token.png", "icon_increase.png", 66, "wildlife tokens bonus", "wildlife tokens bonus", "bonus"},
};

// Gives the text for a number of hired specialists. With 3 hired the kinds read x4, x8, -9% and
// +3%; with none, x1, x1, -0% and +0%.
std::string BonusText(Specialist kind, int hired) {
    switch (kind) {
    case Specialist::Production: return fmt::format("x{}", hired + 1);
    case Specialist::Speed: return fmt::format("x{}", 1 << hired);
    case Specialist::SpawnPrice: return fmt::format("-{}%", 3 * hired);
    case Specialist::TokenProfit: return fmt::format("+{}%", hired);
    }
    return {};
}

void ShrinkBack(Node* node, float scale) {
    // Stops a shrink still running from the last hire, so that two don't pull at the scale
    // together.
    node->stopAllActions();
    node->setScale(1.5f * scale);
    node->runAction(act::scaleTo(0.5f, scale));
}

} // namespace

void ZooSpecialistsLayer::init() {
    SharedMenuLayer::init();
    SetTitle("HIRE ZOO SPECIALISTS FOR PERMANENT BOOSTS");
    for (int tab = 0; tab < kSpecialistKindCount; ++tab) CreateTab(tab);
    CreateEffectBox();
}

void ZooSpecialistsLayer::CreateTab(int tab) {
    Sprite* sprite =
        AddPicture(kTab, {}, {.anchor = anchor::kTop, .tag = TagAt(ButtonTag::FirstSpecialistTab, tab), .z = 63});
    // Centres the row: with four tabs the offsets are -1.5, -0.5, 0.5 and 1.5 widths. Dividing by
    // 2.0f keeps the half.
    const float fromMiddle = static_cast<float>(tab) - (kSpecialistKindCount - 1) / 2.0f;
    sprite->setPosition(From(windowSprite, 0, 8) + Vec2{ScaledWidth(sprite) * fromMiddle, -HalfHeight(windowSprite)});

    const KindLook& look = kLooks[tab];
    const Sprite* currency = AddPicture(look.currencyIcon, From(sprite, 0, -46), {.z = 67});
    AddPicture(look.effectIcon, From(currency, look.effectIconX, 40), {.z = 68});
    tabs[tab] = {sprite, CreateContentContainer(tab + 1)};
}

void ZooSpecialistsLayer::CreateEffectBox() {
    effectBox = AddPicture("label_window_big.png", From(windowSprite, 0, -206) + Vec2{0, HalfHeight(windowSprite)},
                           {.color = kBoxYellow, .z = 67});
    valueBox = AddPicture("label_window_small.png", From(effectBox, -600, 2), {.color = kBoxBrown, .z = 68});
    // Both labels stay empty and unplaced until UpdateZooSpecialistsEffectInfo fills them and sets
    // them beside the value box.
    valueLabel = AddLabel("", {}, {.scale = kEffectTextScale, .color = kBoxYellow, .z = 69});
    effectLabel = AddLabel("", {}, {.scale = kEffectTextScale, .anchor = anchor::kLeft, .color = kBoxBrown, .z = 69});
}

void ZooSpecialistsLayer::OnShow() {
    SharedMenuLayer::OnShow();
    ShowLinkInfo(true, Units(-100));
    for (const Tab& tab : tabs) tab.cards->ResetLayerNodePosition();
    // Fills and shows the first tab even if the plots are not all unlocked; the locked screen then
    // comes on top of that.
    SelectTab(0);
    if (!GetMainLayer()->IsAllAnimalPlotsUnlocked())
        ShowLockedScreen(fmt::format("Unlock the {}th plot to hire zoo specialists!", kPlotCount));
}

void ZooSpecialistsLayer::SelectTab(int tab) {
    // Has to be set before UpdateZooSpecialistsEffectInfo below, which takes the kind from it.
    selectedTab = tab;
    const Tab& selected = tabs[tab];
    for (const Tab& other : tabs) {
        other.sprite->setPicture(kTab);
        if (&other != &selected && other.cards->isVisible()) other.cards->Hide();
    }
    selected.sprite->setPicture("ui_tab_selected.png");
    UpdateContentContainerTab(static_cast<Specialist>(tab), false);
    selected.cards->Show();
    UpdateZooSpecialistsEffectInfo(false);
}

void ZooSpecialistsLayer::UpdateContentContainerTab(Specialist kind, bool force) {
    MenuContentContainer* cards = tabs[static_cast<int>(kind)].cards;
    // A tab that has its cards keeps them unless `force` is set. New cards read their state from
    // the zoo as they are built.
    if (!force && cards->GetItemsCount() > 0) return;
    cards->RemoveAllItems();
    for (int index = 0; index < ZooSpecialists::kMaxSpecialistsPerTab; ++index) {
        cards->AddItem(make<ZooSpecialistItem>(kind, index));
    }
}

void ZooSpecialistsLayer::UpdateZooSpecialistsEffectInfo(bool animate) {
    // Without a selected tab there is no valid index into kLooks.
    if (selectedTab == kNoTab) return;
    const auto kind = static_cast<Specialist>(selectedTab);
    const KindLook& look = kLooks[selectedTab];
    const int hired = GetMainLayer()->GetZooSpecialistsBought(kind);
    const bool allHired = hired == ZooSpecialists::kMaxSpecialistsPerTab;

    valueLabel->setText(BonusText(kind, hired));
    // With 2 speed specialists hired, the box says x4 and the text ends in "buy NEXT specialist
    // for x8 speed!". Once all are hired there is no next bonus to name.
    effectLabel->setText(allHired ? std::string(look.finalEffect)
                                  : fmt::format("{}, buy NEXT specialist for {} {}!", look.effect,
                                                BonusText(kind, hired + 1), look.nextEffect));
    // The final text is shorter, so the box moves from -650 to -300. The labels are placed from
    // the box and have to follow after it.
    valueBox->setPosition(From(effectBox, allHired ? -300 : -650, 2));
    valueLabel->setPosition(valueBox->position());
    effectLabel->setPosition(From(valueBox, 84, 2));

    if (!animate) return;
    ShrinkBack(valueBox, 1);
    // The label rests at its own text scale, not at 1 like the box.
    ShrinkBack(valueLabel, kEffectTextScale);
}

void ZooSpecialistsLayer::MenuCallback(Node* sender) {
    // A tag outside the range of tabs gives no index. The base class gets the tap in either case.
    if (const auto tab = TagIndex(TappedTag(sender), ButtonTag::FirstSpecialistTab, ButtonTag::LastSpecialistTab)) {
        SelectTab(*tab);
        PlaySound("tap_tab");
    }
    SharedMenuLayer::MenuCallback(sender);
}

void ZooSpecialistsLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(tag, row);
    if (tag == ButtonTag::Specialist) Hire(*static_cast<ZooSpecialistItem*>(row));
}

// Buys first and redraws afterwards, since the effect box reads the new count from the zoo. If the
// gems fall short, nothing on the card changes.
void ZooSpecialistsLayer::Hire(ZooSpecialistItem& card) {
    MainLayer* zoo = GetMainLayer();
    if (zoo->Gems < ZooSpecialists::GetZooSpecialistPrice(card.kind, card.index))
        return zoo->ShowNotEnoughGems(ScreenId::ZooSpecialists, selectedTab);

    // The zoo is told only the kind and picks the next specialist itself. That matches the tapped
    // card because cards further on are locked and hide their price button.
    zoo->BuyNextZooSpecialist(card.kind);
    card.OnBuy();
    const auto cardAt = [&](int index) {
        return static_cast<ZooSpecialistItem*>(card.GetContentContainer()->GetItem(index));
    };
    // The last card has no next one and the first no previous one, so both lookups are checked for
    // null.
    if (ZooSpecialistItem* next = cardAt(card.index + 1)) next->OnUnlock();
    // Leaves the brag button to the newest hire.
    if (ZooSpecialistItem* previous = cardAt(card.index - 1)) previous->HideBragMenuItem();
    UpdateLinkInfo();
    UpdateZooSpecialistsEffectInfo(true);
}

} // namespace verdantia
