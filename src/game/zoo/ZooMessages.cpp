/*
 * Runs the zoo's message panel, speech bubble and tutorial box. The panel is built once by
 * CreateMessagePanel, while the bubble and the tutorial box are built when first needed and then
 * reused. Showing makes a node visible and animates it, and UpdateMessageTimes, fed with the time
 * passed, hides the panel and its status line when their seconds run out. The nodes' visibility
 * doubles as state: it decides whether a countdown runs and whether the status line pops up or
 * merely changes its text.
 */
#include "game/zoo/ZooMessages.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "framework/ui/NodeBuilder.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/ZooDepth.h"

namespace verdantia {

namespace {

constexpr float kAppearSeconds = 0.4f;
constexpr float kStatusSeconds = 3;
constexpr int kTutorialBoxOpacity = 200;

void PopUp(Node* node, float seconds = kAppearSeconds) {
    node->setVisible(true);
    PopIn(node, 1, seconds);
}

/// An empty text hides the label instead.
void FadeInText(Label* label, std::string_view text) {
    label->setVisible(!text.empty());
    if (text.empty()) return;
    label->setText(text);
    // A fade-out still running from an earlier hide would otherwise go on and hide the new text at
    // its end.
    label->stopAllActions();
    label->setOpacity(0);
    label->runAction(act::fadeIn(kAppearSeconds));
}

// Drops whatever the node is still doing, so that an unfinished appearance cannot work against the
// new action.
void RunOnly(Node* node, ActionPtr action) {
    node->stopAllActions();
    node->runAction(std::move(action));
}

} // namespace

// Must run before a message is shown or the times are updated, as those methods use the panel's
// nodes without a null check.
void ZooMessages::CreateMessagePanel() {
    constexpr Color kTextBrown{125, 90, 52};
    constexpr Color kStatusBrown{53, 24, 2};

    NodeBuilder zoo = Into(screen);
    HUDMessage = zoo.AddPicture("hud_message.png", {FromCentre(0, 0).x, WindowSize().height - Units(250)},
                                {.z = depth::kMessagePanel});
    HUDMessageTitle = zoo.AddLabel("TITLE", From(HUDMessage, 0, 70), {.scale = 0.6f, .z = depth::kMessageText});
    HUDMessageText = zoo.AddParagraph("message text", From(HUDMessage, 0, 20),
                                      {.scale = 0.45f, .width = 630, .color = kTextBrown, .z = depth::kMessageText});
    HUDMessageStatusBack = zoo.AddPicture("hud_message_label.png", From(HUDMessage, 0, -52),
                                          {.color = kStatusBrown, .z = depth::kMessageStatus});
    HUDMessageStatusLabel = zoo.AddLabel("status text like -50% production", HUDMessageStatusBack->position(),
                                         {.scale = 0.45f, .z = depth::kMessageText});
}

void ZooMessages::ShowMessage(std::string_view title, std::string_view text, std::string_view status, float duration) {
    PopUp(HUDMessage);
    FadeInText(HUDMessageTitle, title);
    FadeInText(HUDMessageText, text);
    // Clears the old status first, so a new one pops up afresh and an empty one leaves the line
    // hidden.
    HideMessageStatus();
    if (!status.empty()) UpdateMessageStatus(status);
    MessageTime = duration;
}

// The first call pops the line up. Calls while it is visible swap the text without animation and
// start the three seconds again.
void ZooMessages::UpdateMessageStatus(std::string_view status) {
    if (!HUDMessageStatusBack->isVisible()) PopUp(HUDMessageStatusBack);
    if (!HUDMessageStatusLabel->isVisible()) FadeInText(HUDMessageStatusLabel, status);
    // FadeInText hides the label for an empty status. It is shown again here because
    // UpdateMessageTimes looks at the label to decide whether the countdown runs.
    HUDMessageStatusLabel->setVisible(true);
    HUDMessageStatusLabel->setText(status);
    MessageStatusTime = kStatusSeconds;
}

void ZooMessages::HideMessage() {
    SetNodesVisible({HUDMessage, HUDMessageTitle, HUDMessageText}, false);
    HideMessageStatus();
}

void ZooMessages::HideMessageStatus() {
    SetNodesVisible({HUDMessageStatusBack, HUDMessageStatusLabel}, false);
}

void ZooMessages::UpdateMessageTimes(float dt) {
    // The test for a time above 0 lets a message with duration 0 stay. HideMessage also hides the
    // status label, so the next check then does nothing.
    if (HUDMessage->isVisible() && MessageTime > 0 && CountDown(MessageTime, dt)) HideMessage();
    if (HUDMessageStatusLabel->isVisible() && CountDown(MessageStatusTime, dt)) HideMessageStatus();
}

void ZooMessages::ShowMessageBubble(Vec2 at, std::string_view text) {
    if (!MessageBubble) {
        NodeBuilder zoo = Into(screen);
        MessageBubble = zoo.AddPicture("mascot_message_bubble.png", at, {.anchor = {0.54f, 0}, .z = depth::kBubble});
        MessageBubbleLabel =
            zoo.AddLabel(text, at, {.scale = 0.5f, .width = 470, .color = kBlack, .z = depth::kBubbleText});
        MessageBubbleLabel->setLineSpacing(Units(-20));
    }
    MessageBubble->setPosition(at);
    PopUp(MessageBubble, 0.3f);
    // Follows the bubble's move, since the offset is taken from its current position.
    MessageBubbleLabel->setPosition(From(MessageBubble, -36, 170));
    FadeInText(MessageBubbleLabel, text);
}

void ZooMessages::HideMessageBubble() {
    if (!MessageBubble) return;
    // The bubble shrinks in 0.3 seconds and its text fades in 0.2, and each hides itself when
    // done.
    RunOnly(MessageBubble, act::sequence(act::backIn(act::scaleTo(0.3f, 0)), act::hide()));
    RunOnly(MessageBubbleLabel, act::sequence(act::fadeOut(0.2f), act::hide()));
}

void ZooMessages::CreateTutorialMessage() {
    if (TutorialMessageBox) return;
    NodeBuilder zoo = Into(screen);
    const Vec2 centre = FromCentre(0, 324);
    TutorialMessageBox = zoo.AddBlock(
        {900, 180}, centre, {.color = color::kBannerNavy, .opacity = kTutorialBoxOpacity, .z = depth::kTutorialBox});
    TutorialMessageLabel =
        zoo.AddLabel("", centre, {.font = kOutlinedFont, .scale = 0.6f, .width = 800, .z = depth::kTutorialText});
    HideTutorialMessage();
}

void ZooMessages::PopUpTutorialMessage(std::string_view text) {
    CreateTutorialMessage();
    // FadeOutTutorialMessage leaves the box transparent, and popping up does not set its opacity.
    TutorialMessageBox->setOpacity(kTutorialBoxOpacity);
    PopUp(TutorialMessageBox);
    FadeInText(TutorialMessageLabel, text);
}

// After a fade-out the label is still visible but has opacity 0, so visibility alone would not be
// enough.
bool ZooMessages::IsTutorialMessageAtRest() const {
    return TutorialMessageLabel && TutorialMessageLabel->isVisible() && TutorialMessageLabel->opacity() == kOpaque &&
           !TutorialMessageLabel->hasRunningActions();
}

void ZooMessages::FadeOutTutorialMessage() {
    if (!TutorialMessageBox) return;
    RunOnly(TutorialMessageBox, act::fadeOut(1));
    RunOnly(TutorialMessageLabel, act::fadeOut(1));
}

void ZooMessages::HideTutorialMessage() {
    SetNodesVisible({TutorialMessageBox, TutorialMessageLabel}, false);
}

} // namespace verdantia
