/*
 * Asks for feedback and opens an e-mail to the support address when the player agrees. Both ways
 * out report to the main layer through OnRateGameOfferDone, with false from the Tell Us button and
 * true from OnClose.
 */
#include "game/screens/dialogs/NotHavingFunLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"

namespace verdantia {

void NotHavingFunLayer::init() {
    MessageWindowLayer::init();
    SetTitle("OH NO! WHY?");
}

void NotHavingFunLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::TellUs, "Tell Us", FromCentre(0, kButtonY), {.images = "btn3"});
}

void NotHavingFunLayer::OnShow() {
    whileShown.AddParagraph("Please tell us what you don't like about this game. Any suggestions and ideas are "
                            "welcome. We will do our best to make Verdantia a better game for you!",
                            FromCentre(0, kButtonY + 600), {.scale = 0.7f, .width = 800});
    MessageWindowLayer::OnShow();
}

void NotHavingFunLayer::MenuCallback(Node* sender) {
    // Other taps go to the base class and end here; Tell Us is handled wholly below and never
    // reaches it.
    if (TappedTag(sender) != ButtonTag::TellUs) return MessageWindowLayer::MenuCallback(sender);
    GetMainLayer()->OnRateGameOfferDone(false);
    OnBack(false);
    // The subject is fixed and the body is left empty for the player to write.
    GameManager::SendEmail("Verdantia - Not Fun", "", platform::Platform::get().settings.supportAddress);
}

void NotHavingFunLayer::OnClose() {
    GetMainLayer()->OnRateGameOfferDone(true);
}

} // namespace verdantia
