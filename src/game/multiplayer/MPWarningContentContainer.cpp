/*
 * Shows a fixed notice in two paragraphs with a button that opens a message to support. The page
 * has no state of its own: the button's tag comes back through HandleTouch, which acts on that tag
 * alone.
 */
#include "game/multiplayer/MPWarningContentContainer.h"

#include "framework/app/GameAudio.h"
#include "game/app/SupportEmail.h"

namespace verdantia {

void MPWarningContentContainer::CreateMenuItems(MenuItems& items, int z) {
    // Placed below the second paragraph, which stands at -116 and invites the player to write.
    AddButton(items, ButtonTag::EmailUs, "Email Us", FromCentre(0, -276), {.scale = 0.6f});
    MultiplayerContentContainer::CreateMenuItems(items, z);
}

void MPWarningContentContainer::Setup() {
    const TextOptions style{.scale = 0.7f, .width = 1300};
    page.AddParagraph("Your war score submitting is DISABLED for this war season. To prevent cheating anyone who "
                      "continues the game from a cloud save will not participate in the current war season. Score "
                      "submitting will continue normally after the current war season is over.",
                      FromCentre(0, 288), style);
    page.AddParagraph("If you have any questions please contact us", FromCentre(0, -116), style);
    MultiplayerContentContainer::Setup();
}

void MPWarningContentContainer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    MultiplayerContentContainer::HandleTouch(tag, row);
    // The base class has already seen the touch by now, so leaving early for other tags loses
    // nothing.
    if (tag != ButtonTag::EmailUs) return;
    PlaySound("tap_button");
    WriteToSupport();
}

} // namespace verdantia
