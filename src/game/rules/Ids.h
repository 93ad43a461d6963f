#pragma once

/// The game's vocabulary. Many of these numbers are saved, so none of them may change.

namespace verdantia {

inline constexpr int kPlotCount = 9;
/// The target of an upgrade that works on every plot.
inline constexpr int kAllPlots = 9;

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// What a touch on the zoo does, and which parts of the HUD show.
enum class Mode { Normal, Spawning, Party, Releasing };

/// Steps only grow, and features open at them, so they are compared with < and >=.
enum class TutorialStep {
    Welcome = 0,
    ChooseFirstAnimal = 1,
    CollectFirstCash = 2,
    SpawnMoreAnimals = 3,
    UnlockSecondPlot = 4,
    ChooseSecondAnimal = 5,
    Collect500 = 6,
    AutomateFirstPlot = 7,
    ServeHotdog = 8,
    Collect100K = 9,
    ZooParty = 10,
    Collect20M = 11,
    UnlockSixthPlot = 12,
    Done = 13,
};

enum class PlotState { Locked, NextToBuy, Bought };

enum class AnimalKind { None = -1, Wild, Extinct, Mythical };

/// Each plot has five wild animals; its one extinct and one mythical animal are both in slot 0.
inline constexpr int kWildSlotCount = 5;
inline constexpr int kDailyRewardSlot = 4;

enum class CurrencyKind { Cash = 1, WildlifeTokens, Gems };

enum class UpgradeKind {
    Automate,
    MultiplyProduction,
    HalveCycle,
    ProfitPerToken,
    SpawnAnimals,
    SkipOneHour,
    SkipFourHours,
    SkipOneDay,
    SkipFiveDays,
    ReleaseKeepingCash,
};

constexpr bool IsTimeSkip(UpgradeKind kind) {
    return kind >= UpgradeKind::SkipOneHour && kind <= UpgradeKind::SkipFiveDays;
}

/// The four tabs of zoo specialists, named after what each hire improves.
enum class Specialist { Production, Speed, SpawnPrice, TokenProfit };
inline constexpr int kSpecialistKindCount = 4;

enum class Achievement {
    Plots,
    PlayerLevel,
    Releases,
    CashUpgrades,
    TokenUpgrades,
    GemUpgrades,
    Earnings,
    VideosForGems,
    RankUps,
    AnimalsPerPlot,
    SkipTime,
    FindAllPairs,
    ExtinctPieces,
    MythicalPieces,
    Avatars,
    WarsTop100,
    WarAwards,
    VisitorGifts,
    AnimalWarPoints,
};
inline constexpr int kAchievementCount = 19;

/// Multiplayer avatars; the first half are never locked.
inline constexpr int kAvatarCount = 72;
inline constexpr int kFreeAvatarCount = 36;

/// What a day of the reward calendar gives.
enum class DailyReward {
    None = -1,
    Gems,
    HoursOfCash,
    DaysOfCash,
    Pawboxes,
    Spins,
    FossilCoins,
    MythicalCoins,
    FossilStoneParts,
    Animal,
};

/// A prize on the prize wheel.
enum class WheelPrize { None = -1, Cash, Gems, Pawboxes, FossilCoins, MythicalCoins, StoneParts };

/// What a finishing position in a war season gives: first the four awards, then the prizes.
enum class WarReward { None = -1, Trophy1st, Trophy2nd, Trophy3rd, Medal, Gems, Spins, Pawboxes, HoursOfCash };

} // namespace verdantia
