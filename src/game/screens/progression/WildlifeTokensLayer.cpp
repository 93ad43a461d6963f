/*
 * Reads the bonus per token and the total bonus once, when the window opens, and lists them above
 * a picture of a release. Nothing here refreshes them while it is open.
 */
#include "game/screens/progression/WildlifeTokensLayer.h"

#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/screens/progression/ReleasePointer.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

void WildlifeTokensLayer::init() {
    MessageWindowLayer::init();
    SetTitle("WILDLIFE TOKENS");
}

void WildlifeTokensLayer::OnShow() {
    MessageWindowLayer::OnShow();
    MainLayer* zoo = GetMainLayer();
    AddBonusLine("Profits Bonus per Token", std::to_string(zoo->GetProfitsBonusPerToken()), 300);
    AddBonusLine("Total Profits Bonus", CountText(zoo->GetTokensTotalProfitsBonus()), 230);
    whileShown.AddPicture("ui_dashed_line.png", FromCentre(0, 170), {.color = color::kPlateBlue});

    const Sprite* plate = whileShown.AddPlate(FromCentre(0, -400));
    whileShown.AddLabel("Release animals to get tokens!", plate->position(), {.scale = 0.7f});
    // Placed from the plate, so moving the plate takes the picture and the pointer's height along.
    const Sprite* picture = whileShown.AddPicture("ui_releaseanimals.png", From(plate, 0, 320));
    whileShown.Add(make<ReleasePointer>(picture->position().y), kPictureZ);
}

// The name starts at -414 and the number ends at 414, so numbers of different length line up on
// the right. The percent sign is added here, so callers pass the bare number.
void WildlifeTokensLayer::AddBonusLine(std::string_view name, const std::string& percent, float y) {
    whileShown.AddLabel(name, FromCentre(-414, y), {.scale = 0.7f, .anchor = anchor::kLeft});
    whileShown.AddLabel(percent + "%", FromCentre(414, y),
                        {.font = kOutlinedFont, .scale = 0.7f, .anchor = anchor::kRight, .color = color::kValueYellow});
}

} // namespace verdantia
