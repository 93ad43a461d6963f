/*
 * Shows one feature at a time in a shared window, as either unlocked or still locked.
 * SetupForFeature picks the feature, and OnShow looks up its row in kPresentations for the text,
 * picture and plot requirement. The lock is worked out afresh on each showing from the zoo's
 * unlocked plots, and it decides the title, the button's caption and whether the button can be
 * pressed. Discover and ShowAnimalCollection read the same row to choose where to go next.
 */
#include "game/screens/dialogs/FeatureUnlockedLayer.h"

#include "game/app/GameManager.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

// One feature's content and destinations. Rows name just the fields that differ from these
// defaults, so a row without plotsNeeded is never locked.
struct Presentation {
    const char* text;
    const char* picture;
    float pictureY = -60;
    Vec2 pictureAnchor = anchor::kCentre;
    /// With fewer plots the feature is locked.
    int plotsNeeded = 0;
    ScreenId screen = ScreenId::None;
    // Left empty for features that bring no animals of their own; ShowAnimalCollection then opens
    // the collection without choosing a kind.
    std::optional<AnimalKind> animals{};
};

/// In the order of `Feature`.
constexpr Presentation kPresentations[] = {
    {.text = "Participate in WARS and earn rewards and trophies! In camp wars players from two different camps will "
             "fight together to beat the other camp for new rewards!",
     .picture = "ui_featureunlocked_multiplayer.png",
     .pictureY = -120,
     .screen = ScreenId::Multiplayer},
    {.text = "Open pawboxes to unlock new wild animals or rank up extisting ones.",
     .picture = "ui_featureunlocked_wildanimals.png",
     .screen = ScreenId::Pawboxes,
     .animals = AnimalKind::Wild},
    {.text = "Assemble fossil stones and earn coins to unlock extinct animals.",
     .picture = "ui_featureunlocked_extinctanimals.png",
     .plotsNeeded = MainLayer::kPlotsForFossilStones,
     .screen = ScreenId::FossilStoneAssemble,
     .animals = AnimalKind::Extinct},
    {.text = "Play the mythical memory game to earn coins and unlock mythical animals!",
     .picture = "ui_featureunlocked_mythicalanimals.png",
     .plotsNeeded = MainLayer::kPlotsForMemoryGame,
     .screen = ScreenId::MythicalMemoryGame,
     .animals = AnimalKind::Mythical},
    {.text = "Hire Zoo specialists for permanent boosts!",
     .picture = "ui_featureunlocked_zoospecialists.png",
     .pictureAnchor = {0.32f, 0.5f},
     .screen = ScreenId::ZooSpecialists},
    {.text = "Release animals back into the wild to get wildlife tokens and unlock new upgrades!",
     .picture = "ui_featureunlocked_releaseanimals.png",
     .plotsNeeded = MainLayer::kPlotsForRelease},
};

// The enum value is used directly as the index with no range check, so a new Feature needs its row
// at the matching position.
const Presentation& PresentationOf(Feature feature) {
    return kPresentations[static_cast<int>(feature)];
}

} // namespace

// The caption is left empty here because it depends on the feature, which OnShow knows.
void FeatureUnlockedLayer::CreateMenuItems(MenuItems& items) {
    discoverButton =
        AddButton(items, ButtonTag::Discover, "", FromCentre(0, kButtonY), {.images = "btn6", .scale = 0.8f});
}

void FeatureUnlockedLayer::OnShow() {
    const Presentation& shown = PresentationOf(feature);
    // A feature that needs 5 plots is locked at 4 and open at 5.
    const bool locked = GetMainLayer()->AnimalPlotsUnlocked < shown.plotsNeeded;
    SetTitle(locked ? "FEATURE LOCKED!" : "NEW FEATURE UNLOCKED!");
    discoverButton->SetLabelText(locked ? fmt::format("Unlock the {}th plot first!", shown.plotsNeeded) : "Discover!");
    // Set on each showing, since the button outlives it and may still be disabled from a locked
    // feature.
    discoverButton->setEnabled(!locked);

    whileShown.AddPicture(shown.picture, FromCentre(0, shown.pictureY), {.anchor = shown.pictureAnchor});
    whileShown.AddParagraph(shown.text, FromCentre(0, 340));
    MessageWindowLayer::OnShow();
}

void FeatureUnlockedLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::Discover) Discover();
    MessageWindowLayer::MenuCallback(sender);
}

void FeatureUnlockedLayer::Discover() {
    const ScreenId screen = PresentationOf(feature).screen;
    // The tab has to be chosen before the screen opens, so that the multiplayer screen starts on
    // the wars this feature announces.
    if (screen == ScreenId::Multiplayer) GetMultiplayerLayer().preselectedTab = MultiplayerTab::War;
    GetMainLayer()->ShowOverlayMenu(screen);
}

void FeatureUnlockedLayer::ShowAnimalCollection() {
    const std::optional<AnimalKind> animals = PresentationOf(feature).animals;
    if (animals)
        GetMainLayer()->ShowAnimalCollection(*animals);
    else
        GetMainLayer()->ShowOverlayMenu(ScreenId::AnimalCollection);
}

} // namespace verdantia
