/*
 * Handles touches, the back key and the per-step update of a menu screen. A touch is offered first
 * to the tagged children, then to the current page, and after that to the swipe code, which
 * follows its moves and its end. Showing the screen resets the swipe state to page 1; hiding it
 * empties the pages layer unless that is switched off.
 */
#include "framework/ui/MenuLayer.h"

#include "engine/scene/ClipNode.h"
#include "framework/app/AppConfig.h"
#include "framework/app/GameManagerBase.h"
#include "framework/services/SocialGamingManager.h"

namespace verdantia {

void MenuLayer::init() {
    CommonLayer::init();
    pageWidth = WindowSize().width;
    swipePagesLayer = addChild(make<Node>(), GetSwipePagesZOrder());
}

void MenuLayer::update(float dt) {
    CommonLayer::update(dt);
    UpdatePages(dt);

    if (authenticatePlayerPending && AppConfig::Instance().getEnableSocialGaming() &&
        SocialGamingManager::Instance().IsAvailable()) {
        SocialGamingManager::Instance().AuthenticatePlayer();
    }
    // Cleared whether or not a sign-in was possible, so a request is good for one step and is not
    // retried.
    authenticatePlayerPending = false;
}

void MenuLayer::OnShow() {
    CommonLayer::OnShow();
    // Flings and snaps run in update, so swipe pages should be enabled before the screen is shown.
    if (swipePagesEnabled) scheduleUpdate();
    pageChanged = false;
    pageScrollEnded = false;
    swiping = false;
    flingSpeed = 0;
    swipeDragged = false;
    currentPage = 1;
    swipePagesLayer->setPositionX(pagesStartX);
}

void MenuLayer::OnHide() {
    CommonLayer::OnHide();
    if (clearSwipePagesOnHide) swipePagesLayer->removeAllChildren();
}

bool MenuLayer::OnTouchBegan(const Touch& touch) {
    // While one finger is swiping, a second touch is refused.
    if (!isVisible() || swiping) return false;
    if (HandleTouchForChildren(touch) && stopAtFirstTouchedChild) return true;

    for (const Ref<Node>& child : swipePagesLayer->heldChildren()) {
        auto* page = dynamic_cast<MenuLayer*>(child.get());
        if (page && page->swipePageIndex == currentPage && page->HandleTouchesForSwipePages(touch)) return true;
    }
    return BeginSwipe(touch);
}

void MenuLayer::OnTouchMoved(const Touch& touch) {
    if (!isVisible()) return;
    if (swiping) DragPages(touch);
    CommonLayer::OnTouchMoved(touch);
}

void MenuLayer::OnTouchEnded(const Touch& touch) {
    if (isVisible() && swiping) EndSwipe(touch);
}

void MenuLayer::OnTouchCancelled(const Touch& touch) {
    // A cancelled touch ends the swipe like a lifted finger; otherwise swiping would stay true and
    // block new touches.
    if (isVisible()) OnTouchEnded(touch);
}

void MenuLayer::OnKeyPressed(Key key) {
    if (key == Key::Back) OnBack();
}

bool MenuLayer::HandleTouchForChildren(const Touch& touch, Node* parent) {
    bool handled = false;
    // A callback may remove any of the children.
    for (const Ref<Node>& child : parent->heldChildren()) {
        if (!child->isVisible()) continue;

        // A clip node is searched but not tapped itself, so its own tag does not count.
        if (dynamic_cast<ClipNode*>(child.get())) {
            handled |= HandleTouchForChildren(touch, child);
        } else if (TagOf(child) != ButtonTag::None &&
                   GameManagerBase::Instance().IsPointInNode(touch.location, child, true, false)) {
            MenuCallback(child);
            handled = true;
        }
        if (handled && stopAtFirstTouchedChild) break;
    }
    return handled;
}

} // namespace verdantia
