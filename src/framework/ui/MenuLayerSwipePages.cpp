/*
 * Moves the pages layer under a swiping finger and brings it to rest afterwards. BeginSwipe notes
 * the start, DragPages follows the finger within limits, and EndSwipe turns the travel into a
 * fling speed. UpdatePages then slows the fling, snaps to the page in view and, where wrapping is
 * on, jumps from one end to the other. The examples below take a page and window width of 900, a
 * start x of 0 and three pages.
 */
#include "framework/ui/MenuLayer.h"

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

constexpr float kTapDistance = 32;
/// What a drag across the whole window adds to a fling's speed.
constexpr float kFlingSpeedPerWindow = 1000;
constexpr float kFlingDeceleration = 500;

} // namespace

void MenuLayer::EnableSwipePages(int count, float width, float startX) {
    swipePagesEnabled = true;
    currentPage = 1;
    pageWidth = width;
    pagesStartX = startX;
    SetSwipePages(count);
}

void MenuLayer::SetSwipePages(int count) {
    pageCount = count;
    UpdatePageChangedInfo();
}

void MenuLayer::SetSwipeCurrentPage(int page, bool animated) {
    currentPage = page;
    OnPageChanged(false);
    // An animated change starts a third of a page off and leaves the rest to the snap in
    // UpdatePages: page 2 rests at -900 and starts at -600.
    swipePagesLayer->setPositionX(RestX(std::max(page, 1)) + (animated ? pageWidth / 3 : 0));
}

void MenuLayer::AddChildToSwipePagesLayer(const Ref<Node>& node, int z, int pageIndex) {
    swipePagesLayer->addChild(node, z);
    if (auto* page = dynamic_cast<MenuLayer*>(node.get())) page->OnAddedToSwipePagesLayer(pageIndex);
}

void MenuLayer::OnPageChanged(bool /*wrapped*/) {
    pageChanged = true;
    UpdatePageChangedInfo();
}

void MenuLayer::OnPageScrollEnded() {
    pageChanged = false;
    pageScrollEnded = true;
}

bool MenuLayer::BeginSwipe(const Touch& touch) {
    if (!HandleTouchesForSwipePages(touch) || pageCount < 1 || !swipePagesEnabled || !IsTouchInSwipeRegion(touch)) {
        return false;
    }
    swiping = true;
    swipeDragged = false;
    swipeHeldTime = 0;
    swipeRestTime = 0;
    swipeStartX = swipePagesLayer->position().x;
    for (int page = 1; page <= pageCount; ++page) {
        if (IsPageInView(page, swipeStartX)) touchBeganPage = page;
    }
    return true;
}

void MenuLayer::DragPages(const Touch& touch) {
    swipeDragged = true;
    swipeRestTime = 0;

    const float dragged = touch.location.x - touch.startLocation.x;
    const float dx = std::clamp(dragged, -pageWidth, pageWidth);
    const bool wraps = CanWrapPages() && ((dx > 0 && currentPage == 1) || (dx < 0 && currentPage == pageCount));
    // Without wrapping, the layer gives way by a third of a page past an end: on page 1 a drag of
    // 400 stops at x = 300 and ends the swipe, and UpdatePages slides it back to 0.
    const float limit = wraps ? pageWidth : pageWidth / 3;
    const float x = std::max(std::min(swipeStartX + dx, RestX(1) + limit), RestX(pageCount) - limit);

    // A drag that runs into a limit is over, although the finger is still down.
    if (dx != dragged || x != swipeStartX + dx) swiping = false;
    if (!swiping && wraps) {
        TurnToPage(WrapPages(), true);
        return;
    }

    const float oldX = swipePagesLayer->position().x;
    const int page = PageUnderView(x);
    swipePagesLayer->setPositionX(x);
    if (ReachesRest(page, oldX, x)) OnPageScrollEnded();
    TurnToPage(page, false);
}

void MenuLayer::EndSwipe(const Touch& touch) {
    const Vec2 travel = touch.location - touch.startLocation;
    if (!swipeDragged || travel.length() < kTapDistance) {
        HandleOnTouchEndedWithoutPagesSwipe(touch);
    } else {
        float speed = 0;
        if (swipeHeldTime + swipeRestTime > 0) {
            // A drag of 450 gives 900 + 0.5 * 1000 = 1400. If the finger rested for the last 0.1
            // of 0.5 seconds, a fifth is lost and 1120 remains.
            speed = pageWidth + std::abs(travel.x) / WindowSize().width * kFlingSpeedPerWindow;
            if (swipeRestTime > 0) speed *= 1 - swipeRestTime / swipeHeldTime;
        }
        flingSpeed = travel.x == 0 ? 0 : std::copysign(speed, travel.x);
    }
    swiping = false;
    swipeDragged = false;
}

void MenuLayer::UpdatePages(float dt) {
    if (swiping) {
        // Both clocks grow together but a drag resets the second, so the rest time cannot exceed
        // the held time.
        swipeHeldTime += dt;
        swipeRestTime += dt;
        return;
    }
    if (pageCount < 1) return;

    const float x = swipePagesLayer->position().x;
    const int page = PageUnderView(x);
    if (flingSpeed != 0 || !ArePagesAtRest(x)) {
        const float snapSpeed = x > RestX(page) ? -pageWidth : pageWidth;
        const float nextX = x + (flingSpeed != 0 ? flingSpeed : snapSpeed) * dt;
        swipePagesLayer->setPositionX(nextX);

        if (CanWrapPages() && (nextX > RestX(0) || nextX < RestX(pageCount + 1))) {
            flingSpeed = 0;
            TurnToPage(currentPage == 1 || currentPage == pageCount ? WrapPages() : page, true);
            return;
        }
        if (flingSpeed != 0) {
            SlowFling(page, nextX, dt);
            if (ReachesRest(page, x, nextX)) OnPageScrollEnded();
        } else if (snapSpeed < 0 ? nextX < RestX(page) : nextX > RestX(page)) {
            // Overshoot is cut off by setting the exact rest position, which ArePagesAtRest
            // compares for equality.
            swipePagesLayer->setPositionX(RestX(page));
            OnPageScrollEnded();
        }
    }

    const bool betweenEnds = (currentPage == 1 && page == pageCount) || (currentPage == pageCount && page == 1);
    const bool wrapped = CanWrapPages() && betweenEnds;
    TurnToPage(wrapped ? WrapPages() : page, wrapped);
}

void MenuLayer::SlowFling(int page, float x, float dt) {
    const bool rightwards = flingSpeed > 0;
    // From 1400 the speed falls below the snap speed of 900 after about a second.
    const float speed = std::abs(flingSpeed) - kFlingDeceleration * dt;
    // Once it is slower than the snap, the snap takes over.
    flingSpeed = speed < pageWidth ? 0 : std::copysign(speed, flingSpeed);

    // The page where the touch began may be passed, so the fling stops at the next one; an end
    // page has none beyond it. A positive speed moves the layer right, towards page 1.
    const bool stopsAtPage = page != touchBeganPage || page == (rightwards ? 1 : pageCount);
    if (stopsAtPage && (rightwards ? x > RestX(page) : x < RestX(page))) {
        flingSpeed = 0;
        OnPageScrollEnded();
    }
}

int MenuLayer::WrapPages() {
    const bool toLast = currentPage == 1;
    // Placed a third of a page beyond the far end so that the snap slides it in: from page 1 the
    // layer goes to -2100 and settles at -1800. Call it on an end page, since any page but the
    // first leads to page 1.
    swipePagesLayer->setPositionX(toLast ? RestX(pageCount) - pageWidth / 3 : RestX(1) + pageWidth / 3);
    return toLast ? pageCount : 1;
}

void MenuLayer::TurnToPage(int page, bool wrapped) {
    if (page == currentPage) return;
    currentPage = page;
    OnPageChanged(wrapped);
}

float MenuLayer::RestX(int page) const {
    // Higher pages rest further left: pages 1, 2 and 3 at 0, -900 and -1800.
    return pagesStartX - pageWidth * static_cast<float>(page - 1);
}

bool MenuLayer::IsPageInView(int page, float x) const {
    const float offCentre = x - RestX(page);
    // One bound is included and the other is not, so x = -450, halfway between pages 1 and 2,
    // belongs to page 1 alone.
    return offCentre >= -pageWidth / 2 && offCentre < pageWidth / 2;
}

int MenuLayer::PageUnderView(float x) const {
    for (int page = pageCount; page >= 2; --page) {
        if (IsPageInView(page, x)) return page;
    }
    // Anything right of page 1 still counts as page 1; left of the last page, the current page is
    // kept.
    return x + pageWidth / 2 >= pagesStartX ? 1 : currentPage;
}

bool MenuLayer::ReachesRest(int page, float fromX, float toX) const {
    return fromX > RestX(page) ? toX <= RestX(page) : toX >= RestX(page);
}

bool MenuLayer::ArePagesAtRest(float x) const {
    for (int page = 1; page <= pageCount; ++page) {
        if (x == RestX(page)) return true;
    }
    return false;
}

} // namespace verdantia
