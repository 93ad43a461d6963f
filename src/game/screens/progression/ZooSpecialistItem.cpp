/*
 * Draws a specialist's card from the number already hired of its kind, then changes it in place as
 * hiring goes on. ZooSpecialistsLayer calls OnBuy on the hired card, OnUnlock on the one after it
 * and HideBragMenuItem on the one before. After a purchase, update waits for the done icon to
 * settle before the brag button appears.
 */
#include "game/screens/progression/ZooSpecialistItem.h"

#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr float kDoneIconScale = 1.2f;
constexpr std::string_view kCard = "ui_item_card_zoospecialist.png";

constexpr std::string_view kNames[kSpecialistKindCount][ZooSpecialists::kMaxSpecialistsPerTab] = {
    {"Amelia", "John", "Kevin", "Rob", "Julia", "Matthew", "Elizabeth", "Isaac", "Andrew"},
    {"Anna", "Thomas", "Rachel", "Connor", "Nolan", "Jasmine", "Leo", "Lily", "Melanie"},
    {"Theodore", "Nicholas", "Adam", "Jason", "Maria", "Dominic", "Liam", "Leah", "Michael"},
    {"Hailey", "Claire", "Vanessa", "Elijah", "Logan", "Makayla", "Joseph", "Isabel", "Carter"},
};

} // namespace

void ZooSpecialistItem::init() {
    MenuContentItem::init();
    card = AddPicture(kCard, Units(0, -20), {.z = 63});
    // File numbers start at 1: kind 0 with index 2 takes specialist_t1_03.png.
    portrait =
        AddPicture(fmt::format("specialist_t{}_0{}.png", static_cast<int>(kind) + 1, index + 1), From(card, 0, 10));
    nameLabel = AddLabel(GetSpecialistName(), From(card, 0, 244), {.scale = 0.6f, .z = 66});

    // With 3 hired, cards 0 to 2 are done and get no price button, card 3 is for sale, and those
    // from 4 on are locked.
    const int hired = GetMainLayer()->GetZooSpecialistsBought(kind);
    if (index < hired) return CreateDoneIcon();

    const int price = ZooSpecialists::GetZooSpecialistPrice(kind, index);
    CreateMenuItem(Units(0, -286), "hud_stats_gem.png", std::to_string(price), ButtonTag::Specialist, "btn2");
    SetLocked(index > hired);
}

// A kind or index outside the table gives a placeholder instead of reading past it.
std::string_view ZooSpecialistItem::GetSpecialistName() const {
    const int row = static_cast<int>(kind);
    const bool known = row >= 0 && row < std::ssize(kNames) && index >= 0 && index < std::ssize(kNames[0]);
    return known ? kNames[row][index] : "Name";
}

void ZooSpecialistItem::SetLocked(bool locked) {
    card->setPicture(locked ? "ui_item_card_zoospecialist_locked.png" : kCard);
    SetNodesVisible({portrait, nameLabel}, !locked);
    MenuItemSetVisible(!locked);
}

void ZooSpecialistItem::CreateDoneIcon() {
    // In front of the brag button, which would hide half of it.
    doneIcon = AddPicture("icon_done.png", From(card, 128, -200), {.scale = kDoneIconScale, .z = 68});
}

void ZooSpecialistItem::OnBuy() {
    HideMenuItem();
    bragPending = true;
    if (!doneIcon) CreateDoneIcon();
    Bump(doneIcon, 0, kDoneIconScale, 1);
}

void ZooSpecialistItem::update(float dt) {
    MenuContentItem::update(dt);
    // OnBuy makes the done icon whenever it sets bragPending, so the icon exists by the time it is
    // asked.
    if (!bragPending || doneIcon->hasRunningActions()) return;
    bragPending = false;
    CreateBragMenuItem(actionButton->position(), true, true);
    ShowBragMenuItem(false);
}

void ZooSpecialistItem::HideBragMenuItem() {
    MenuContentItem::HideBragMenuItem();
    // Also cancels a brag button still to come, which would otherwise appear after the next
    // specialist was hired.
    bragPending = false;
}

} // namespace verdantia
