/// A screen of the menu scene: it turns touches on tagged children into callbacks and can hold pages to swipe.
#pragma once

#include "framework/app/ScreenId.h"
#include "framework/ui/CommonLayer.h"

namespace verdantia {

class MenuLayer : public CommonLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;
    void OnKeyPressed(Key key) override;

    virtual void OnOverlayMenuShow(ScreenId /*id*/) {}
    virtual void OnOverlayMenuHide(ScreenId /*id*/) {}
    /// `id` is the overlay that goes, not the one that comes.
    virtual void OnOverlayMenuHideAndShowOther(ScreenId /*id*/) {}
    /// The back key.
    virtual void OnBack() {}

    /// Calls `MenuCallback` with the visible tagged child under the touch; of two, the lower one wins.
    virtual bool HandleTouchForChildren(const Touch& touch) { return HandleTouchForChildren(touch, this); }
    virtual bool HandleTouchForChildren(const Touch& touch, Node* parent);

    /// Asks for one games-service sign-in at the next step.
    void SetSocialGamingAuthenticatePlayer(bool authenticate) { authenticatePlayerPending = authenticate; }

    // Swipe pages count from 1; page i lies at x = width * (i - 1) in the pages layer.
    void EnableSwipePages(int count, float width, float startX);
    void SetSwipePages(int count);
    void SetSwipeCurrentPage(int page, bool animated);
    void AddChildToSwipePagesLayer(const Ref<Node>& node, int z, int pageIndex);
    bool IsSwipingPage() const { return swiping; }

protected:
    virtual void OnAddedToSwipePagesLayer(int pageIndex) { swipePageIndex = pageIndex; }
    virtual bool IsTouchInSwipeRegion(const Touch& /*touch*/) { return true; }
    virtual bool HandleTouchesForSwipePages(const Touch& /*touch*/) { return true; }
    virtual void OnPageChanged(bool wrapped);
    virtual void OnPageScrollEnded();
    virtual void HandleOnTouchEndedWithoutPagesSwipe(const Touch& /*touch*/) {}
    virtual void UpdatePageChangedInfo() {}
    virtual int GetSwipePagesZOrder() const { return 0; }

    bool stopAtFirstTouchedChild = true;

    Node* swipePagesLayer = nullptr;
    bool swipePagesEnabled = false;
    bool swipePagesWrap = false;
    bool clearSwipePagesOnHide = true;
    int pageCount = 1;
    int currentPage = 1;
    bool pageChanged = false;
    bool pageScrollEnded = false;
    int swipePageIndex = -1; ///< This screen's page, when it is a page of another.

private:
    bool BeginSwipe(const Touch& touch);
    void DragPages(const Touch& touch);
    void EndSwipe(const Touch& touch);
    void UpdatePages(float dt);
    void SlowFling(int page, float x, float dt);
    bool CanWrapPages() const { return swipePagesWrap && pageCount >= 2; }
    /// Moves from one end of the pages to just beyond the other, and returns the page there.
    int WrapPages();
    void TurnToPage(int page, bool wrapped);

    /// The pages layer's x at which the page is centred.
    float RestX(int page) const;
    bool IsPageInView(int page, float x) const;
    int PageUnderView(float x) const;
    bool ReachesRest(int page, float fromX, float toX) const;
    bool ArePagesAtRest(float x) const;

    float pageWidth = 0;
    float pagesStartX = 0;
    bool swiping = false;
    float swipeStartX = 0;
    float flingSpeed = 0;
    int touchBeganPage = 0;
    bool swipeDragged = false;
    float swipeHeldTime = 0;
    float swipeRestTime = 0;

    bool authenticatePlayerPending = false;
};

} // namespace verdantia
