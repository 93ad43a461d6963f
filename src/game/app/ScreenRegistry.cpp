/*
 * Fills a scene with the game's screens from one constant table, where a row pairs a screen's id
 * with a function that builds that screen. The rows hold functions instead of screens, so nothing
 * is constructed until RegisterScreens walks the table. The walk builds a screen, hands it to the
 * scene with its id, and only then turns to the next row, so the order of the rows is also the
 * order of construction and of adding. A new screen needs its header here and a row at the place
 * where it should stand in that order.
 */
#include "game/app/ScreenRegistry.h"

#include "framework/ui/MenuScene.h"
#include "framework/ui/MessageBoxLayer.h"
#include "game/multiplayer/ChooseAvatarLayer.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/multiplayer/WarSeasonEndedLayer.h"
#include "game/multiplayer/WarSeasonMissedLayer.h"
#include "game/screens/boosters/HotdogLayer.h"
#include "game/screens/boosters/ZooPartyLayer.h"
#include "game/screens/dialogs/CloudSyncLayer.h"
#include "game/screens/dialogs/CreditsLayer.h"
#include "game/screens/dialogs/FeatureUnlockedLayer.h"
#include "game/screens/dialogs/GameLinkLayer.h"
#include "game/screens/dialogs/HavingFunQuestionLayer.h"
#include "game/screens/dialogs/NotHavingFunLayer.h"
#include "game/screens/dialogs/RateGameLayer.h"
#include "game/screens/dialogs/ResetLayer.h"
#include "game/screens/dialogs/SettingsLayer.h"
#include "game/screens/dialogs/StatsLayer.h"
#include "game/screens/dialogs/TellAFriendLayer.h"
#include "game/screens/dialogs/UpdateGameWarningLayer.h"
#include "game/screens/dialogs/WelcomeBackLayer.h"
#include "game/screens/dialogs/WelcomeToZooLayer.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/screens/minigames/MythicalMemoryGameLayer.h"
#include "game/screens/minigames/SpinAndWinLayer.h"
#include "game/screens/progression/AchievementsLayer.h"
#include "game/screens/progression/AnimalCollectionLayer.h"
#include "game/screens/progression/AnimalopediaLayer.h"
#include "game/screens/progression/ChooseAnimalLayer.h"
#include "game/screens/progression/ConfirmTokenUpgradeLayer.h"
#include "game/screens/progression/DailyRewardsLayer.h"
#include "game/screens/progression/MainMenuLayer.h"
#include "game/screens/progression/NotEnoughGemsLayer.h"
#include "game/screens/progression/OpenPawboxLayer.h"
#include "game/screens/progression/PawboxesLayer.h"
#include "game/screens/progression/PlayerLevelLayer.h"
#include "game/screens/progression/ReleaseAnimalsLayer.h"
#include "game/screens/progression/ReleaseAnimalsResultsLayer.h"
#include "game/screens/progression/TimeSkipLayer.h"
#include "game/screens/progression/VideoForGemsLayer.h"
#include "game/screens/progression/WildlifeTokensLayer.h"
#include "game/screens/progression/ZooSpecialistsLayer.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {
namespace {

// One row of the table. It stays a plain aggregate so that rows can be written in braces and the
// table can be a compile-time constant. The loop in RegisterScreens unpacks rows by position, so
// swapping or inserting fields here means changing that loop as well.
struct Registration {
    ScreenId id;
    // Returns the base type, which lets functions for unrelated screen classes share one field
    // type. It takes no arguments, so a screen gets nothing from the table beyond its own default
    // construction.
    Ref<MenuLayer> (*create)();
};

// Gives each screen class a builder with the same signature: Create<MainLayer> and
// Create<CreditsLayer> build different classes but are both plain functions that fit
// Registration::create. A class used here must derive from MenuLayer and be constructible without
// arguments. It must also be fully defined at this point, which is why the headers of all the
// screens are included above.
template <typename Screen>
Ref<MenuLayer> Create() {
    return make<Screen>();
}

/// Events reach the screens in this order. The zoo is the base screen; all others are overlays.
constexpr Registration kScreens[] = {
    {ScreenId::Zoo, Create<MainLayer>},
    {ScreenId::MainMenu, Create<MainMenuLayer>},
    {ScreenId::WelcomeToZoo, Create<WelcomeToZooLayer>},
    {ScreenId::WelcomeBack, Create<WelcomeBackLayer>},
    {ScreenId::ChooseAnimal, Create<ChooseAnimalLayer>},
    {ScreenId::Hotdog, Create<HotdogLayer>},
    {ScreenId::ZooParty, Create<ZooPartyLayer>},
    {ScreenId::VideoForGems, Create<VideoForGemsLayer>},
    {ScreenId::NotEnoughGems, Create<NotEnoughGemsLayer>},
    {ScreenId::ZooSpecialists, Create<ZooSpecialistsLayer>},
    {ScreenId::AnimalCollection, Create<AnimalCollectionLayer>},
    {ScreenId::Animalopedia, Create<AnimalopediaLayer>},
    {ScreenId::ReleaseAnimals, Create<ReleaseAnimalsLayer>},
    {ScreenId::ReleaseAnimalsResults, Create<ReleaseAnimalsResultsLayer>},
    {ScreenId::WildlifeTokens, Create<WildlifeTokensLayer>},
    {ScreenId::Pawboxes, Create<PawboxesLayer>},
    {ScreenId::OpenPawbox, Create<OpenPawboxLayer>},
    {ScreenId::SpinAndWin, Create<SpinAndWinLayer>},
    {ScreenId::DailyRewards, Create<DailyRewardsLayer>},
    {ScreenId::ConfirmTokenUpgrade, Create<ConfirmTokenUpgradeLayer>},
    {ScreenId::Multiplayer, Create<MultiplayerLayer>},
    {ScreenId::TellAFriend, Create<TellAFriendLayer>},
    {ScreenId::WarSeasonEnded, Create<WarSeasonEndedLayer>},
    {ScreenId::WarSeasonMissed, Create<WarSeasonMissedLayer>},
    {ScreenId::Settings, Create<SettingsLayer>},
    {ScreenId::Stats, Create<StatsLayer>},
    {ScreenId::Credits, Create<CreditsLayer>},
    {ScreenId::Reset, Create<ResetLayer>},
    {ScreenId::CloudSync, Create<CloudSyncLayer>},
    {ScreenId::Achievements, Create<AchievementsLayer>},
    {ScreenId::HavingFunQuestion, Create<HavingFunQuestionLayer>},
    {ScreenId::NotHavingFun, Create<NotHavingFunLayer>},
    {ScreenId::RateGame, Create<RateGameLayer>},
    {ScreenId::MythicalMemoryGame, Create<MythicalMemoryGameLayer>},
    {ScreenId::MessageBox, Create<MessageBoxLayer>},
    {ScreenId::ChooseAvatar, Create<ChooseAvatarLayer>},
    {ScreenId::PlayerLevel, Create<PlayerLevelLayer>},
    {ScreenId::UpdateGameWarning, Create<UpdateGameWarningLayer>},
    {ScreenId::FossilStoneAssemble, Create<FossilStoneAssembleLayer>},
    {ScreenId::FeatureUnlocked, Create<FeatureUnlockedLayer>},
    {ScreenId::GameLink, Create<GameLinkLayer>},
    {ScreenId::TimeSkip, Create<TimeSkipLayer>},
};

} // namespace

// Keeps no record of having run: a second call would build a second set of screens and add them
// under the same ids.
void RegisterScreens(MenuScene& scene) {
    // The last argument tells overlays from the base screen. It is false for the Zoo row and true
    // for the rest, such as MainMenu. Because Zoo is the first row, the base screen is in the
    // scene before any overlay is built.
    for (const auto& [id, create] : kScreens) scene.AddMenuLayer(create(), id, id != ScreenId::Zoo);
}

} // namespace verdantia
