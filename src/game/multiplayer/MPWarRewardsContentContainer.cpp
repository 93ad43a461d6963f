/*
 * Lays out a table with a row for each group of finishing positions and a column for each reward
 * slot. The rewards and their counts come from WarRecord, so only the position texts and the
 * column places are kept here. Setup hangs the rows below the introduction, and GetLayerSize gives
 * the scroll height for the same number of rows.
 */
#include "game/multiplayer/MPWarRewardsContentContainer.h"

#include "game/multiplayer/WarRewardLooks.h"
#include "game/rules/WarRecord.h"

namespace verdantia {

namespace {

constexpr float kRowHeight = 116;
constexpr Color kCountColor{34, 255, 0};

// The index is the group passed to WarRecord, so the order must match its groups.
constexpr std::string_view kPositionTexts[WarRecord::kWarRewardGroupCount] = {"1",     "2",     "3",      "4-10",
                                                                              "11-25", "26-50", "51-100", "101-"};
// Horizontal offsets from the row's centre, in layout units, by slot.
constexpr float kSlotX[WarRecord::kWarRewardSlotCount] = {-270, 20, 210, 400};
constexpr int kLastSlot = WarRecord::kWarRewardSlotCount - 1;

} // namespace

void MPWarRewardsContentContainer::init() {
    MultiplayerContentContainer::init();
    orientation = ListOrientation::Vertical;
}

void MPWarRewardsContentContainer::Setup() {
    const Label* intro =
        page.AddParagraph("Each season will only last a short period. At the end of each season, you will receive "
                          "rewards based on your position. Then the next season begins!",
                          FromCentre(0, 324), {.scale = 0.5f, .width = 1300});
    // Group 0 sits 160 below the introduction, group 1 sits 276 below, and so on in steps of
    // kRowHeight.
    for (int group = 0; group < WarRecord::kWarRewardGroupCount; ++group)
        CreateRow(group, From(intro, 0, -160 - kRowHeight * static_cast<float>(group)));
    MultiplayerContentContainer::Setup();
}

void MPWarRewardsContentContainer::CreateRow(int group, Vec2 centre) {
    Sprite* background = page.AddPlate(centre, "label5.png", color::kRowTeal);
    background->setScaleX(0.9f);
    page.AddLabel(kPositionTexts[group], From(background, -460, 0),
                  {.scale = 0.6f, .anchor = anchor::kLeft, .color = color::kPaleYellow});

    for (int slot = 0; slot <= kLastSlot; ++slot) {
        const WarReward reward = WarRecord::GetWarRewardType(group, slot);
        // An empty slot leaves a gap: the other icons keep their columns because each place
        // depends on the slot number alone.
        if (reward == WarReward::None) continue;
        const Sprite* icon = page.AddPicture(WarRewardIcon(reward), From(background, kSlotX[slot], 0),
                                             {.scale = slot == kWarAwardSlot ? 0.85f : 1, .z = 67});
        // The award stands alone, with no count and no plus sign after it.
        if (slot == kWarAwardSlot) continue;

        page.AddLabel(WarRewardCountText(reward, WarRecord::GetWarRewardCount(group, slot)), From(icon, 70, -24),
                      {.font = kOutlinedFont, .scale = 0.6f, .anchor = anchor::kRight, .color = kCountColor, .z = 68});
        // The sign joins this reward to the next column, so the last slot has none.
        if (slot != kLastSlot) page.AddLabel("+", From(icon, 100, 0), {.scale = 0.9f});
    }
}

float MPWarRewardsContentContainer::GetLayerSize() const {
    // Eight groups, for example, would give 150 + 116 * 8 = 1078 layout units.
    return Units(150 + kRowHeight * WarRecord::kWarRewardGroupCount);
}

} // namespace verdantia
