/*
 * Runs a window that trades one video for a boost. Showing it lays out the subclass's offer and
 * sets the button; `update` then follows ad readiness, a tap starts the video, and
 * `HandleVideoAdDidHide` starts the boost and leaves the window. Subclasses supply the texts, the
 * offer and the boost itself.
 */
#include "game/screens/boosters/BoosterLayer.h"

#include "framework/services/AdManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {
namespace {

constexpr int kPawboxChancePercent = 25;

} // namespace

void BoosterLayer::init() {
    MessageWindowLayer::init();
    SetTitle(booster.title);
}

void BoosterLayer::CreateMenuItems(MenuItems& items) {
    // The caption stays empty until `UpdateMenuItem` fills it on show.
    videoButton = AddButton(items, ButtonTag::WatchVideo, "", FromCentre(0, kButtonY));
}

void BoosterLayer::OnShow() {
    scheduleUpdate();
    ShowOffer();
    UpdateMenuItem();
    CreatePawboxChance(kPawboxChancePercent);
    MessageWindowLayer::OnShow();
}

Sprite* BoosterLayer::AddDurationBubble(Vec2 position, std::string_view amount, std::string_view unit,
                                        float unitScale) {
    Sprite* bubble = whileShown.AddPicture("ui_bubble_circle.png", position);
    whileShown.AddLabel(amount, From(bubble, 0, 30));
    whileShown.AddLabel(unit, From(bubble, 0, -20), {.scale = unitScale});
    return bubble;
}

void BoosterLayer::AddMultiplier(std::string_view icon, Vec2 position, float iconScale, std::string_view factor) {
    Sprite* picture = whileShown.AddPicture(icon, position, {.scale = iconScale, .z = kTextZ});
    whileShown.AddLabel(factor, From(picture, 60, 0), {.scale = 0.6f, .anchor = anchor::kLeft});
}

void BoosterLayer::update(float dt) {
    // Compares first, so the label is rewritten when readiness changes and not on each frame.
    if (videoButton->isEnabled() != AdManager::Instance().CanShowVideoAd()) UpdateMenuItem();
    MessageWindowLayer::update(dt);
}

void BoosterLayer::UpdateMenuItem() {
    const bool videoReady = AdManager::Instance().CanShowVideoAd();
    videoButton->SetLabelText(videoReady ? GetButtonCaption() : "No ads available.");
    videoButton->setEnabled(videoReady);
}

void BoosterLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    const bool accepted = tag == ButtonTag::WatchVideo;
    if (accepted) ShowVideoAd();
    // Closing during the matching tutorial step counts as a "no"; other buttons are not logged.
    if ((accepted || tag == ButtonTag::Close) && GetMainLayer()->CurrentTutorialStep == booster.tutorialStep)
        LogItemEvent(booster.tutorialEvent, accepted ? "yes" : "no");
    MessageWindowLayer::MenuCallback(sender);
}

void BoosterLayer::HandleVideoAdDidHide() {
    MessageWindowLayer::HandleVideoAdDidHide();
    // The boost starts here and not at the tap, so it waits until the video has gone.
    StartBoost();
    OnBack(false);
    pendingAppEvent = booster.appEvent;
}

} // namespace verdantia
