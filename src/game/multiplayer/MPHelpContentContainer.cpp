/*
 * Builds a scrolling help page from a table: an introduction on top, then one row for each entry
 * of kActions, with the text on the left and the points on the right. Setup places every row
 * relative to the introduction, and GetLayerSize works out the scroll height from the same table
 * and the same two heights. A new entry in kActions therefore gets its row and its scroll room
 * without further changes.
 */
#include "game/multiplayer/MPHelpContentContainer.h"

#include "framework/app/GameManagerBase.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

// In layout units: the drop from the introduction to the first row, and also the part of the page
// height that GetLayerSize keeps for the introduction.
constexpr float kIntroHeight = 210;
constexpr float kRowHeight = 70;
constexpr Color kOddRowColor{206, 231, 255};

struct ScoredAction {
    std::string_view text;
    int points = 0;
};

/// Only text: the zoo and the screens keep their own figures.
constexpr ScoredAction kActions[] = {
    {"Spawn an animal", 1},
    {"Spend gems (points per gem)", 15},
    {"Collect cash (points per 10 plot)", 1},
    {"Buy cash upgrade", 1},
    {"Buy token upgrade", 2},
    {"Acquire pawbox", 5},
    {"Zoo party", 170},
    {"Spin and win", 80},
    {"Release animals", 100},
    {"Buy a zoo specialist", 100},
    {"Unlock or rank up animal", 500},
    {"Unlock an extinct animal", 10000},
    {"Unlock a mythical animal", 15000},
    {"Unlock achievement (points per star)", 100},
    {"Watch a video ad", 30},
    {"Brag", 300},
    {"Player level up", 100},
    {"Collect daily reward (score = day * points)", 140},
    {"Spawn an animals for the first time", 2500},
    {"Spawn an animal after not using it for a while", 750},
    {"Remove an extinct animal locked piece", 50},
    {"Remove a mythical animal locked piece", 50},
    {"Get a duplicate animal piece", 30},
    {"Get a unique animal piece", 90},
    {"Find all pairs in the mythical memory game", 1000},
    {"Collect gift from visitor", 60},
    {"Assemble fossil stone (score = parts added * points)", 5},
};

std::string_view GamesServiceName() {
    return GameManagerBase::Instance().GetAndroidPlatform() == AndroidPlatform::Amazon ? "Game Circle" : "Google Play";
}

} // namespace

void MPHelpContentContainer::init() {
    MultiplayerContentContainer::init();
    // Set after the base init, so this value stands whatever the base chose.
    orientation = ListOrientation::Vertical;
}

void MPHelpContentContainer::Setup() {
    const Label* intro = page.AddParagraph(
        fmt::format("You get scores for everything you do in the game! The more you play, more scores you will get! "
                    "You have an overall lifetime score, which you can compare to your friends' scores or other {} "
                    "players. Also, the score, which is submitted to the war leaderboard is reset each season.",
                    GamesServiceName()),
        FromCentre(0, 334), {.scale = 0.5f, .width = 1300, .color = color::kValueYellow});

    for (std::size_t row = 0; row < std::size(kActions); ++row) {
        // Rows run downwards: row 0 sits at -210, row 1 at -280, and the last of the 27 entries,
        // row 26, at -2030.
        const float y = -kIntroHeight - kRowHeight * static_cast<float>(row);
        // Rows count from 0, so the first one is white and the second is the first tinted one.
        const Color tint = row % 2 == 1 ? kOddRowColor : kWhite;
        page.AddLabel(kActions[row].text, From(intro, -600, y),
                      {.scale = 0.6f, .anchor = anchor::kLeft, .color = tint});
        page.AddLabel(std::to_string(kActions[row].points), From(intro, 600, y),
                      {.scale = 0.6f, .anchor = anchor::kRight, .color = tint});
    }
    MultiplayerContentContainer::Setup();
}

float MPHelpContentContainer::GetLayerSize() const {
    // With 27 entries this is 210 + 70 * 27 = 2100 layout units, which leaves 70 below the last
    // row's centre.
    return Units(kIntroHeight + kRowHeight * std::size(kActions));
}

} // namespace verdantia
