/*
 * Shows one tab at a time of a window whose tabs are all created in init. The table kTabs joins
 * each tab's container, titles and buttons, and its order is shared by the tabs vector and the
 * MultiplayerTab values. OnShow sets every tab up and then selects one, a tap reaches SelectTab
 * through the button's tag, and OnHide releases every tab. While a season runs, its number and a
 * countdown replace the War tab's titles from the table. Events from outside are handed on to the
 * tabs they concern.
 */
#include "game/multiplayer/MultiplayerLayer.h"

#include "framework/app/Dates.h"
#include "framework/app/GameAudio.h"
#include "framework/app/TimeText.h"
#include "framework/services/FacebookManager.h"
#include "framework/ui/Animations.h"
#include "framework/ui/MenuScene.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/MPAwardsContentContainer.h"
#include "game/multiplayer/MPCampWarContentContainer.h"
#include "game/multiplayer/MPFriendsContentContainer.h"
#include "game/multiplayer/MPHelpContentContainer.h"
#include "game/multiplayer/MPSettingsContentContainer.h"
#include "game/multiplayer/MPWarContentContainer.h"
#include "game/multiplayer/MPWarRewardsContentContainer.h"
#include "game/multiplayer/MPWarningContentContainer.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr float kGearDegreesPerSecond = 90;
// Behind the window's frame.
constexpr int kTabZ = 63;
constexpr int kTabFaceZ = 64;

template <typename Container>
Ref<MultiplayerContentContainer> Create() {
    return make<Container>();
}

struct TabDefinition {
    Ref<MultiplayerContentContainer> (*create)();
    std::string_view title;
    std::string_view subtitle;
    /// The button that opens the tab.
    ButtonTag button = ButtonTag::None;
    /// The bottom tab that it belongs under. The war's pages also have side tabs.
    ButtonTag bottomTab = ButtonTag::None;
};

/// By `MultiplayerTab`.
constexpr TabDefinition kTabs[] = {
    {Create<MPWarContentContainer>, "WAR", "", ButtonTag::WarTab, ButtonTag::WarTab},
    {Create<MPCampWarContentContainer>, "CAMP WAR", "coming soon!", ButtonTag::CampWarTab, ButtonTag::WarTab},
    {Create<MPWarRewardsContentContainer>, "WAR REWARDS", "collect at the end of each season", ButtonTag::WarRewardsTab,
     ButtonTag::WarTab},
    {Create<MPFriendsContentContainer>, "SOCIAL", "", ButtonTag::SocialTab, ButtonTag::SocialTab},
    {Create<MPAwardsContentContainer>, "AWARDS", "", ButtonTag::AwardsTab, ButtonTag::AwardsTab},
    {Create<MPSettingsContentContainer>, "PLAYER SETTINGS", "edit name & avatar for multiplayer", ButtonTag::Settings},
    {Create<MPHelpContentContainer>, "INFO", "", ButtonTag::InfoTab},
    {Create<MPWarningContentContainer>, "WARNING", "", ButtonTag::WarningTab},
};
// Entry n is also tag n and tabs[n], from War at 0 to Warning at 7. A new tab needs the same place
// in the enum and in the table, or GetTab and SelectTab reach the wrong one.
constexpr int kTabCount = static_cast<int>(std::size(kTabs));

struct TabButton {
    ButtonTag tag = ButtonTag::None;
    /// In buttons from the middle one, rightwards or upwards.
    float place = 0;
    std::string_view icon;
    std::string_view caption = {};
};

constexpr TabButton kBottomTabs[] = {
    {ButtonTag::WarTab, -1, "icon_war.png", "WAR"},
    {ButtonTag::SocialTab, 0, "icon_friend.png", "SOCIAL"},
    {ButtonTag::AwardsTab, 1, "icon_award.png", "AWARDS"},
};

constexpr TabButton kSideTabs[] = {
    {ButtonTag::WarTab, 1, "icon_leaderboard.png"},
    {ButtonTag::CampWarTab, 0, "ui_tab_icon_camp.png"},
    {ButtonTag::WarRewardsTab, -1, "icon_reward.png"},
};

} // namespace

MultiplayerLayer& GetMultiplayerLayer() {
    return *sharedGameManager().menuScene->GetMenuLayer<MultiplayerLayer>(ScreenId::Multiplayer);
}

void MultiplayerLayer::init() {
    SharedMenuLayer::init();
    for (int tab = 0; tab < kTabCount; ++tab) SetupContentContainer(kTabs[tab].create(), tab);
    CreateBottomTabs();
    CreateSideTabs();
    CreateEdgeButtons();
}

void MultiplayerLayer::SetupContentContainer(const Ref<MultiplayerContentContainer>& container, int tag) {
    AddContentContainer(container, tag);
    // The vector owns nothing, so the container has to live on through AddContentContainer. Calls
    // must come in tag order, since the index is the tag.
    tabs.push_back(container.get());
}

void MultiplayerLayer::CreateBottomTabs() {
    const Vec2 middle = From(windowSprite, 0, 8) - Vec2{0, HalfHeight(windowSprite)};
    for (const auto& [tag, place, icon, caption] : kBottomTabs) {
        Sprite* button = AddPicture("ui_tab_normal.png", middle, {.anchor = anchor::kTop, .tag = tag, .z = kTabZ});
        // The width is known only once the picture is there, so the button is added in the middle
        // and then moved. At a scaled width of 300 the three stand at -300, 0 and 300 from it.
        button->setPositionX(middle.x + place * ScaledWidth(button));
        AddPicture(icon, From(button, -112, -46), {.z = kTabFaceZ});
        AddLabel(caption, From(button, 40, -42), {.scale = 0.7f, .z = kTabFaceZ});
        bottomTabButtons.push_back(button);
    }
}

void MultiplayerLayer::CreateSideTabs() {
    const Vec2 middle = From(windowSprite, -66, -64) + Vec2{HalfWidth(windowSprite), 0};
    for (const TabButton& tab : kSideTabs) {
        Sprite* button = sideTabs.AddPicture("ui_tab_side_normal.png", middle,
                                             {.anchor = anchor::kLeft, .tag = tab.tag, .z = kTabZ});
        button->setPositionY(middle.y + tab.place * ScaledHeight(button));
        // The icon joins the group too, so ShowSideTabs hides it along with its button;
        // sideTabButtons keeps only the sprites whose picture changes.
        sideTabs.AddPicture(tab.icon, From(button, 110, 0), {.tag = tab.tag, .z = kTabFaceZ});
        sideTabButtons.push_back(button);
    }
}

void MultiplayerLayer::CreateEdgeButtons() {
    const Sprite* settings =
        AddPicture("ui_settings.png", FromBottomLeft(120, 110), {.tag = ButtonTag::Settings, .z = kTabZ});
    // A sprite of its own, so that update can turn it while the button stands still.
    gear = AddPicture("ui_settings_icon.png", From(settings, 0, 5));
    AddPicture("ui_help.png", From(settings, 0, 200), {.tag = ButtonTag::InfoTab, .z = kTabZ});

    warningBadge = AddPicture("hud_icon_square.png", FromTopLeft(140, 130),
                              {.tag = ButtonTag::WarningTab, .visible = false, .z = kTabZ});
    warningMark = AddLabel("!", warningBadge->position(), {.scale = 1.2f, .visible = false, .z = kTabFaceZ});
}

void MultiplayerLayer::update(float dt) {
    SharedMenuLayer::update(dt);
    Spin(gear, kGearDegreesPerSecond, dt);
    // The tabs share one subtitle, so the countdown may write to it only while War is selected.
    if (IsSelected(MultiplayerTab::War)) UpdateSeasonCountdown();
}

void MultiplayerLayer::OnShow() {
    SharedMenuLayer::OnShow();
    selectedTab = kNoTab;
    for (MultiplayerContentContainer* tab : tabs) {
        tab->Setup();
        tab->ResetLayerNodePosition();
    }

    const MainLayer& zoo = *GetMainLayer();
    const bool known = FacebookManager::Instance().IsLoggedIn() || !zoo.playerName.empty();
    SelectTab(preselectedTab.value_or(known ? MultiplayerTab::War : MultiplayerTab::Social));
    preselectedTab.reset();

    ShowWarningBadge(zoo.warScoreCloudLock);
    // Comes last, with a tab already selected. The "th" in the text is fixed: it suits 5, but not
    // a limit of 1, 2 or 3.
    if (zoo.AnimalPlotsUnlocked < kPlotsToUnlock)
        ShowLockedScreen(fmt::format("Unlock the {}th plot to access multiplayer features!", kPlotsToUnlock));
}

void MultiplayerLayer::OnHide() {
    SharedMenuLayer::OnHide();
    for (MultiplayerContentContainer* tab : tabs) tab->Release();
}

void MultiplayerLayer::MenuCallback(Node* sender) {
    // A button tag occurs once in kTabs, so one tap selects at most one tab. The base class gets
    // the tap in either case.
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (kTabs[tab].button != TappedTag(sender)) continue;
        SelectTab(tab);
        // Settings, Info and Warning have no bottom tab and sound like HUD buttons.
        PlaySound(kTabs[tab].bottomTab == ButtonTag::None ? "tap_hud" : "tap_tab");
    }
    SharedMenuLayer::MenuCallback(sender);
}

void MultiplayerLayer::SelectTab(int tab) {
    selectedTab = tab;
    for (MultiplayerContentContainer* other : tabs) {
        if (!other->hasTag(tab)) other->Hide();
    }
    if (tab < 0 || tab >= kTabCount) return HighlightTabButtons(ButtonTag::None, ButtonTag::None);

    const TabDefinition& definition = kTabs[tab];
    tabs[tab]->Show();
    HighlightTabButtons(definition.bottomTab, definition.button);
    ShowSideTabs(definition.bottomTab == ButtonTag::WarTab);
    SetTitle(definition.title);
    SetSubtitle(definition.subtitle);
    EnableSubtitle(!definition.subtitle.empty());
    // Comes after the table's titles, which it replaces while a season runs.
    if (IsSelected(MultiplayerTab::War)) ShowSeasonTitle();
}

// A tag that no button has turns them all back to normal. That is how None clears both rows, and
// how Social leaves the side tabs unlit.
void MultiplayerLayer::HighlightTabButtons(ButtonTag bottomTab, ButtonTag sideTab) {
    for (Sprite* button : bottomTabButtons)
        button->setPicture(button->hasTag(bottomTab) ? "ui_tab_selected.png" : "ui_tab_normal.png");
    for (Sprite* button : sideTabButtons)
        button->setPicture(button->hasTag(sideTab) ? "ui_tab_side_selected.png" : "ui_tab_side_normal.png");
}

void MultiplayerLayer::ShowSeasonTitle() {
    const MainLayer& zoo = *GetMainLayer();
    seasonEndTime = zoo.warSeason > MPServer::kNoSeason
                        ? Dates::GetTimeIntervalFromDateInLocalTime(zoo.warSeasonDateTime, zoo.warSeasonTimeZone)
                        : 0;
    // Without a season the end is 0, which lies in the past like the end of a season that is over,
    // so the plain title from the table stays.
    if (seasonEndTime < Dates::GetTimeIntervalSinceOSRefDate()) return;

    SetTitle(fmt::format("WAR SEASON #{}", zoo.warSeason));
    EnableSubtitle(true);
    // Forgets the last second shown. SelectTab has just blanked the subtitle, and an unchanged
    // second would otherwise not be written again.
    shownSecondsLeft = {};
    UpdateSeasonCountdown();
}

void MultiplayerLayer::UpdateSeasonCountdown() {
    const double secondsLeft = seasonEndTime - Dates::GetTimeIntervalSinceOSRefDate();
    if (secondsLeft < 0 || GetMainLayer()->warSeason <= MPServer::kNoSeason) return;
    // Runs each frame, but 59.9 and 59.1 both cut to 59, so the text is made only when the whole
    // second changes.
    if (shownSecondsLeft.ChangeTo(static_cast<std::int64_t>(secondsLeft)))
        SetSubtitle("ends in: " + TimeText::FormatTimeText3(secondsLeft));
}

void MultiplayerLayer::ShowWarningBadge(bool show) {
    SetNodesVisible({warningBadge, warningMark}, show);
    if (!show) return;
    Pulse(warningBadge, 1.2f, 1, 0.4f);
    // The mark's own scale is 1.2, so its peak is 1.2 times 1.2, or 1.44, which keeps it in
    // proportion to the badge as that goes between 1 and 1.2.
    Pulse(warningMark, 1.44f, 1.2f, 0.4f);
}

void MultiplayerLayer::OnExternalTaskEnd() {
    for (MultiplayerTab tab : {MultiplayerTab::War, MultiplayerTab::Social, MultiplayerTab::Awards}) {
        if (IsSelected(tab)) GetTab(tab).OnExternalTaskEnd();
    }
}

void MultiplayerLayer::OnMPServerUpdateAvatar(bool ok) {
    if (ok) TellProfileTabs(&MultiplayerContentContainer::OnMPServerUpdateAvatar);
}

void MultiplayerLayer::FBUserLogIn() {
    TellProfileTabs(&MultiplayerContentContainer::FBUserLogIn);
}

void MultiplayerLayer::FBUserLogOut() {
    TellProfileTabs(&MultiplayerContentContainer::FBUserLogOut);
}

void MultiplayerLayer::TellProfileTabs(TabEvent event) {
    if (!isVisible()) return;
    // The call through the member pointer is virtual, so each tab's own override runs.
    for (MultiplayerTab tab : {MultiplayerTab::War, MultiplayerTab::Social, MultiplayerTab::Settings})
        (GetTab(tab).*event)();
}

} // namespace verdantia
