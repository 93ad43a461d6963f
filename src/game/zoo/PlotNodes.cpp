/*
 * Creates the nodes of a plot and keeps them in place as their contents change. The nodes are
 * siblings in the zoo, not children of one another, so each position is computed from another
 * node: the plot's picture carries the cycle bar and the spawn button, and the button carries the
 * count, the spawn bar and the price. This fixes the order of building, and it means that whatever
 * changes a size or a text on the button must lay the group out again. Bars are filled by cropping
 * their picture, not by scaling it.
 */
#include "game/zoo/PlotNodes.h"

#include "engine/actions/Actions.h"
#include "framework/app/NumberText.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"
#include "game/app/BigNumberText.h"

#include <cmath>

namespace verdantia {
namespace {

// As all nodes share one parent, these depths alone keep a fill above its back and the text above
// both.
constexpr int kBackZ = 41;
constexpr int kFillZ = 42;
constexpr int kFrontZ = 43;

constexpr float kCycleBarWidth = 84;
constexpr float kSpawnBarWidth = 144;
constexpr float kCountScale = 0.7f;
constexpr float kSpawnPriceScale = 0.45f;
constexpr float kGlowAScale = 0.18f;
constexpr float kGlowBScale = 0.16f;
constexpr TextOptions kAmountText{.font = kOutlinedFont, .scale = 0.55f, .z = kFrontZ};

// Crops on the right and leaves the scale alone, so the picture is not squeezed. The width is cut
// to a whole number: 41.9 becomes 41.
void CutToWidth(Sprite* bar, double width) {
    Rect rect = bar->textureRect();
    rect.width = static_cast<float>(std::trunc(width));
    bar->setTextureRect(rect);
}

void SpringUp(Node* node, float scale, float seconds) {
    // Needed because `Burst` leaves its node hidden.
    node->setVisible(true);
    Bump(node, 0, scale, seconds);
}

void Burst(Node* node, float scale) {
    // Stops a spring that is still running, which would work against the growth. The node keeps
    // the enlarged scale after it is hidden.
    node->stopAllActions();
    node->runAction(act::sequence(act::scaleTo(0.1f, scale), act::hide()));
}

} // namespace

void PlotNodes::BuildNodes(Node* zoo, int plot, Vec2 position) {
    NodeBuilder into(zoo);
    PlotSprite = into.AddPicture("plot.png", position, {.anchor = {0.5f, 0.58f}, .z = 1});
    // `plot` counts from 0, the number on the label from 1.
    PlotNumberLabel =
        into.AddLabel(std::to_string(plot + 1), position, {.color = {222, 222, 221}, .visible = false, .z = kFrontZ});
    CashIcon = into.AddPicture("hud_stats_cash.png", From(PlotSprite, 0, 6),
                               {.anchor = anchor::kBottom, .visible = false, .z = kFrontZ});
    PriceLabel = into.AddLabel("", From(PlotSprite, 0, -10), kAmountText);

    ProgressBarBack = into.AddBlock({92, 26}, From(PlotSprite, 0, -100), {.color = kBlack, .z = kBackZ});
    // Anchored at its left end, 42 units left of the centre, so cropping leaves that end in place.
    // The full 84 units leave a margin of 4 on each side of the 92 wide back.
    ProgressBarFill = into.AddBlock({kCycleBarWidth, 18}, From(ProgressBarBack, -kCycleBarWidth / 2, 0),
                                    {.anchor = anchor::kLeft, .color = color::kBrightGreen, .z = kFillZ});
    StackLabel = into.AddLabel("0", From(ProgressBarBack, 0, -32), kAmountText);
    SetCycleNodesVisible(false);

    // Has to come before the war points, which are placed from `SpawnButton`.
    BuildSpawnNodes(zoo);
    BuildWarPointNodes(zoo);
}

void PlotNodes::BuildSpawnNodes(Node* zoo) {
    NodeBuilder into(zoo);
    SpawnButton =
        into.AddPicture("spawn_enabled.png", From(PlotSprite, 0, -120), {.anchor = anchor::kBottom, .z = kBackZ});
    AnimalCountLabel = into.AddLabel("0", {}, {.font = kOutlinedFont, .z = kFrontZ});
    SpawnBar = into.AddPicture("spawn_bar.png", {}, {.anchor = anchor::kLeft, .z = kFillZ});
    SpawnBarStart = into.AddPicture("spawn_bar_start.png", {}, {.anchor = anchor::kRight, .z = kFillZ});
    SpawnBarEnd = into.AddPicture("spawn_bar_end.png", {}, {.anchor = anchor::kLeft, .z = kFillZ});
    SpawnPriceIcon = into.AddPicture("hud_stats_cash.png", {}, {.anchor = anchor::kLeft, .z = kFillZ});
    SpawnPriceLabel = into.AddLabel("0", {}, {.font = kOutlinedFont, .anchor = anchor::kRight, .z = kFillZ});
    // Also places the nodes created above without a position, so all of them must exist by now.
    FillSpawnBar(1);
    SetSpawnNodesVisible(false);
}

void PlotNodes::BuildWarPointNodes(Node* zoo) {
    NodeBuilder into(zoo);
    const Vec2 position = From(SpawnButton, 0, 220);
    WarPointsIcon = into.AddPicture("icon_war_point.png", position, {.z = kFrontZ});
    WarPointsGlowA = into.AddPicture("fx_readytocollect.png", position, {.scale = kGlowAScale, .z = kFillZ});
    WarPointsGlowB = into.AddPicture("fx_readytocollect.png", position, {.scale = kGlowBScale, .z = kFillZ});
    HideWarPoints(false);
}

void PlotNodes::ShowForSale() {
    // The icon is shared with the stack, and `ShowStack` may have moved it.
    CashIcon->setPosition(From(PlotSprite, 0, 6));
    SetPriceVisible(true);
    PlotSprite->setVisible(true);
}

void PlotNodes::SetPriceVisible(bool visible) {
    SetNodesVisible({PriceLabel, CashIcon}, visible);
}

void PlotNodes::ShowStack(const BigNumber& cash) {
    // The text is built again only when `shownStack` reports a change, though this may be called
    // far more often.
    if (shownStack.Changed(cash)) StackLabel->setText(CashText(cash));
    StackLabel->setVisible(true);
    if (cash.IsZero()) {
        CashIcon->setVisible(false);
    } else if (!CashIcon->isVisible()) {
        // Runs only when the icon goes from hidden to visible, so growing cash does not replay the
        // spring. An icon still visible from the price would not be moved, so the price must be
        // hidden first.
        CashIcon->setPosition(From(ProgressBarBack, 0, 18));
        SpringUp(CashIcon, 1, 0.5f);
    }
}

void PlotNodes::SetCycleNodesVisible(bool visible) {
    SetNodesVisible({ProgressBarBack, ProgressBarFill, StackLabel}, visible);
}

void PlotNodes::FillCycleBar(double progress) {
    CutToWidth(ProgressBarFill, progress * Units(kCycleBarWidth));
    // Brings the fill back to the left end in case the bar was sweeping before.
    ResetSweep();
}

void PlotNodes::SweepCycleBar(double cycleSeconds, double dt) {
    // In units per second: a cycle of 0.1 s gives 42, so one pass over the 84 units takes 2 s;
    // 0.05 s gives 42 + 5 * 42 = 252, a third of a second. The speed reaches 0 at 0.11 s, so
    // cycles must be shorter than that.
    const double speed = 42 + (10 - 100 * cycleSeconds) * 42;
    ProgressBarSweepPos += static_cast<float>(ProgressBarSweepDir * speed * dt);
    if (ProgressBarSweepPos >= kCycleBarWidth) {
        ProgressBarSweepPos = kCycleBarWidth;
        // Changing sides at full width makes the fill travel: it grows from the left, shrinks
        // towards the right, grows back from the right and shrinks towards the left. The test of
        // the direction keeps a second update at full width, such as one with `dt` 0, from
        // changing sides again.
        if (ProgressBarSweepDir > 0) ProgressBarSweepFromRight = !ProgressBarSweepFromRight;
        ProgressBarSweepDir = -1;
    } else if (ProgressBarSweepPos <= 0) {
        ProgressBarSweepPos = 0;
        ProgressBarSweepDir = 1;
    }
    CutToWidth(ProgressBarFill, Units(ProgressBarSweepPos));
    // From the right, the left end moves so that the right one stays put: at 20 units the fill
    // runs from 22 to 42.
    const float left = ProgressBarSweepFromRight ? kCycleBarWidth / 2 - ProgressBarSweepPos : -kCycleBarWidth / 2;
    ProgressBarFill->setPosition(From(ProgressBarBack, left, 0));
}

void PlotNodes::ResetSweep() {
    ProgressBarSweepFromRight = false;
    ProgressBarSweepPos = 0;
    ProgressBarSweepDir = 1;
    ProgressBarFill->setPosition(From(ProgressBarBack, -kCycleBarWidth / 2, 0));
}

void PlotNodes::SetSpawnNodesVisible(bool visible) {
    SetNodesVisible(
        {SpawnButton, AnimalCountLabel, SpawnBar, SpawnBarStart, SpawnBarEnd, SpawnPriceIcon, SpawnPriceLabel},
        visible);
}

// Only the button is animated; the nodes on it must follow through `LayOutSpawnNodes` while its
// scale changes.
void PlotNodes::PopInSpawnNodes() {
    SetSpawnNodesVisible(true);
    PopIn(SpawnButton);
}

void PlotNodes::NudgeSpawnButton() {
    // Purchases in quick succession restart the nudge instead of running several at once.
    SpawnButton->stopAllActions();
    SpawnButton->setScale(1.05f);
    SpawnButton->runAction(act::scaleTo(0.4f, 1));
}

void PlotNodes::ShowAnimalCount(int animals) {
    // `shownAnimals` starts at 0 to match the "0" the label is built with.
    if (std::exchange(shownAnimals, animals) != animals)
        AnimalCountLabel->setText(NumberText::FormatScoreText(animals));
}

void PlotNodes::ShowSpawnPrice(const BigNumber& price, bool affordable) {
    SpawnButton->setPicture(affordable ? "spawn_enabled.png" : "spawn_disabled.png");
    SpawnPriceLabel->setText(CashText(price));
    // A new price has a new width, so the row must be centred again.
    LayOutSpawnNodes();
}

void PlotNodes::FillSpawnBar(float progress) {
    CutToWidth(SpawnBar, progress * Units(kSpawnBarWidth));
    // The end piece has to follow the new edge of the bar.
    LayOutSpawnNodes();
}

void PlotNodes::LayOutSpawnNodes() {
    // Every offset and scale is multiplied by the button's scale, as it would be for a child: at
    // 1.05 the count stands 168 units up instead of 160.
    const float scale = SpawnButton->scale();
    AnimalCountLabel->setScale(kCountScale * scale);
    AnimalCountLabel->setPosition(From(SpawnButton, 0, 160 * scale));

    // Must precede the placing of the end piece, which depends on the scaled width of the bar.
    for (Sprite* piece : {SpawnBar, SpawnBarStart, SpawnBarEnd}) piece->setScale(scale);
    SpawnBar->setPosition(From(AnimalCountLabel, -kSpawnBarWidth / 2 * scale, 0));
    SpawnBarStart->setPosition(SpawnBar->position());
    SpawnBarEnd->setPosition(SpawnBar->position() + Vec2{ScaledWidth(SpawnBar), 0});

    SpawnPriceIcon->setScale(kSpawnPriceScale * scale);
    SpawnPriceLabel->setScale(kSpawnPriceScale * scale);
    CentreInRow({SpawnPriceIcon, SpawnPriceLabel}, From(SpawnButton, 0, 86 * scale), 4);
}

void PlotNodes::PopInWarPoints() {
    constexpr float kSeconds = 2;
    SpringUp(WarPointsIcon, 1, kSeconds);
    SpringUp(WarPointsGlowA, kGlowAScale, kSeconds);
    SpringUp(WarPointsGlowB, kGlowBScale, kSeconds);
    WarPointsGlowA->setRotation(0);
    WarPointsGlowB->setRotation(22.5f);
}

void PlotNodes::HideWarPoints(bool animated) {
    // The nodes stay visible for the tenth of a second that the burst lasts.
    if (animated) {
        Burst(WarPointsIcon, 2);
        Burst(WarPointsGlowA, 2 * kGlowAScale);
        Burst(WarPointsGlowB, 2 * kGlowBScale);
    } else {
        SetNodesVisible({WarPointsIcon, WarPointsGlowA, WarPointsGlowB}, false);
    }
}

} // namespace verdantia
