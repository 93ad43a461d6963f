/*
 * Offers one button that opens this game's own store page and then closes the window; the title,
 * the paragraph and other taps rest on the base window.
 */
#include "game/screens/dialogs/UpdateGameWarningLayer.h"

#include "framework/services/URLHelper.h"
#include "platform/Platform.h"

namespace verdantia {

void UpdateGameWarningLayer::init() {
    MessageWindowLayer::init();
    SetTitle("UPDATE AVAILABLE");
}

void UpdateGameWarningLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::OpenStore, "Open App Store", FromCentre(0, kButtonY), {.images = "btn6"});
}

void UpdateGameWarningLayer::OnShow() {
    MessageWindowLayer::OnShow();
    whileShown.AddParagraph("You need to update the game to the latest version to take advantage of the game's newest "
                            "features! Thank you!",
                            FromCentre(0, kButtonY + 540));
}

void UpdateGameWarningLayer::MenuCallback(Node* sender) {
    // Other tags go to the base, which does not see the store tap, so the code below has to close
    // the window itself.
    if (TappedTag(sender) != ButtonTag::OpenStore) return MessageWindowLayer::MenuCallback(sender);
    URLHelper::Instance().OpenAppStoreURL(platform::Platform::get().settings.ownStoreId);
    OnBack(false);
}

} // namespace verdantia
