/*
 * Lays the offer and a message on the same plate and lets UpdateOffer choose between them in every
 * frame. A watched video is reported to the zoo, which does the paying, while this window only
 * shows the gain.
 */
#include "game/screens/progression/VideoForGemsLayer.h"

#include "framework/services/AdManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

void VideoForGemsLayer::init() {
    MessageWindowLayer::init();
    SetTitle("GET FREE GEMS");
}

void VideoForGemsLayer::CreateMenuItems(MenuItems& items) {
    playButton = AddButton(items, ButtonTag::WatchVideo, "Play trailer", FromCentre(0, kButtonY),
                           {.images = "btn6", .scale = 0.8f});
}

void VideoForGemsLayer::OnShow() {
    scheduleUpdate();
    whileShown.AddPicture("ui_videoforgems.png", From(playButton, 0, 470));
    const Sprite* plate = whileShown.AddPlate(From(playButton, 0, 140));
    offerLabel =
        whileShown.AddLabel("Watch a trailer and get:", From(plate, -354, 0), {.scale = 0.6f, .anchor = anchor::kLeft});
    // Icon and amount get no position here, because CentreInRow sets them side by side once both
    // exist.
    gemIcon = whileShown.AddPicture("icon_gem.png", {}, {.z = kTextZ});
    amountLabel = whileShown.AddLabel(fmt::format("x{}", MainLayer::kGemsPerVideo), {},
                                      {.font = kOutlinedFont, .scale = 0.8f, .color = {253, 196, 77}});
    CentreInRow({gemIcon, amountLabel}, From(plate, 256, 0));
    messageLabel = whileShown.AddLabel("", plate->position(), {.scale = 0.6f});

    // Needs the labels above, and settles what is visible before the base class shows the window.
    UpdateOffer();
    CreatePawboxChance(MainLayer::kVideoPawboxChancePercent);
    MessageWindowLayer::OnShow();
}

void VideoForGemsLayer::update(float dt) {
    UpdateOffer();
    MessageWindowLayer::update(dt);
}

void VideoForGemsLayer::UpdateOffer() {
    const bool hasTicket = GetMainLayer()->IsVideoForGemsAvailable();
    // Ads are asked for only if there is a ticket. With a ticket but no ad, the button stays
    // visible but disabled; without a ticket it is hidden and the message changes.
    const bool offered = hasTicket && AdManager::Instance().CanShowVideoAd();
    SetNodesVisible({offerLabel, gemIcon, amountLabel}, offered);
    messageLabel->setVisible(!offered);
    messageLabel->setText(hasTicket ? "No ads available. Come back later!" : "No free gems. Come back later!");
    playButton->setVisible(hasTicket);
    if (playButton->isEnabled() != offered) playButton->setEnabled(offered);
}

void VideoForGemsLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::WatchVideo) ShowVideoAd();
    MessageWindowLayer::MenuCallback(sender);
}

void VideoForGemsLayer::HandleVideoAdDidHide() {
    MessageWindowLayer::HandleVideoAdDidHide();
    GetMainLayer()->OnVideoForGemsWatchAd();
    // Starts at the height of the gem icon but in the middle of the screen. The text uses the same
    // constant as the offer, so both name the same amount.
    GetMainLayer()->SpawnItemCollect(this, {FromCentre(0, 0).x, gemIcon->position().y},
                                     fmt::format("+{}", MainLayer::kGemsPerVideo), "icon_gem.png");
    pendingAppEvent = "VideoAd - video for gems";
}

} // namespace verdantia
