/// The tags of every button and tappable picture, by which a screen's one callback tells its taps apart.
#pragma once

#include <optional>

namespace verdantia {

class Node;

/// A tag means something only to the screen that carries it, so screens share tags and a few have two names.
enum class ButtonTag : int {
    None = -1,

    // The zoo's corner buttons, counters and side strip.
    MainMenu = 0,
    Multiplayer = 1,
    Spawn = 2,
    ReleaseAnimals = 3,
    Pawboxes = 4,
    Collection = 8,
    Tokens = 9,
    Gems = 10,
    SpinAndWin = 59,
    DailyRewards = 60,
    FossilGame = 61,
    MemoryGame = 62,

    // Shared by many windows.
    AddCurrency = 11,
    WatchVideo = 79,
    Collect = 80,
    IWantThis = 89,
    Yes = 92,
    No = 93,
    Brag = 97,
    TellAFriend = 98,
    OpenStore = 103,
    Settings = 118,
    GameLink = 135,
    Close = 139,

    // Cards and rows of the lists.
    Upgrade = 21,
    TimeSkips = 22,
    Specialist = 23,
    Achievements = 27,
    UnlockPiece = 38,
    Animalopedia = 39,
    ClaimAchievement = 40,
    OpenPawbox = 41,
    BuyOnePawbox = 42,
    BuyThreePawboxes = 43,
    BuyUniquePawbox = 44,
    BuyPawboxForCash = 45,

    // Tabs.
    FirstSpecialistTab = 46,
    LastSpecialistTab = 49,
    WildTab = 50,
    ExtinctTab = 51,
    MythicalTab = 52,
    WarTab = 53,
    SocialTab = 54,
    AwardsTab = 55,
    CampWarTab = 56,
    WarRewardsTab = 57,
    WarningTab = 63,
    InfoTab = 102,

    // Single windows.
    ShowLeaderboard = 1,
    CloudSync = 5,
    ReleaseForVideo = 7,
    FirstDailyReward = 64,
    LastDailyReward = 77,
    GetMoreGems = 78,
    Rate = 90,
    TellUs = 91,
    CloudSave = 94,
    CloudLoad = 95,
    ClaimDailyReward = 104,
    Discover = 105,
    LevelGift = 107,
    FirstCreditsGame = 136,
    LastCreditsGame = 138,

    // Mini-games.
    ReplayForVideo = 87,
    ReplayForGems = 88,
    FirstStonePart = 108,
    LastStonePart = 112,
    FirstBuyStonePart = 113,
    LastBuyStonePart = 117,

    // The multiplayer tabs.
    LogIn = 82,
    LogOut = 85,
    FanPage = 86,
    EditProfile = 96,
    AcceptName = 99,
    CancelName = 100,
    ChangeAvatar = 101,

    // The settings list.
    SettingsStats = 120,
    SettingsCloudSync = 121,
    SettingsRate = 122,
    SettingsLeaderboards = 123,
    SettingsTellAFriend = 124,
    SettingsSounds = 125,
    SettingsMusic = 126,
    SettingsFacebook = 127,
    SettingsTwitter = 128,
    EmailUs = 129,
    SettingsCredits = 130,
    SettingsHomePage = 131,
    SettingsMoreGames = 132,
    SettingsReset = 133,
};

/// The tag `index` places after `first`, for a run of like buttons.
constexpr ButtonTag TagAt(ButtonTag first, int index) {
    return static_cast<ButtonTag>(static_cast<int>(first) + index);
}

/// The place of `tag` in the run from `first` to `last`, if it is one of them.
constexpr std::optional<int> TagIndex(ButtonTag tag, ButtonTag first, ButtonTag last) {
    if (tag < first || tag > last) return std::nullopt;
    return static_cast<int>(tag) - static_cast<int>(first);
}

ButtonTag TagOf(const Node* node);

/// What a `MenuCallback` switches on: the sender's tag if it is a sprite or an image button, else `ButtonTag::None`.
ButtonTag TappedTag(const Node* sender);

} // namespace verdantia
