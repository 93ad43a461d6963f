/*
 * Invites the player to share the game, together with a screen capture. A tap on the button
 * records the reason, requests the capture and hides the button; OnSocialShareDone brings it back
 * when the share ends.
 */
#include "game/screens/dialogs/TellAFriendLayer.h"

#include "framework/ui/Animations.h"

namespace verdantia {

void TellAFriendLayer::init() {
    MessageWindowLayer::init();
    SetTitle("VERDANTIA IS AWESOME!");
}

void TellAFriendLayer::CreateMenuItems(MenuItems& items) {
    shareButton = AddButton(items, ButtonTag::TellAFriend, "Tell a Friend", FromCentre(0, kButtonY),
                            {.captionX = 40, .icon = "icon_tellafriend.png", .iconX = -180});
    shareButton->GetIcon()->setAnchor({0.5f, 0.4f});
}

void TellAFriendLayer::OnShow() {
    scheduleUpdate();
    // The content is placed relative to the button, so moving the button moves the picture and the
    // text with it.
    whileShown.AddPicture("ui_animals.png", From(shareButton, 0, 480));
    whileShown.AddParagraph("There are so many cute animals out there waiting for you. Let's play Verdantia!",
                            From(shareButton, 0, 200), {.scale = 0.6f, .width = 860});
    // The window may have been closed before its last share had ended.
    shareButton->setVisible(true);
    PopIn(shareButton->GetIcon());
    MessageWindowLayer::OnShow();
}

void TellAFriendLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::TellAFriend) {
        shareReason = ShareReason::Invitation;
        // This is just a request: the capture isn't taken within this method.
        screenCapturePending = true;
        shareButton->setVisible(false);
    }
    MessageWindowLayer::MenuCallback(sender);
}

// The result is ignored, so the player can try again after a failed or cancelled share as well.
void TellAFriendLayer::OnSocialShareDone(ShareResult /*result*/) {
    shareButton->setVisible(true);
}

} // namespace verdantia
