/*
 * Forwards taps on list rows to the window that holds the list, plays the tap sound and asks the
 * overlay host whether swiping is allowed.
 */
#include "framework/ui/MenuContentContainer.h"

#include "framework/app/GameAudio.h"
#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

void MenuContentContainer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    // Under any other kind of parent the tap is dropped.
    if (auto* window = dynamic_cast<SharedMenuLayer*>(parent())) window->HandleTouch(tag, row);
}

void MenuContentContainer::OnMenuItemTouched() {
    PlaySound("tap_button");
}

bool MenuContentContainer::AllowSwipeTouch() const {
    return OverlayHost::Instance().AllowListSwipe();
}

} // namespace verdantia
