/*
 * Drives the settings screen from one table, kSettings, in which each entry pairs a tag and an
 * icon with the function to run. UpdateContentContainer turns the table into list items in the
 * same order, and HandleTouch finds the tapped tag in it, runs the action and refreshes that
 * item's caption. Captions that depend on a switch or on the platform are worked out by CaptionOf
 * each time they are needed. Adding a setting usually means adding one row with a tag of its own.
 */
#include "game/screens/dialogs/SettingsLayer.h"

#include "framework/services/CloudStoreManager.h"
#include "framework/services/SocialGamingManager.h"
#include "framework/services/URLHelper.h"
#include "game/app/GameManager.h"
#include "game/app/SupportEmail.h"
#include "game/screens/dialogs/SettingsContentContainer.h"
#include "game/screens/dialogs/SettingsItem.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"

#include <algorithm>

namespace verdantia {

namespace {

// Makes the screen part of the function's type, so that each use is a plain function that fits the
// act pointer without captured data.
template <ScreenId Screen>
void Open() {
    GetMainLayer()->ShowOverlayMenu(Screen);
}

// Does the same for a page of URLHelper, whose bool result is dropped.
template <bool (URLHelper::*OpenPage)()>
void Visit() {
    (URLHelper::Instance().*OpenPage)();
}

// True is set before rate() because RateGameLayer sets false on the same shared object.
void RateInStore() {
    platform::Review& review = *platform::Platform::get().review;
    review.setRateInStore(true);
    review.rate();
}

void ShowLeaderboards() {
    // On Amazon the main layer is told of the external task before the leaderboard is opened; the
    // other platforms skip this.
    if (sharedGameManager().GetAndroidPlatform() == AndroidPlatform::Amazon) GetMainLayer()->OnExternalTaskBegin(true);
    SocialGamingManager::Instance().ShowLeaderboard("");
}

void SwitchSounds() {
    sharedGameManager().SetSoundsOn(!sharedGameManager().soundsOn);
}

// The switch is flipped first and then read again, so playback follows the new state.
void SwitchMusic() {
    GameManager& manager = sharedGameManager();
    manager.SetMusicOn(!manager.musicOn);
    if (manager.musicOn) {
        manager.PlayMusic();
    } else {
        manager.StopMusic();
    }
}

struct Setting {
    ButtonTag kind;
    const char* icon;
    /// Null where it depends on the store or on a switch.
    const char* caption;
    // Takes no arguments, so an action must reach what it needs through the shared managers.
    void (*act)();
};

constexpr Setting kSettings[] = {
    {ButtonTag::SettingsStats, "ui_settings_stats.png", "STATS", Open<ScreenId::Stats>},
    {ButtonTag::SettingsCloudSync, "ui_settings_cloud_sync.png", "CLOUD SYNC", Open<ScreenId::CloudSync>},
    {ButtonTag::SettingsRate, "ui_settings_rategame.png", "RATE GAME", RateInStore},
    {ButtonTag::SettingsLeaderboards, "ui_settings_gamecenter.png", nullptr, ShowLeaderboards},
    {ButtonTag::SettingsTellAFriend, "ui_settings_tellafriend.png", "TELL A FRIEND", Open<ScreenId::TellAFriend>},
    {ButtonTag::SettingsSounds, "ui_settings_sounds.png", nullptr, SwitchSounds},
    {ButtonTag::SettingsMusic, "ui_settings_music.png", nullptr, SwitchMusic},
    {ButtonTag::SettingsFacebook, "ui_settings_facebook.png", "FOLLOW US", Visit<&URLHelper::OpenFacebookURL>},
    {ButtonTag::SettingsTwitter, "ui_settings_twitter.png", "FOLLOW US", Visit<&URLHelper::OpenTwitterURL>},
    {ButtonTag::EmailUs, "ui_settings_email.png", "PROBLEMS? IDEAS?", WriteToSupport},
    {ButtonTag::SettingsCredits, "ui_settings_credits.png", "CREDITS", Open<ScreenId::Credits>},
    {ButtonTag::SettingsHomePage, "ui_settings_qlm.png", "VISIT US", Visit<&URLHelper::OpenHomePageURL>},
    {ButtonTag::SettingsMoreGames, "ui_settings_moregames.png", "MORE GAMES",
     Visit<&URLHelper::OpenDeveloperAppStoreURL>},
    {ButtonTag::SettingsReset, "ui_settings_reset.png", "RESET", Open<ScreenId::Reset>},
};

// The default covers platforms other than the two Android stores.
const char* GamesServiceName() {
    switch (sharedGameManager().GetAndroidPlatform()) {
    case AndroidPlatform::Amazon: return "GAME CIRCLE";
    case AndroidPlatform::Default: return "GOOGLE PLAY";
    default: return "GAME CENTER";
    }
}

// A setting with a null caption in the table needs its own case here, or null would be passed on
// as the caption.
const char* CaptionOf(const Setting& setting) {
    switch (setting.kind) {
    case ButtonTag::SettingsLeaderboards: return GamesServiceName();
    case ButtonTag::SettingsSounds: return sharedGameManager().soundsOn ? "SOUNDS ON" : "SOUNDS OFF";
    case ButtonTag::SettingsMusic: return sharedGameManager().musicOn ? "MUSIC ON" : "MUSIC OFF";
    default: return setting.caption;
    }
}

} // namespace

void SettingsLayer::init() {
    SharedMenuLayer::init();
    SetTitle("SETTINGS AND OTHER MISC STUFF");
    list = CreateContentContainer<SettingsContentContainer>(0);
}

void SettingsLayer::OnShow() {
    SharedMenuLayer::OnShow();
    // Forced, so that captions and the cloud entry are up to date on each showing.
    UpdateContentContainer(true);
    list->ResetLayerNodePosition();
    list->Show();
}

void SettingsLayer::UpdateContentContainer(bool force) {
    if (!force && list->GetItemsCount() > 0) return;
    list->RemoveAllItems();
    for (const Setting& setting : kSettings) {
        // Cloud sync is left out of the list while the service is unavailable; the rows after it
        // close the gap.
        if (setting.kind == ButtonTag::SettingsCloudSync && !CloudStoreManager::Instance().IsAvailable()) continue;
        list->AddItem(make<SettingsItem>(setting.kind, setting.icon, CaptionOf(setting)));
    }
}

void SettingsLayer::HandleTouch(ButtonTag kind, ScrollableContentItem* row) {
    SharedMenuLayer::HandleTouch(kind, row);
    const Setting* setting = std::ranges::find(kSettings, kind, &Setting::kind);
    // Tags that belong to no setting have been passed to the base class and need nothing more.
    if (setting == std::end(kSettings)) return;

    PlaySound("tap_select");
    // The action may open another screen and so empty the list. The item is therefore looked up
    // again by tag rather than through row, and its caption is read after the action, turning
    // "SOUNDS ON" into "SOUNDS OFF".
    setting->act();
    // The list is empty if another screen has opened.
    if (auto* item = static_cast<SettingsItem*>(list->GetItemByTag(kind))) item->SetDescription(CaptionOf(*setting));
}

} // namespace verdantia
