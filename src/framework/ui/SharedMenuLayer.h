/// The base of the tabbed windows: a frame with a title, a currency box and one scrolling list for each tab.
#pragma once

#include "framework/ui/MenuContentContainer.h"
#include "framework/ui/MenuContentItem.h"
#include "framework/ui/OverlayLayer.h"

namespace verdantia {

class SharedMenuLayer : public OverlayLayer {
public:
    void init() override;
    void OnShow() override;
    /// Also empties and hides every list.
    void OnHide() override;
    void MenuCallback(Node* sender) override;
    void OnSocialShareDone(ShareResult result) override;
    void ShowLockedScreen(std::string_view message) override;
    void HideLockedScreen() override;

    /// A list was tapped; `row` is null for the list's own buttons. The base handles brag buttons.
    virtual void HandleTouch(ButtonTag tag, ScrollableContentItem* row);
    /// The player bought something while this window was open.
    virtual void OnBuyPurchasable(Purchasable* /*item*/) {}
    virtual void SelectTab(int /*tab*/) {}
    virtual int GetSelectedTab() const { return selectedTab; }
    /// The area that the lists are clipped to.
    virtual Rect GetWindowRect() const;

    void SetTitle(std::string_view text) { titleLabel->setText(text); }
    void SetSubtitle(std::string_view text) { subtitleLabel->setText(text); }
    void EnableSubtitle(bool show);

    /// Shows or hides the currency box. The title makes room by `titleShiftX` when the box is first shown.
    void ShowLinkInfo(bool show, float titleShiftX = 0, CounterKind kind = CounterKind::Gems, bool plusVisible = true);
    void UpdateLinkInfo();

    MenuContentContainer* GetMenuContentContainer(int tag) const;
    MenuContentContainer* GetVisibleMenuContentContainer() const;

    /// Set before the window is reopened, so that it keeps its tab and its lists' positions. Hiding clears it.
    bool KeepScrollPosition = false;

protected:
    virtual std::string_view GetMainWindowFilename() const { return "ui_main_window.png"; }
    Vec2 GetBragRewardPosition() const override;

    template <typename List = MenuContentContainer>
    List* CreateContentContainer(int tag) {
        const Ref<List> list = make<List>();
        AddContentContainer(list, tag);
        return list.get();
    }
    void AddContentContainer(const Ref<MenuContentContainer>& list, int tag);

    int selectedTab = kNoTab;
    Sprite* windowSprite = nullptr;
    Label* titleLabel = nullptr;
    Label* subtitleLabel = nullptr;
    Sprite* currencyBox = nullptr;
    std::vector<MenuContentContainer*> contentContainers;

private:
    void CreateLinkInfo(float titleShiftX);
    void SetListsLocked(bool locked);
    /// Null once the row has left its list.
    MenuContentItem* GetBragRow() const;

    NodeGroup linkInfo{this};
    Sprite* currencyIcon = nullptr;
    Sprite* plusButton = nullptr;
    Label* countLabel = nullptr;
    CounterKind currencyKind = CounterKind::Gems;
    std::optional<int> shownCount;

    Ref<MenuContentItem> bragRow;
};

} // namespace verdantia
