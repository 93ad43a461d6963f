/*
 * Builds a pop-up around one node, messageWindow, which holds the buttons and contents and slides
 * in from above on each OnShow. A badge and a game link icon can stand beside it; update keeps
 * both wiggling and OnHide removes them. Progress lines and flags are built through whileShown,
 * whose parent is set to messageWindow in init, so init has to run before the other methods.
 */
#include "framework/ui/MessageWindowLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/ui/Animations.h"

namespace verdantia {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kPlotsOnProgressBar = 9;
constexpr PromotedGame kLinkedGames[] = {PromotedGame::Mine, PromotedGame::Bakery, PromotedGame::Orchard};

} // namespace

void MessageWindowLayer::init() {
    // Made first, because the base puts the buttons in it.
    messageWindow = addChild(make<Node>(), kPictureZ);
    SetBuildParent(messageWindow);
    whileShown.SetBuildParent(messageWindow);
    OverlayLayer::init();

    dimSprite->setVisible(false);
    windowSprite = AddPicture("ui_message_window.png", FromCentre(0, 0));
    titleLabel = AddLabel("TITLE", FromCentre(0, 434), {.scale = 0.8f});
    subtitleLabel =
        AddLabel("subtitle", FromCentre(0, 406), {.scale = 0.6f, .color = color::kSubtitleYellow, .visible = false});
}

void MessageWindowLayer::update(float dt) {
    // A picture wiggles again once its running actions end, so a pop-in plays out before the first
    // wiggle.
    for (Sprite* picture : {badgePicture, gameLinkIcon}) {
        if (picture && !picture->hasRunningActions()) Wiggle(picture);
    }
    OverlayLayer::update(dt);
}

void MessageWindowLayer::OnShow() {
    OverlayLayer::OnShow();
    // Without this, a slide still running from an earlier show would move the window along with
    // the new one.
    messageWindow->stopAllActions();
    // The window starts one window height up and drops to its place in 0.2 seconds.
    messageWindow->setPositionY(WindowSize().height);
    messageWindow->runAction(act::moveTo(kSlideSeconds, {0, 0}));

    if (!badgePicture) return;
    badgePicture->setPosition(FromRight(210, 410));
    PopIn(badgePicture);
}

void MessageWindowLayer::OnHide() {
    OverlayLayer::OnHide();
    removeAndForget(badgePicture);
    removeAndForget(gameLinkIcon);
}

void MessageWindowLayer::MenuCallback(Node* sender) {
    const ButtonTag tapped = TappedTag(sender);
    if (tapped == ButtonTag::GameLink) {
        // The overlay is given its game before it is shown. The return then keeps this tap from
        // the base's MenuCallback, whereas an IWantThis tap goes on to it.
        OverlayHost::Instance().SetupGameLink(gameLinkId);
        OverlayHost::Instance().ShowOverlayMenu(ScreenId::GameLink, GetOverlayLayerId(), kNoTab);
        PlaySound("tap_hud");
        return;
    }
    if (tapped == ButtonTag::IWantThis) OnIWantThis();
    OverlayLayer::MenuCallback(sender);
}

bool MessageWindowLayer::HandleTouchForChildren(const Touch& touch) {
    // The window's children are asked first; the screen's own children get the touch only if none
    // of those took it.
    return HandleTouchForChildren(touch, messageWindow) || HandleTouchForChildren(touch, this);
}

void MessageWindowLayer::SetTitle(std::string_view text, float scale) {
    titleLabel->setText(text);
    titleLabel->setScale(scale);
}

void MessageWindowLayer::EnableSubtitle(bool show) {
    subtitleLabel->setVisible(show);
    // With a subtitle the title moves up 20 units, from 434 to 454, to make room for the line at
    // 406.
    titleLabel->setPositionY(From(windowSprite, 0, show ? 454 : 434).y);
}

void MessageWindowLayer::CreateIWantThisMenuItem(MenuItems& items) {
    iWantThisButton = AddButton(items, ButtonTag::IWantThis, "I want this!", FromRight(210, 200), {.images = "btn1"});
}

void MessageWindowLayer::ShowGameLink() {
    // The game is drawn at random once per icon, so gameLinkId matches the picture until OnHide
    // removes it. A further call while it shows only replays the pop-in.
    if (!gameLinkIcon) {
        gameLinkId = kLinkedGames[randomBelow(static_cast<int>(std::size(kLinkedGames)))];
        gameLinkIcon =
            Into(this).AddPicture(PromotedGameIcon(gameLinkId), FromRight(210, 200), {.tag = ButtonTag::GameLink});
    }
    gameLinkIcon->setRotation(0);
    PopIn(gameLinkIcon, 1, 0.4f);
}

void MessageWindowLayer::CreateFeatureUnlockProgress(int plotNumber, float y) {
    const Sprite* line = AddProgressLine({FromCentre(0, 0).x, y});
    const auto atPlot = [&](int number) {
        // Nine plots leave eight gaps: plot 1 gives 0, plot 5 gives 4 / 8 = 0.5 and plot 9 gives
        // 1. Numbers outside 1 to 9 are not clamped and land beyond the ends.
        return PointOnProgressLine(line, static_cast<float>(number - 1) / (kPlotsOnProgressBar - 1));
    };

    const Sprite* plot = whileShown.AddPicture("plot.png", atPlot(plotNumber), {.scale = 0.6f, .z = 67});
    whileShown.AddLabel(std::to_string(plotNumber), From(plot, 0, 8),
                        {.scale = 0.7f, .color = {222, 222, 221}, .z = 68});
    AddProgressFlag(atPlot(OverlayHost::Instance().GetAnimalPlotsUnlocked()));
}

Sprite* MessageWindowLayer::AddProgressLine(Vec2 position) {
    return whileShown.AddPicture("xp_progress_line.png", position, {.color = color::kProgressOrange});
}

MessageWindowLayer::ProgressFlag MessageWindowLayer::AddProgressFlag(Vec2 foot) {
    return {whileShown.AddPicture("xp_progress_flag_base.png", foot,
                                  {.anchor = {0.46f, 0}, .color = {242, 241, 35}, .z = 68}),
            whileShown.AddPicture("xp_progress_flag_top.png", foot + Units(0, 76),
                                  {.anchor = anchor::kRight, .color = {239, 75, 136}, .z = 69})};
}

Vec2 MessageWindowLayer::PointOnProgressLine(const Sprite* line, float progress) {
    // Progress runs over the picture's width less 32 units, centred on the line's position. If
    // that leaves 400, progress 0.25 lies 400 * (0.25 - 0.5) = -100 from the middle.
    const float length = line->contentSize().width - Units(32);
    return line->position() + Vec2{length * (progress - 0.5f), 0};
}

} // namespace verdantia
