/*
 * Checks which screen is open after a tap, a close or a stretch of play, and which hints, badges
 * and visitors appear beside it. ZooRouting and ZooPrompts are two names for the same fixture: the
 * first covers screens the player opens and closes, the second what comes up by itself. Tests
 * launch a staged zoo with Start, change its fields or tap pictures by name, then let frames pass,
 * because prompts are raised while the game runs and not at the moment a field is set.
 */
#include "game/actors/Mascot.h"
#include "support/ZooViewTest.h"

namespace verdantia {
namespace {

using ZooRouting = ZooViewTest;
using ZooPrompts = ZooViewTest;

// Needs an open overlay that is a SharedMenuLayer. The cast is to a reference, so another kind of
// screen makes it throw instead of yielding null.
int OpenTab() {
    return dynamic_cast<SharedMenuLayer&>(*MainLayer::GetMenuScene().GetVisibleOverlayMenu()).GetSelectedTab();
}

TEST_F(ZooRouting, EachHudButtonOpensItsScreen) {
    MainLayer& z = Start("late-zoo");
    game.Wait(2);
    const std::pair<const char*, ScreenId> buttons[] = {
        {"hud_menu.png", ScreenId::MainMenu},
        {"hud_multiplayer.png", ScreenId::Multiplayer},
        {"hud_tokens.png", ScreenId::ReleaseAnimals},
        {"hud_pawboxes.png", ScreenId::Pawboxes},
        {"hud_stats_star_empty.png", ScreenId::PlayerLevel},
        {"hud_stats_icon_browse.png", ScreenId::AnimalCollection},
        {"hud_stats_token.png", ScreenId::WildlifeTokens},
        {"hud_stats_icon_add.png", ScreenId::VideoForGems},
        {"hud_videoforgems_icon.png", ScreenId::VideoForGems},
        {"hud_spinandwin.png", ScreenId::SpinAndWin},
        {"hud_dailyrewards.png", ScreenId::DailyRewards},
        {"hud_fossil_coin.png", ScreenId::FossilStoneAssemble},
        {"hud_mythical_coin.png", ScreenId::MythicalMemoryGame},
    };
    for (const auto& [picture, screen] : buttons) {
        play(std::string("tap \"") + picture + "\"");
        EXPECT_EQ(OpenScreen(), screen) << picture;
        EXPECT_FALSE(z.HUDMenu->isVisible());
        EXPECT_TRUE(z.HUDOverlayDim->isVisible());
        CloseScreen();
        // The HUD was hidden by the screen and needs time to return before the next picture can be
        // tapped.
        game.Wait(2);
        // Stops the test here, as a screen still open would make every later row fail for the
        // wrong reason.
        ASSERT_EQ(OpenScreen(), ScreenId::None) << picture;
    }
}

TEST_F(ZooRouting, LockedFeaturesShowTheNewFeatureWindow) {
    Start("after-tutorial", "stage AnimalPlotsUnlocked 3");
    // The same three pictures open their own screens in the late zoo of the test above.
    for (const char* picture : {"hud_tokens.png", "hud_fossil_coin.png", "hud_mythical_coin.png"}) {
        play(std::string("wait 0.5\ntap \"") + picture + "\"");
        EXPECT_EQ(OpenScreen(), ScreenId::FeatureUnlocked) << picture;
        CloseScreen();
    }
}

TEST_F(ZooRouting, ClosingAScreenLeadsToItsParentOrItsReturn) {
    MainLayer& z = Start("late-zoo");
    struct Case {
        ScreenId closed, remembered, next;
    };
    // A remembered screen usually wins over the parent, as for TellAFriend, but Settings leads to
    // MainMenu even with Pawboxes remembered. Without one, Stats falls back to its parent
    // Settings, and PlayerLevel has none, so nothing opens.
    const Case cases[] = {
        {ScreenId::Stats, ScreenId::None, ScreenId::Settings},
        {ScreenId::TellAFriend, ScreenId::Multiplayer, ScreenId::Multiplayer},
        {ScreenId::Settings, ScreenId::Pawboxes, ScreenId::MainMenu},
        {ScreenId::ChooseAvatar, ScreenId::None, ScreenId::Multiplayer},
        {ScreenId::CloudSync, ScreenId::None, ScreenId::Settings},
        {ScreenId::Achievements, ScreenId::MainMenu, ScreenId::MainMenu},
        {ScreenId::PlayerLevel, ScreenId::None, ScreenId::None},
    };
    for (const auto& [closed, remembered, next] : cases) {
        z.ShowOverlayMenu(closed, remembered);
        CloseScreen();
        EXPECT_EQ(OpenScreen(), next) << static_cast<int>(closed);
        // The return is used up by the close. Left set, it would send a later, unrelated close to
        // the wrong screen.
        EXPECT_EQ(z.ReturnMenuId, ScreenId::None);
    }

    z.ShowAnimalopedia(3, AnimalKind::Mythical, 0);
    CloseScreen();
    EXPECT_EQ(OpenScreen(), ScreenId::AnimalCollection);
    // The collection opens on the tab of the animal that was shown, not on its first one.
    EXPECT_EQ(OpenTab(), 2);
}

TEST_F(ZooRouting, NotEnoughGemsKeepsTheReturnOfTheScreenBelow) {
    MainLayer& z = Start("late-zoo");
    z.ShowOverlayMenu(ScreenId::ZooSpecialists, ScreenId::MainMenu);
    // This window lies above a screen that still has a return of its own. Closing twice must lead
    // first to ZooSpecialists on tab 2 and then to MainMenu, so the window may not overwrite that
    // return.
    z.ShowNotEnoughGems(ScreenId::ZooSpecialists, 2);
    EXPECT_TRUE(z.ZooMascot->isShown());

    CloseScreen();
    EXPECT_EQ(OpenScreen(), ScreenId::ZooSpecialists);
    EXPECT_EQ(OpenTab(), 2);
    EXPECT_FALSE(z.ZooMascot->isVisible());
    CloseScreen();
    EXPECT_EQ(OpenScreen(), ScreenId::MainMenu);
}

TEST_F(ZooRouting, AHintComesBackUntilItsOwnScreenWasOpened) {
    MainLayer& z = Start("late-zoo", "stage AnimalCollectionIntroDone 0");
    // Opening a different screen only hides the hand. The hint is due again on the first frame
    // after the close.
    z.ShowOverlayMenu(ScreenId::PlayerLevel);
    EXPECT_FALSE(z.IsHandVisible());
    CloseScreen();
    game.Frame();
    EXPECT_EQ(z.HintHandKind, Hint::Collection);

    play("tap \"hud_stats_icon_browse.png\"");
    CloseScreen();
    game.Frame();
    EXPECT_FALSE(z.IsHandVisible());
}

TEST_F(ZooRouting, ABadgeWhoseSlideWasCutShortPopsInAtItsPlace) {
    MainLayer& z = Start("late-zoo");
    ASSERT_TRUE(z.HUDMenuWarnIcon->isVisible());
    // The resting place is noted before any slide begins, to compare with at the end.
    const Vec2 home = z.HUDMenuWarnIcon->position();

    // On the way from the settings to the menu the HUD starts to slide in and is hidden at once.
    z.ShowOverlayMenu(ScreenId::Settings);
    CloseScreen();
    // Both flags are cleared while the HUD is hidden, so that setting one after the menu closes
    // makes the badge appear anew. A place taken over from the interrupted slide would leave it
    // beside its home.
    z.HUDMenuWarnUpgrade = z.AchievementRewardReady = false;
    game.Frame();
    CloseScreen();
    z.HUDMenuWarnUpgrade = true;
    game.Wait(1);
    EXPECT_TRUE(z.HUDMenuWarnIcon->isVisible());
    EXPECT_EQ(z.HUDMenuWarnIcon->position(), home);
}

TEST_F(ZooPrompts, WindowsThatOpenByThemselvesWaitForNormalPlay) {
    MainLayer& z = Start("late-zoo");
    z.SetGameMode(Mode::Spawning);
    z.RateGameDoneForBuild = "0";
    // All the windows are made due at once, in a mode in which none may open.
    z.HavingFunQuestionPending = z.needToUpdateGame = z.showUpdateGameWarning = true;
    z.PendingFeatureWindow = Feature::Wars;
    game.Wait(2);
    EXPECT_EQ(OpenScreen(), ScreenId::None);

    z.SetGameMode(Mode::Normal);
    // They come one at a time, each only after the one before is closed, and the final None shows
    // that none of them returns.
    for (ScreenId due :
         {ScreenId::HavingFunQuestion, ScreenId::UpdateGameWarning, ScreenId::FeatureUnlocked, ScreenId::None}) {
        game.Wait(1);
        EXPECT_EQ(OpenScreen(), due);
        CloseScreen();
    }
}

TEST_F(ZooPrompts, TheBestWarRankIsTheLowestPosition) {
    MainLayer& z = Start("late-zoo");
    const auto finishSeason = [&](int season, int position) {
        // The season that ended is the one before the current, so ending season 5 means setting 6.
        z.warSeason = season + 1;
        z.newWarSeason = true;
        z.lastSeasonPosition = position;
        // The score is derived from the position, so 1007 can only belong to the season that
        // finished seventh.
        z.lastSeasonWarScore = 1000 + position;
        game.Frame();
        EXPECT_EQ(OpenScreen(), ScreenId::WarSeasonEnded);
        CloseScreen();
        game.Frame();
        // The announcement must be used up, or the window would open again on every frame.
        EXPECT_EQ(OpenScreen(), ScreenId::None);
    };
    // The best comes in the middle, so neither keeping the first result nor taking the latest
    // would pass.
    finishSeason(4, 100);
    finishSeason(5, 7);
    finishSeason(6, 101);
    EXPECT_EQ(z.MeBestWarRank, 7);
    EXPECT_EQ(z.MeBestWarRankSeason, 5);
    EXPECT_EQ(z.MeBestWarRankScore, 1007);
    EXPECT_EQ(saved("AchievementGroup15_Progress"), "2");
    EXPECT_EQ(saved("AchievementGroup16_Progress"), "3");
}

TEST_F(ZooPrompts, TheCalendarOpensByItselfOnceADay) {
    MainLayer& z = Start("late-zoo", "stage DailyRewardsWindowCloseDate absent");
    play("wait 2\nexpect screen -1\nuntil screen 26 2");
    CloseScreen();
    // Closing the calendar keeps it away for the rest of the day. After a day away screen 10 comes
    // first, and the calendar follows once that is closed.
    play("wait 10\nexpect screen -1\naway 86400\nexpect screen 10");
    CloseScreen();
    play("until screen 26 5");

    // A claim dated after today, as a clock that was set back leaves it, opens nothing.
    CloseScreen();
    // The close date would hold the calendar back by itself, as tested above. Clearing it leaves
    // the claim date to do so.
    z.DailyRewardsWindowCloseDate.clear();
    z.DailyRewardsLastClaimDate = "2030-01-01 00:00:00";
    play("wait 10\nexpect screen -1");
}

TEST_F(ZooPrompts, VisitorsComeAsPlotsAllowAndTheFirstGiftIsIntroduced) {
    MainLayer& z = Start("after-tutorial");
    // The slots stay in place and are null while empty, so the visitors have to be counted.
    const auto visitors = [&] { return std::ranges::count_if(z.Visitors, [](const auto& v) { return v != nullptr; }); };
    // Marks another hint as done, so that it does not compete with the visitor's for the hand.
    z.VideoForGemsHandIntroDone = true;
    game.Wait(10);
    EXPECT_EQ(visitors(), 0);

    z.AnimalPlotsUnlocked = 5;
    // Keeps the calendar from opening over the zoo while the visitor is on the way.
    z.DailyRewardsAutoShowAllowed = false;
    play("until \"TAP & HOLD\" 3\nwait 3");
    EXPECT_TRUE(z.Visitors[2]);
    EXPECT_EQ(z.HintHandKind, Hint::VisitorGift);
    EXPECT_EQ(visitors(), 1) << "nobody else comes while the hint shows";
}

} // namespace
} // namespace verdantia
