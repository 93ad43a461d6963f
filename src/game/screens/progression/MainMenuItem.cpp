/*
 * Builds a menu card that either sells an upgrade or leads to another screen. `init` picks one of
 * the two by whether `upgrade` is set, so `upgrade` and `kind` must be in place before it runs.
 * For an offer, `LookOf` turns the upgrade into a picture and a sentence, and the zoo's balance
 * decides whether the card can be used. The achievements card also checks in `update` for rewards
 * waiting to be collected and raises a pulsing badge on its button.
 */
#include "game/screens/progression/MainMenuItem.h"

#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

// The icon is a view of a string literal and so outlives the function that returns it, while the
// description is often formatted on the spot and must own its text.
struct UpgradeLook {
    std::string_view icon;
    std::string description;
};

UpgradeLook LookOf(const Upgrade& upgrade) {
    const bool forAll = upgrade.Target == kAllPlots;
    // Plots count from 0 in the rules but from 1 on screen: tripling the profit of target 2 reads
    // "Animal #3 profit X3". For `kAllPlots` the number means nothing, so the branches for all
    // animals leave it out.
    const int plot = upgrade.Target + 1;
    const int value = upgrade.Value;
    switch (upgrade.Kind) {
    case UpgradeKind::Automate: return {"ui_item_automate.png", fmt::format("Automate animal #{} profits", plot)};
    case UpgradeKind::MultiplyProduction:
        if (forAll) return {"ui_item_production_all.png", fmt::format("All animals profit X{}", value)};
        return {"ui_item_production.png", fmt::format("Animal #{} profit X{}", plot, value)};
    case UpgradeKind::HalveCycle:
        if (forAll) return {"ui_item_speed.png", "Cut all profit times by -50%"};
        return {"ui_item_speed.png", fmt::format("Cut animal #{} profit time by -50%", plot)};
    case UpgradeKind::ProfitPerToken:
        return {"ui_item_tokens_bonus.png", fmt::format("{}% profit boost per token", value)};
    case UpgradeKind::SpawnAnimals:
        return {"ui_item_instaspawn.png", fmt::format("Insta spawn {} animals on plot #{}", value, plot)};
    // The time skips and the release carry no icon of their own, only a sentence.
    case UpgradeKind::SkipOneHour: return {"", "Get 1 hour worth of cash instantly!"};
    case UpgradeKind::SkipFourHours: return {"", "Get 4 hours worth of cash instantly!"};
    case UpgradeKind::SkipOneDay: return {"", "Get 1 day worth of cash instantly!"};
    case UpgradeKind::SkipFiveDays: return {"", "Get 5 days worth of cash instantly!"};
    case UpgradeKind::ReleaseKeepingCash:
        return {"", "Release your animals back into the wild now without loosing them!"};
    }
    // Reached only by a kind that has no case above; its card would have neither icon nor
    // description.
    return {};
}

} // namespace

void MainMenuItem::init() {
    OfferCard::init();
    if (upgrade) {
        BuildOffer();
    } else {
        BuildLink();
    }
}

void MainMenuItem::BuildOffer() {
    purchasable = upgrade;
    // The currency settles the card's picture, its title, the format of the price and the balance
    // that is checked below.
    const bool forCash = upgrade->Currency == CurrencyKind::Cash;
    const UpgradeLook look = LookOf(*upgrade);
    Build(kind, {.card = forCash ? "ui_item_card_cash_upgrade.png" : "ui_item_card_token_upgrade.png",
                 .icon = look.icon,
                 .title = forCash ? "CASH UPGRADES" : "TOKEN UPGRADES",
                 .description = look.description,
                 .caption = forCash ? CashText(upgrade->Price) : CountText(upgrade->Price),
                 .currencyIcon = forCash ? "hud_stats_cash.png" : "hud_stats_token.png"});
    // Prints the percentage over the icon. It is placed relative to `offerIcon`, so it has to come
    // after `Build`.
    if (upgrade->Kind == UpgradeKind::ProfitPerToken) {
        AddLabel(fmt::format("+{}%", upgrade->Value), From(offerIcon, 0, -30),
                 {.scale = 1.2f, .color = {57, 111, 0}, .z = 68});
    }

    const MainLayer* zoo = GetMainLayer();
    // A balance that exactly equals the price is enough.
    MenuItemSetEnabled((forCash ? zoo->Cash : zoo->WildlifeTokens) >= upgrade->Price);
}

// These cards have no price, only a caption for the button, and each is built under its own `kind`
// as tag. A kind without a case builds nothing.
void MainMenuItem::BuildLink() {
    switch (kind) {
    case ButtonTag::TimeSkips:
        return Build(kind, {.card = "ui_item_card_timeskip.png",
                            .icon = "ui_item_timeskip.png",
                            .title = "INSTANT CASH",
                            .description = "Skip time and get cash instantly!",
                            .caption = "Get Cash"});
    case ButtonTag::Specialist:
        return Build(kind, {.card = "ui_specialists_card.png",
                            .title = "ZOO SPECIALISTS",
                            .description = "Hire zoo specialists and boost your profit!",
                            .caption = "Hire"});
    case ButtonTag::Achievements:
        return Build(kind, {.card = "ui_achievements_card.png",
                            .title = "ACHIEVEMENTS",
                            .description = "Complete achievements and earn gems!",
                            .caption = "Show"});
    default: break;
    }
}

void MainMenuItem::update(float dt) {
    OfferCard::update(dt);
    if (kind != ButtonTag::Achievements) return;

    const int waiting = GetMainLayer()->CountAchievementsWithReward();
    if (waiting == 0) {
        // The badge is raised only when it is missing or hidden. Doing it on every frame would
        // start a new pulse each time.
        HideWarningLabel();
    } else if (!badge || !badge->isVisible()) {
        CreateWarningLabel(std::to_string(waiting));
    }
}

void MainMenuItem::CreateWarningLabel(std::string_view text) {
    constexpr float kCircleScale = 1.2f;
    constexpr float kLabelScale = 0.75f;
    if (!badge) {
        // The upper left corner of the button, shifted 10 units left and 10 down.
        const Vec2 corner = From(actionButton, -10, -10) + Vec2{-HalfWidth(actionButton), HalfHeight(actionButton)};
        badge = AddPicture("hud_icon_circle.png", corner, {.scale = kCircleScale, .z = 67});
        badgeLabel = AddLabel(text, corner, {.scale = kLabelScale, .z = 68});
    }
    // The two nodes are made once and used again, so a badge that was hidden has to be shown and
    // given its new number here.
    SetNodesVisible({badge, badgeLabel}, true);
    badgeLabel->setText(text);
    // Both grow by the same factor, 1.4 / 1.2 = 0.875 / 0.75 = about 1.17, and over the same time,
    // so the number keeps its proportion to the circle.
    Pulse(badge, 1.4f, kCircleScale, 0.4f);
    Pulse(badgeLabel, 0.875f, kLabelScale, 0.4f);
}

} // namespace verdantia
