/// The multiplayer window: eight tabs for the seasonal wars, the player's profile and the social log-in.
#pragma once

#include "framework/ui/SharedMenuLayer.h"
#include "game/multiplayer/MultiplayerTab.h"
#include "game/zoo/ShownValue.h"

#include <initializer_list>

namespace verdantia {

class MultiplayerContentContainer;

class MultiplayerLayer : public SharedMenuLayer {
public:
    static constexpr int kPlotsToUnlock = 5;

    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;
    /// A number that is no tab's leaves the window empty.
    void SelectTab(int tab) override;
    void SelectTab(MultiplayerTab tab) { SelectTab(static_cast<int>(tab)); }
    void ShowSideTabs(bool show) { sideTabs.SetVisible(show); }

    /// The player is back from outside the game.
    void OnExternalTaskEnd();
    void OnMPServerUpdateAvatar(bool ok);
    void FBUserLogIn();
    void FBUserLogOut();

    /// The tab for the next showing only.
    std::optional<MultiplayerTab> preselectedTab;

protected:
    std::string_view GetMainWindowFilename() const override { return "ui_multiplayer_window.png"; }

private:
    using TabEvent = void (MultiplayerContentContainer::*)();

    void SetupContentContainer(const Ref<MultiplayerContentContainer>& container, int tag);
    void CreateBottomTabs();
    void CreateSideTabs();
    void CreateEdgeButtons();

    void HighlightTabButtons(ButtonTag bottomTab, ButtonTag sideTab);
    void ShowSeasonTitle();
    void UpdateSeasonCountdown();
    void ShowWarningBadge(bool show);
    /// Tells the tabs that show who the player is. A closed window builds them afresh anyway.
    void TellProfileTabs(TabEvent event);

    bool IsSelected(MultiplayerTab tab) const { return selectedTab == static_cast<int>(tab); }
    MultiplayerContentContainer& GetTab(MultiplayerTab tab) const { return *tabs[static_cast<std::size_t>(tab)]; }

    std::vector<MultiplayerContentContainer*> tabs;
    std::vector<Sprite*> bottomTabButtons;
    std::vector<Sprite*> sideTabButtons;
    NodeGroup sideTabs{this};
    Sprite* gear = nullptr;
    Sprite* warningBadge = nullptr;
    Label* warningMark = nullptr;

    /// 0 while no season runs.
    double seasonEndTime = 0;
    ShownValue<std::int64_t> shownSecondsLeft;
};

MultiplayerLayer& GetMultiplayerLayer();

} // namespace verdantia
