/*
 * Holds the war side of MainLayer: counting points, showing the score and the rank bubble, and
 * looking after season results and avatar unlocks. A new rank enters through MPOnGetMeRank, which
 * keeps the one before it, and ShowMultiplayerRankMessage later compares the two. Season results
 * are saved as soon as they change, so that a restart finds them in the same state.
 */
#include "engine/actions/Actions.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"
#include "framework/ui/Layout.h"
#include "game/app/BigNumberText.h"
#include "game/multiplayer/SecretCookie.h"
#include "game/rules/Avatars.h"
#include "game/rules/FieldVisitor.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace verdantia {

namespace {

constexpr float kRankMessageSeconds = 10;
constexpr Color kBetterRankColor{161, 255, 33};
constexpr Color kWorseRankColor{255, 202, 36};
constexpr float kRankTextScale = 0.6f;
// What the bubble has room for, in layout units: the rank under its caption, alone or beside the change, and the
// change with its arrow.
constexpr float kRankWidth = 140;
// Narrower than kRankWidth because the change and its arrow share the bubble.
constexpr float kRankBesideChangeWidth = 100;
constexpr float kRankChangeWidth = 150;
constexpr float kRankArrowGap = 6;

} // namespace

bool MainLayer::CanParticipateInWar() const {
    return warSeason != kNoSeason && MPCanTakePart();
}

void MainLayer::AddScore(int points, bool playSound) {
    score = AddCounts(score, points);
    if (CanParticipateInWar()) {
        // The total score takes the points in every case. The war score takes them only while
        // there is a cookie; without one, points earned offline wait in pendingWarScore.
        if (!cookie.empty()) {
            warScore = AddCounts(warScore, points);
        } else if (!MPIsConnected()) {
            pendingWarScore = AddCounts(pendingWarScore, points);
        }
        UpdateScoreLabel();
    }
    if (playSound) PlaySound("collect_score");
}

void MainLayer::UpdateScoreLabel() {
    HUDMultiplayerWarScoreLabel->setText(CanParticipateInWar() ? FormatScore(warScore) : "- - -");
}

// Shortens to four digits, cut and not rounded, plus a postfix: 12345 becomes 12.34 and the
// postfix for 2 groups. Scores below 1000 stay whole.
std::string MainLayer::FormatScore(int score) {
    std::string text = std::to_string(score);
    if (score < 1000) return text;

    // Groups of three, rounded up: 5 digits give 2 groups with 2 digits before the point, 6 digits
    // give 2 groups with 3.
    const size_t groups = (text.size() + 2) / 3;
    const size_t leadingDigits = text.size() - 3 * (groups - 1);
    text.resize(4);
    text.insert(leadingDigits, ".");
    // The point is already in, so it stops the removal of zeros: 100000 goes from 100.0 to 100.
    // and then, without the point, to 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + BigNumberText::GetPostfixAsText(static_cast<int>(groups));
}

void MainLayer::MPOnGetMeRank(int rank) {
    // The old rank moves to MeWarRankPrev in the same step, even when the new one is below 1 and
    // no message follows.
    MeWarRankPrev = std::exchange(MeWarRank, rank);
    if (rank < 1) return;
    if (rank != MeWarRankPrev || rankMessageForce) rankMessageTime = kRankMessageSeconds;
    rankMessageSound = true;
    rankMessageForce = false;
}

void MainLayer::ShowMultiplayerRankMessage(bool playSound) {
    // A previous rank below 1 means there is nothing to compare with, so the bubble shows the rank
    // alone.
    const bool changed = MeWarRankPrev >= 1 && MeWarRank != MeWarRankPrev;
    SetNodesVisible({HUDWarRankBubble, HUDWarRankTitleLabel, HUDWarRankLabel}, true);
    SetNodesVisible({HUDWarRankChangeLabel, HUDWarRankArrow}, changed);
    HUDWarRankLabel->setText(std::to_string(MeWarRank));
    FitToWidth(HUDWarRankLabel, changed ? kRankBesideChangeWidth : kRankWidth, kRankTextScale);
    if (changed) ShowWarRankChange();

    // The caption and rank move further left when the change needs the right part of the bubble.
    const float captionX = HUDWarRankBubble->position().x - Units(changed ? 150 : 80);
    HUDWarRankTitleLabel->setPositionX(captionX);
    HUDWarRankLabel->setPositionX(captionX);

    PopIn(HUDWarRankBubble, 1, 0.3f);
    for (Node* node :
         std::initializer_list<Node*>{HUDWarRankTitleLabel, HUDWarRankLabel, HUDWarRankChangeLabel, HUDWarRankArrow}) {
        // An earlier fade may still be running, so it is stopped before the new one starts from 0.
        // Nodes hidden above stay hidden, since only their opacity changes.
        node->stopAllActions();
        node->setOpacity(0);
        node->runAction(act::fadeIn(0.4f));
    }
    if (playSound) PlaySound("war_rank_message");
}

void MainLayer::ShowWarRankChange() {
    // A smaller rank is better: from 12 to 9 gives +3 and the better colour, from 9 to 12 gives
    // -3. Widening first keeps the subtraction from overflowing.
    const int64_t placesGained = int64_t{MeWarRankPrev} - MeWarRank;
    const Color color = placesGained > 0 ? kBetterRankColor : kWorseRankColor;
    HUDWarRankChangeLabel->setText(fmt::format("{:+}", placesGained));
    HUDWarRankChangeLabel->setColor(color);
    HUDWarRankArrow->setColor(color);
    HUDWarRankArrow->setFlippedY(placesGained < 0);
    const float arrowWidth = ScaledWidth(HUDWarRankArrow) / Units(1);
    // The number gets what the arrow and the gap leave: an arrow 24 wide leaves 150 - 6 - 24 =
    // 120.
    FitToWidth(HUDWarRankChangeLabel, kRankChangeWidth - kRankArrowGap - arrowWidth, kRankTextScale);

    const float centreX = HUDWarRankBubble->position().x - Units(20);
    // Measured after the fitting, since that may shrink the text. Label and arrow then go to the
    // two ends of one centred group.
    const float halfWidth = (ScaledWidth(HUDWarRankChangeLabel) + Units(kRankArrowGap + arrowWidth)) / 2;
    HUDWarRankChangeLabel->setPositionX(centreX - halfWidth);
    HUDWarRankArrow->setPositionX(centreX + halfWidth);
}

void MainLayer::HideMultiplayerRankMessage() {
    HideHUDWarRank();
}

void MainLayer::CollectWarAward() {
    // Reads lastSeasonPosition, so it must come before ForgetWarSeasonResult, which resets it.
    AddWarAward(lastSeasonPosition);
}

void MainLayer::ForgetWarSeasonResult() {
    // Reads and clears in one step, so a second call finds kUnknown and doesn't save again.
    const bool waited = std::exchange(lastSeasonPosition, kUnknown) != kUnknown;
    warPositionRecorded = false;
    warResultSeason = kUnknownSeason;
    // Its rewards are paid by now, and a kill must not leave it owed again.
    if (waited) SaveState(false);
}

bool MainLayer::IsMPAvatarLocked(int avatar) const {
    return IsAvatarLocked(avatar, AnimalPlotsUnlocked, *this);
}

int MainLayer::GetMPAvatarsUnlocked() const {
    int count = 0;
    for (int avatar = 0; avatar < kAvatarCount; ++avatar) count += !IsMPAvatarLocked(avatar);
    return count;
}

int MainLayer::GetMPUnlockableAvatarsCount() {
    return kAvatarCount - kFreeAvatarCount;
}

void MainLayer::UpdateUnlockAvatarsAchievement() {
    const int unlocked = GetMPAvatarsUnlocked();
    // The free avatars count as already credited, so they never advance the achievement.
    const int counted = std::max(AvatarsUnlocked, kFreeAvatarCount);
    if (unlocked == counted) return;
    // One step for each new avatar: with 6 counted and 8 unlocked, it advances twice.
    for (int avatar = counted; avatar < unlocked; ++avatar) IncrementAchievement(Achievement::Avatars, 1);
    AvatarsUnlocked = unlocked;
}

std::string MainLayer::MPGetCookie() {
    return GenerateSecretCookie();
}

void MainLayer::MPOnSaveData() {
    SaveState(false);
}

void MainLayer::MPOnSeasonResult() {
    // Set before saving, so the stored result carries the season it belongs to.
    warResultSeason = GetSeasonBeforeTheRunningOne();
    SaveState(false);
}

} // namespace verdantia
