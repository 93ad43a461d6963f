/*
 * Builds an achievement's row and redraws its right-hand panel as steps are claimed. init lays out
 * the lasting parts and ends in ShowStep, which moves past claimed steps and chooses the done,
 * claim or progress panel. OnCollectReward marks the step in the zoo's group and then runs
 * ShowStep again, so that the panel and description follow what the group says.
 */
#include "game/screens/progression/AchievementItem.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "game/app/BigNumberText.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr int kScorePerStep = 100;
constexpr unsigned kHoursPerDay = 24;
constexpr float kPanelCentreX = 136;
constexpr float kBarWidth = 168;
constexpr Color kClaimPurple{170, 62, 207};
constexpr std::string_view kStar = "ui_achievement_star.png";

// Knows one, five and ten; another count gives an empty string and would leave a gap in the
// description.
std::string InWords(const BigNumber& count) {
    if (count == 1u) return "one";
    if (count == 5u) return "five";
    return count == 10u ? "ten" : "";
}

std::string TargetText(Achievement achievement, const BigNumber& target) {
    switch (achievement) {
    case Achievement::Earnings: return CashText(target);
    // The target is divided by the hours of a day, so one of 48 reads "2".
    case Achievement::SkipTime: return (target / kHoursPerDay).ToString();
    case Achievement::WarsTop100: return InWords(target);
    default: return target.ToString();
    }
}

} // namespace

// The row holds a reference to the group, not a copy, so a claim made here is written to the group
// itself.
AchievementItem::AchievementItem(Achievement achievement)
    : achievement(achievement), group(GetMainLayer()->GetAchievementGroup(achievement)) {}

void AchievementItem::init() {
    MenuContentItem::init();
    background = AddPicture("ui_achievement.png", Units(534, 0), {.anchor = anchor::kRight, .z = 63});
    description = AddLabel("", From(background, -900, 6),
                           {.scale = 0.6f, .width = 820, .align = TextAlign::Left, .anchor = anchor::kLeft, .z = 66});
    // Shares the background's position but is anchored on its left, where the background is
    // anchored on its right, so the two meet at one seam.
    statePanel =
        AddPicture("ui_achievement_inprogress.png", background->position(), {.anchor = anchor::kLeft, .z = 63});
    for (int i = 0; i < kAchievementStepCount; ++i) {
        stars[i] = AddPicture(group.IsRewardCollected(i) ? kStar : "ui_achievement_star_empty.png",
                              From(background, -1274 + 82 * static_cast<float>(i), 6));
    }
    // Last, because it fills in the panel and the description made above.
    ShowStep();
}

bool AchievementItem::CanCollectReward() const {
    // Once all steps are claimed, step is one past the last, so the group must not be asked about
    // it.
    return !IsDone() && group.IsRewardWaiting(step);
}

int AchievementItem::GetReward() const {
    return group.GetReward(step);
}

// Does not check that a reward is waiting; call CanCollectReward first.
void AchievementItem::OnCollectReward() {
    group.CollectReward(step);
    group.newlyUnlocked = false;
    // The animals are on the plots already, so the next step need not wait for one more to count them.
    if (achievement == Achievement::AnimalsPerPlot) GetMainLayer()->UpdateAnimalsPerPlotAchievement();
    // Later steps score more: the first gives 100, the third 300.
    GetMainLayer()->AddScore(kScorePerStep * (step + 1), false);

    // Must be picked before ShowStep, which moves step on to the next star.
    Sprite* star = stars[step];
    star->setPicture(kStar);
    star->stopAllActions();
    star->setScale(2);
    star->runAction(act::scaleTo(1, 1));

    ShowStep();
    if (!IsDone()) return;
    // ShowStep has just created this icon in CreateDoneIcon, so the pop can't be started any
    // earlier.
    PopIn(doneIcon);
    PlaySound("achieved_something");
}

void AchievementItem::ShowStep() {
    while (!IsDone() && group.IsRewardCollected(step)) ++step;

    // The three Create functions add to this group, so the previous panel's parts must go first.
    stateParts.Clear();
    // The panel passes for a claim button only while a reward waits.
    statePanel->setTag(CanCollectReward() ? ButtonTag::ClaimAchievement : ButtonTag::None);
    if (IsDone()) {
        CreateDoneIcon();
    } else if (CanCollectReward()) {
        CreateClaimInfo();
    } else {
        CreateProgressInfo();
    }
    UpdateDescription();
}

void AchievementItem::UpdateDescription() {
    const AchievementDefinition& words = GetAchievementDefinition(achievement);
    // A finished row shows the bare title, since no step is left to give a target.
    if (IsDone()) return description->setText(words.title);
    description->setText(
        fmt::format("{}{}{}", words.prefix, TargetText(achievement, group.GetTarget(step)), words.suffix));
}

void AchievementItem::CreateDoneIcon() {
    statePanel->setPicture("ui_achievement_done.png");
    doneIcon = stateParts.AddPicture("icon_achievement_done.png", From(statePanel, kPanelCentreX, 6));
}

void AchievementItem::CreateClaimInfo() {
    statePanel->setPicture("ui_achievement_claim_reward.png");
    stateParts.AddLabel("collect", From(statePanel, kPanelCentreX, 50),
                        {.scale = 0.7f, .color = kClaimPurple, .z = 66});
    // Both parts are made without a position, because CentreInRow places them once their widths
    // are known.
    Label* gems = stateParts.AddLabel(std::to_string(GetReward()), {}, {.scale = 1.2f, .color = kClaimPurple, .z = 66});
    Sprite* gemIcon = stateParts.AddPicture("icon_gem.png", {}, {.scale = 0.9f});
    CentreInRow({gems, gemIcon}, From(statePanel, kPanelCentreX, -20), 8);
}

void AchievementItem::CreateProgressInfo() {
    statePanel->setPicture("ui_achievement_inprogress.png");
    const float percent = group.GetStepProgress(step);
    // The cast drops the fraction, so 99.9 still reads 99% and the label can't show 100% early.
    const Label* label =
        stateParts.AddLabel(fmt::format("{}%", static_cast<int>(percent)), From(statePanel, kPanelCentreX, 24),
                            {.scale = 0.8f, .color = {160, 255, 211}, .z = 66});
    const Sprite* track = stateParts.AddPicture("ui_achievement_progress_bar_background.png", From(label, 0, -54));

    // At 50 percent this is 168 * 50 / 100 = 84 layout units.
    const float filled = kBarWidth * percent / 100;
    Sprite* bar = stateParts.AddPicture("ui_achievement_bar_middle.png", From(track, -kBarWidth / 2, 0),
                                        {.anchor = anchor::kLeft, .z = 67});
    // The middle is cropped to the filled width, not scaled. The end caps sit outside it, so at 0
    // percent they meet with nothing between them.
    bar->setTextureRect({0, 0, Units(filled), bar->contentSize().height});
    stateParts.AddPicture("ui_achievement_bar_start.png", bar->position(), {.anchor = anchor::kRight, .z = 67});
    stateParts.AddPicture("ui_achievement_bar_end.png", From(bar, filled, 0), {.anchor = anchor::kLeft, .z = 67});
}

} // namespace verdantia
