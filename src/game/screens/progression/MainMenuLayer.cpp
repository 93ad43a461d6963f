/*
 * Fills a scrolling row of cards with the front cash upgrade, the front token upgrade and one card
 * for each entry of kLinks, and acts on their taps. Showing the menu rebuilds the row, then either
 * points the tutorial hand at the first card or scrolls to waiting achievement rewards. A tap goes
 * through HandleTouch to Buy or to another screen, and a finished purchase comes back through
 * OnBuyPurchasable, which rebuilds the row.
 */
#include "game/screens/progression/MainMenuLayer.h"

#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/MainMenuItem.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

struct Link {
    ButtonTag kind;
    ScreenId screen;
};

// The order here is the order of the link cards, and HandleTouch looks up the screen to open in
// the same table, so a new entry gets both its card and its tap.
constexpr Link kLinks[] = {
    {ButtonTag::TimeSkips, ScreenId::TimeSkip},
    {ButtonTag::Specialist, ScreenId::ZooSpecialists},
    {ButtonTag::Achievements, ScreenId::Achievements},
};

/// The tutorial has the player buy the first upgrade here, and allows nothing else.
bool IsTutorial() {
    return GetMainLayer()->CurrentTutorialStep == TutorialStep::AutomateFirstPlot;
}

} // namespace

void MainMenuLayer::init() {
    SharedMenuLayer::init();
    SetTitle("UPGRADES AND OTHER STUFF");
    cards = CreateContentContainer(0);
    cog = AddPicture("ui_settings.png", {closeButton->position().x, FromBottom(0, 330).y},
                     {.tag = ButtonTag::Settings, .z = kButtonsZ});
    cogIcon = AddPicture("ui_settings_icon.png", From(cog, 0, 5), {.z = kButtonsZ + 1});
}

void MainMenuLayer::update(float dt) {
    SharedMenuLayer::update(dt);
    // The icon is a picture of its own above the cog's plate, so that it can turn while the plate
    // stands still.
    Spin(cogIcon, 90, dt);
}

void MainMenuLayer::OnShow() {
    SharedMenuLayer::OnShow();
    UpdateContentContainer(true);
    if (!KeepScrollPosition) cards->ResetLayerNodePosition();
    cards->Show();

    SetNodesVisible({cog, cogIcon}, !IsTutorial());
    ShowLinkInfo(!IsTutorial());
    if (IsTutorial()) {
        PointAtFirstUpgrade();
    } else {
        FocusWaitingAchievements();
    }
}

// An empty upgrade list adds no card, so the row holds three to five cards. A cash upgrade, if
// there is one, comes first, and PointAtFirstUpgrade counts on that when it takes index 0.
void MainMenuLayer::UpdateContentContainer(bool force) {
    if (!force && cards->GetItemsCount() > 0) return;
    cards->RemoveAllItems();

    std::vector<Upgrade*> upgrades;
    const auto offerCheapest = [&] {
        if (!upgrades.empty()) cards->AddItem(make<MainMenuItem>(ButtonTag::Upgrade, upgrades.front()));
    };
    GetMainLayer()->GetFirst10CashUpgrades(upgrades);
    offerCheapest();
    GetMainLayer()->GetFirst10TokenUpgrades(upgrades);
    offerCheapest();
    for (const Link& link : kLinks) cards->AddItem(make<MainMenuItem>(link.kind));
}

void MainMenuLayer::PointAtFirstUpgrade() {
    const auto* card = static_cast<const MainMenuItem*>(cards->GetItem(0));
    // A player who cannot pay must be able to leave.
    if (!card->GetMenuItem()->isEnabled()) return;
    GetMainLayer()->ShowTutorialHand(card->toWorld(From(card->GetMenuItem(), 100, 0)), false);
    closeButton->setVisible(false);
}

void MainMenuLayer::FocusWaitingAchievements() {
    if (GetMainLayer()->CountAchievementsWithReward() == 0) return;
    for (int index = 0; index < cards->GetItemsCount(); ++index) {
        if (cards->GetItem(index)->hasTag(ButtonTag::Achievements)) cards->FocusItem(index, true);
    }
}

void MainMenuLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::Settings) {
        GetMainLayer()->ShowOverlayMenu(ScreenId::Settings);
        PlaySound("tap_hud");
    }
    SharedMenuLayer::MenuCallback(sender);
}

void MainMenuLayer::HandleTouch(ButtonTag kind, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(kind, row);
    // The cast to the card and its purchasable is made for upgrade cards alone; for a link card
    // the offer stays null, which the tutorial check refuses with the disabled sound.
    Purchasable* offer = kind == ButtonTag::Upgrade ? static_cast<MainMenuItem*>(row)->purchasable : nullptr;
    if (IsTutorial() && (!offer || offer->Currency != CurrencyKind::Cash)) {
        PlaySound("disabled");
        return;
    }

    if (offer) Buy(offer);
    for (const Link& link : kLinks) {
        if (link.kind == kind) GetMainLayer()->ShowOverlayMenu(link.screen, ScreenId::MainMenu);
    }
}

// Spending more than half of the wildlife tokens asks first: with 100 tokens a price of 50 is
// bought at once and 51 has to be confirmed. Cash offers go straight to BuyPurchasable.
void MainMenuLayer::Buy(Purchasable* item) {
    MainLayer* zoo = GetMainLayer();
    if (item->Currency == CurrencyKind::Gems && item->GemPrice > zoo->Gems) {
        zoo->ShowNotEnoughGems(ScreenId::MainMenu, kNoTab);
    } else if (item->Currency == CurrencyKind::WildlifeTokens && item->Price > zoo->WildlifeTokens / 2u) {
        zoo->ShowConfirmTokenPurchase(item);
    } else {
        zoo->BuyPurchasable(item);
    }
}

void MainMenuLayer::OnBuyPurchasable(Purchasable* /*item*/) {
    UpdateContentContainer(true);
    // PointAtFirstUpgrade may have hidden the close button, so it has to come back here, where the
    // hand then points the player to it.
    if (!IsTutorial()) return;
    ShowCloseButton();
    GetMainLayer()->ShowTutorialHand({From(closeButton, 20, 0).x, FromBottom(0, 120).y}, false);
}

} // namespace verdantia
