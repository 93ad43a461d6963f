/*
 * Shows a column for each kind of award with its picture and the number won, and a paragraph above
 * them. The table supplies what differs between columns, and one loop builds them all from the zoo
 * screen's war record. The counts are read when the content is built, and Show builds it only
 * while the page is empty.
 */
#include "game/multiplayer/MPAwardsContentContainer.h"

#include "game/app/GameManager.h"
#include "game/multiplayer/WarRewardLooks.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

struct Column {
    WarReward award = WarReward::None;
    // A pointer to the counter's member, so that the loop can read a different field for each
    // column.
    int WarRecord::*count = nullptr;
    std::string_view silhouette;
    // Columns stand 280 apart, symmetrical about the centre.
    float x = 0;
};

constexpr Column kColumns[] = {
    {WarReward::Trophy1st, &WarRecord::AwardWarTrophy1stCount, "award_war_trophy_1st_silhouette.png", -420},
    {WarReward::Trophy2nd, &WarRecord::AwardWarTrophy2ndCount, "award_war_trophy_2nd_silhouette.png", -140},
    {WarReward::Trophy3rd, &WarRecord::AwardWarTrophy3rdCount, "award_war_trophy_3rd_silhouette.png", 140},
    {WarReward::Medal, &WarRecord::AwardWarMedalCount, "award_war_medal_silhouette.png", 420},
};

} // namespace

void MPAwardsContentContainer::Show() {
    MultiplayerContentContainer::Show();
    if (page.IsEmpty()) CreateAwards();
}

void MPAwardsContentContainer::CreateAwards() {
    const WarRecord& record = *GetMainLayer();
    for (const Column& column : kColumns) {
        const int count = record.*column.count;
        // An award never won appears as a silhouette; a count of 1 or more brings the real
        // picture.
        const Sprite* award = page.AddPicture(count != 0 ? WarRewardPicture(column.award) : column.silhouette,
                                              FromCentre(column.x, -200), {.anchor = anchor::kBottom});
        page.AddLabel(WarRewardCountText(column.award, count), From(award, 0, 40),
                      {.font = kOutlinedFont, .scale = 0.9f, .anchor = anchor::kLeft});
    }
    page.AddParagraph("Participate in wars and get trophies or medals. Soon, there will be more awards added to the "
                      "game, and some other new stuff is coming too! Stay tuned!",
                      FromCentre(0, 250), {.scale = 0.6f, .width = 1200});
}

} // namespace verdantia
