/*
 * Moves, shows and hides the HUD's nodes, which must exist before these methods are called.
 * Buttons slide in through ShowHUDElement towards a fixed resting place, so a slide that was cut
 * short does no lasting harm. The menu and multiplayer badges also have a flag that outlives the
 * hiding of their nodes, and the slide of their button reads it to bring the badge along. Badges
 * pop in when they are first raised and pulse afterwards.
 */
#include "game/zoo/ZooHud.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "framework/ui/Layout.h"

#include <string>

namespace verdantia {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kPawboxesCountScale = 0.7f;
/// What the badge's circle leaves for a count, in layout units.
constexpr float kPawboxesCountWidth = 56;

void SlideUpOrDown(std::initializer_list<Node*> nodes, float y) {
    for (Node* node : nodes) ZooHud::ShowHUDElement(node, y, true, false);
}

void SlideSideways(std::initializer_list<Node*> nodes, float x) {
    for (Node* node : nodes) ZooHud::ShowHUDElement(node, x, false, false);
}

void PopInBadge(Node* icon, Node* label, Vec2 home) {
    // A badge already on screen is left alone, so asking for it repeatedly does not restart its
    // animation.
    if (icon->isVisible()) return;
    // A slide that was cut short has left the badge on the way, or off the screen.
    icon->setPosition(home);
    label->setPosition(home);
    ZooHud::RunHUDWarnShowActions(icon, label, 1, 1);
}

} // namespace

void ZooHud::ShowHUDElement(Node* node, float target, bool vertical, bool instant) {
    // Keeps the node's present place on the other axis, which must therefore be right before the
    // slide begins.
    const auto at = [&](float coordinate) {
        return vertical ? Vec2{node->position().x, coordinate} : Vec2{coordinate, node->position().y};
    };
    node->setVisible(true);
    if (instant) {
        node->setPosition(at(target));
        return;
    }
    const float extent = vertical ? WindowSize().height : WindowSize().width;
    // Starts at the target's mirror image beyond the nearer edge. With an extent of 1000, a target
    // of 100 starts at -100 and a target of 900 starts at 1100.
    node->setPosition(at(target < extent / 2 ? -target : 2 * extent - target));
    // An earlier slide still running would pull the node towards its old target.
    node->stopAllActions();
    node->runAction(act::moveTo(kSlideSeconds, at(target)));
}

void ZooHud::HideHUDElement(Node* node) {
    // Without this a slide or pulse would go on working on the hidden node.
    node->stopAllActions();
    node->setVisible(false);
}

void ZooHud::HideHUDElements(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) HideHUDElement(node);
}

void ZooHud::ShowHUDMenu() {
    SlideUpOrDown({HUDMenu}, GetHUDMenuHome().y);
    if (HUDMenuWarnShown) SlideUpOrDown({HUDMenuWarnIcon, HUDMenuWarnLabel}, GetHUDMenuWarnHome().y);
}

void ZooHud::ShowHUDSpawn() {
    // Shares its resting height with the release button.
    SlideUpOrDown({HUDSpawn}, GetHUDReleaseAnimalsHome().y);
}

void ZooHud::ShowHUDReleaseAnimals() {
    SlideUpOrDown({HUDReleaseAnimals}, GetHUDReleaseAnimalsHome().y);
}

void ZooHud::ShowHUDPawboxes() {
    SlideSideways({HUDPawboxes}, GetHUDReleaseAnimalsHome().x);
}

void ZooHud::ShowHUDPawboxesCount() {
    // Measured from the resting place and not from the button's position, which may still be
    // changing. A button 100 wide puts the badge 45 to the right.
    SlideSideways({HUDPawboxesCountIcon, HUDPawboxesCountLabel},
                  GetHUDReleaseAnimalsHome().x + 0.45f * HUDPawboxes->contentSize().width);
}

void ZooHud::SetHUDPawboxesCount(int count) {
    HUDPawboxesCountLabel->setText(std::to_string(count));
    // Has to follow setText, since the width to fit depends on the digits just written.
    FitToWidth(HUDPawboxesCountLabel, kPawboxesCountWidth, kPawboxesCountScale);
}

void ZooHud::ShowHUDLeaveSpawn() {
    SlideUpOrDown({HUDLeaveSpawn}, GetHUDLeaveSpawnHome().y);
}

void ZooHud::SlideInHUDMultiplayer(bool connected) {
    const float y = GetHUDMultiplayerHome().y;
    HUDMultiplayerWarScoreLabel->setScale(0.5f);
    SlideUpOrDown({HUDMultiplayer}, y);
    SlideUpOrDown({HUDMultiplayerWarIcon}, y + Units(56));
    SlideUpOrDown({HUDMultiplayerWarScoreLabel}, y - Units(38));

    const float badgeY = GetHUDMultiplayerWarnHome().y;
    // A missing connection takes precedence over the warning badge. The badge's flag is left as it
    // is, so a later call with a connection can still bring the badge in.
    if (!connected)
        SlideUpOrDown({HUDMultiplayerNoInternet}, badgeY);
    else if (HUDMultiplayerWarnShown)
        SlideUpOrDown({HUDMultiplayerWarnIcon, HUDMultiplayerWarnLabel}, badgeY);
}

void ZooHud::HideHUDStats() {
    SetNodesVisible({HUDPlayerLevelStarEmpty, HUDPlayerLevelStar, HUDPlayerLevelLabel, HUDPlayerLevelWarnIcon,
                     HUDPlayerLevelWarnLabel, HUDStatsCashBack, HUDStatsCashIcon, HUDStatsCashLabel},
                    false);
    SetHUDLaterCountersVisible(false);
    SetHUDLinksVisible(false);
}

void ZooHud::SetHUDLaterCountersVisible(bool visible) {
    SetNodesVisible({HUDStatsCollectionBack, HUDStatsCollectionIcon, HUDStatsCollectionLabel, HUDStatsTokensBack,
                     HUDStatsTokensIcon, HUDStatsTokensLabel, HUDStatsGemsBack, HUDStatsGemsIcon, HUDStatsGemsLabel},
                    visible);
}

void ZooHud::SetHUDLinksVisible(bool visible) {
    SetNodesVisible({HUDStatsCollectionBrowse, HUDStatsTokensInfo, HUDStatsGemsAdd}, visible);
}

void ZooHud::HideHUDMultiplayer() {
    HideHUDElements({HUDMultiplayer, HUDMultiplayerWarnIcon, HUDMultiplayerWarnLabel, HUDMultiplayerWarIcon,
                     HUDMultiplayerWarScoreLabel, HUDMultiplayerNoInternet});
    // The war rank bubble goes away together with the button.
    HideHUDWarRank();
}

void ZooHud::HideHUDWarRank() {
    SetNodesVisible({HUDWarRankBubble, HUDWarRankTitleLabel, HUDWarRankLabel, HUDWarRankChangeLabel, HUDWarRankArrow},
                    false);
}

void ZooHud::HideHUDReleaseAnimals() {
    HideHUDElements({HUDReleaseAnimals, HUDReleaseAnimalsWarnIcon, HUDReleaseAnimalsWarnLabel});
}

void ZooHud::HideHUDPawboxes() {
    HideHUDElements({HUDPawboxes, HUDPawboxesCountIcon, HUDPawboxesCountLabel});
}

void ZooHud::HideHUDButtons() {
    // Hides the menu's badge but leaves HUDMenuWarnShown set, which is how ShowHUDMenu knows to
    // bring it back.
    HideHUDElements({HUDMenu, HUDMenuWarnIcon, HUDMenuWarnLabel, HUDSpawn});
    HideHUDReleaseAnimals();
    HideHUDPawboxes();
    HideHUDMultiplayer();
}

void ZooHud::SetHUDSpawnModVisible(bool visible) {
    SetNodesVisible({HUDSpawnModBack, HUDSpawnModFront}, visible);
    for (Label* label : HUDSpawnModLabels) label->setVisible(visible);
}

void ZooHud::UpdateHUDSpawnMod() {
    // An index without a cell leaves the highlight where it was and keeps the array access below
    // in range.
    if (SpawnModIndex < 0 || SpawnModIndex >= kSpawnModCount) return;
    HUDSpawnModFront->setPositionX(HUDSpawnModLabels[SpawnModIndex]->position().x);
}

void ZooHud::FillHUDPlayerLevelStar(float fraction) {
    // Read from the empty star, whose texture rect this method does not change, so that repeated
    // calls do not shrink the measure.
    const float fullHeight = HUDPlayerLevelStarEmpty->contentSize().height;
    Rect filled = HUDPlayerLevelStar->textureRect();
    filled.height = fullHeight * fraction;
    // The rect's y counts from the top of the picture, so the filled part has to begin lower down.
    // With a height of 80 and a fraction of 0.25 it is 20 high and starts at 60. The fraction is
    // not clamped here.
    filled.y = fullHeight - filled.height;
    HUDPlayerLevelStar->setTextureRect(filled);

    for (Sprite* star : {HUDPlayerLevelStarEmpty, HUDPlayerLevelStar}) {
        // Ends a bounce still running, so that two of them do not fight over the scale when the
        // level fills quickly.
        star->stopAllActions();
        star->setScale(1.2f);
        star->runAction(act::elasticOut(act::scaleTo(0.1f, 1)));
    }
}

void ZooHud::ShowHUDMenuWarn() {
    PopInBadge(HUDMenuWarnIcon, HUDMenuWarnLabel, GetHUDMenuWarnHome());
    // Set even when PopInBadge returned early, so flag and badge agree.
    HUDMenuWarnShown = true;
}

void ZooHud::HideHUDMenuWarn() {
    SetNodesVisible({HUDMenuWarnIcon, HUDMenuWarnLabel}, false);
    // Clearing the flag matters as much as hiding the nodes, or the next ShowHUDMenu would slide
    // the badge in again.
    HUDMenuWarnShown = false;
}

void ZooHud::ShowHUDMultiplayerWarn() {
    PopInBadge(HUDMultiplayerWarnIcon, HUDMultiplayerWarnLabel, GetHUDMultiplayerWarnHome());
    HUDMultiplayerWarnShown = true;
}

void ZooHud::HideHUDMultiplayerWarn() {
    SetNodesVisible({HUDMultiplayerWarnIcon, HUDMultiplayerWarnLabel}, false);
    HUDMultiplayerWarnShown = false;
}

void ZooHud::ShowHUDReleaseAnimalsWarn() {
    // Passes the badge's own position as its home, so it pops in where it already is. There is no
    // flag for this badge: once HideHUDReleaseAnimals has hidden it, it has to be asked for again.
    PopInBadge(HUDReleaseAnimalsWarnIcon, HUDReleaseAnimalsWarnLabel, HUDReleaseAnimalsWarnIcon->position());
}

void ZooHud::HideHUDReleaseAnimalsWarn() {
    SetNodesVisible({HUDReleaseAnimalsWarnIcon, HUDReleaseAnimalsWarnLabel}, false);
}

void ZooHud::RunHUDWarnShowActions(Node* icon, Node* label, float labelFactor, float scale) {
    SetNodesVisible({icon, label}, true);
    PopIn(icon, scale);
    // The factors multiply: a label factor of 0.5 with a scale of 0.8 brings the label to 0.4.
    PopIn(label, labelFactor * scale);
}

void ZooHud::RunHUDWarnAnimActions(Node* icon, Node* label, float labelFactor, float scale) {
    constexpr float kSeconds = 0.3f;
    // Both parts swing between a slightly smaller size and their resting one. At a scale of 0.8
    // and a label factor of 1 the icon goes between 0.72 and 0.8, the label between 0.7 and 0.8.
    Pulse(icon, 0.9f * scale, scale, kSeconds);
    if (label) Pulse(label, 0.875f * labelFactor * scale, labelFactor * scale, kSeconds);
}

void ZooHud::KeepHUDWarnPulsing(Node* icon, Node* label, float scale) {
    // Waits for a pop-in or slide to finish and does not stack a second pulse on a running one, so
    // it can be called again and again. Only the icon is asked, and it answers for the label too.
    if (icon->isVisible() && !icon->hasRunningActions()) RunHUDWarnAnimActions(icon, label, 1, scale);
}

} // namespace verdantia
