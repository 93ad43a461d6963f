/*
 * Opens dialogs one at a time, taps through them and checks the screen that is open afterwards,
 * the zoo's fields, the positions of texts or the lines that the game logged. A test starts the
 * game from a named save, after any options are set, and several run a table of cases in that one
 * game. Whatever such a case depends on is therefore set again inside the loop.
 */
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "framework/ui/OverlayHost.h"
#include "support/ZooViewTest.h"

#include <filesystem>
#include <functional>

namespace verdantia {
namespace {

class DialogsTest : public ZooViewTest {
protected:
    // Replaces all settings, and has to come before Start so that the game launches with them.
    void UseStoreWithCloud() { game.options.settings = {"app.package_name=com.quillmoor.amazon"}; }

    void Open(ScreenId id) {
        // With an emptied log, logged() finds only what this screen caused and not the same line
        // from an earlier case.
        log.clear();
        zoo().ShowOverlayMenu(id);
        game.Wait(0.5);
    }
};

TEST_F(DialogsTest, AFailedCloudSaveSaysSoAndLeavesNothingToLoad) {
    UseStoreWithCloud();
    Start("after-tutorial");
    // Asked for while the engine is up, since the path is needed again after Quit.
    const std::filesystem::path cloudFile = Engine::get().files().writablePath() + "cloud.db";
    play("stage Gems 5");
    game.Quit();
    // create_symlink throws when the name is taken, so an old file has to go first. The link
    // points into a folder that does not exist, which makes opening the file for writing fail.
    std::filesystem::remove(cloudFile);
    std::filesystem::create_symlink("no/such/folder/cloud.db", cloudFile);
    game.Launch();

    Open(ScreenId::CloudSync);
    play(R"(taptag 94
            expect "Could not save to the cloud."
            taptag 95
            expect screen 47)");
    EXPECT_EQ(zoo().Gems, 5);

    // Removes the link itself and not its target, so the next save can create a plain file.
    std::filesystem::remove(cloudFile);
    play(R"(taptag 94
            expect "Game progress saved to the cloud.")");
}

TEST_F(DialogsTest, WithoutACloudBothChoicesAreRefused) {
    Start("after-tutorial");
    Open(ScreenId::CloudSync);
    play(R"(taptag 94
            taptag 95
            expect "Cloud sync not supported.")");
}

TEST_F(DialogsTest, AFeatureIsLockedUntilItsPlotAndThenLeadsToItsScreen) {
    // The number of plots is what the player owns: with 5 the sixth is missing and ReleaseAnimals
    // stays locked, while Wars is already open. Tapping the button of a locked feature stays on
    // the same screen.
    const struct {
        Feature feature;
        int plots;
        const char* button;
        ScreenId leadsTo;
    } cases[] = {
        {Feature::ReleaseAnimals, 5, "Unlock the 6th plot first!", ScreenId::FeatureUnlocked},
        {Feature::FossilStones, 6, "Unlock the 7th plot first!", ScreenId::FeatureUnlocked},
        {Feature::MemoryGame, 7, "Unlock the 8th plot first!", ScreenId::FeatureUnlocked},
        {Feature::Wars, 5, "Discover!", ScreenId::Multiplayer},
        {Feature::WildAnimals, 6, "Discover!", ScreenId::Pawboxes},
        {Feature::FossilStones, 7, "Discover!", ScreenId::FossilStoneAssemble},
        {Feature::MemoryGame, 8, "Discover!", ScreenId::MythicalMemoryGame},
        {Feature::ZooSpecialists, 9, "Discover!", ScreenId::ZooSpecialists},
    };
    Start("late-zoo");
    for (const auto& [feature, plots, button, leadsTo] : cases) {
        zoo().AnimalPlotsUnlocked = plots;
        zoo().ShowFeatureUnlocked(feature);
        play(std::string("wait 0.5\ntap \"") + button + '"');
        EXPECT_EQ(OpenScreen(), leadsTo) << button << " with " << plots << " plots";
    }
}

TEST_F(DialogsTest, ActingOnTheRatingQuestionEndsItAndClosingPutsItOff) {
    const struct {
        const char* taps;
        const char* outcome;
        bool done;
    } cases[] = {
        {"taptag 92\nwait 0.5\ntap \"Rate Us\"", "review: rate in the game", true},
        {"taptag 92\nwait 0.5\ntaptag 139", "rate_game item_name=close", false},
        {"taptag 93\nwait 0.5\ntap \"Tell Us\"", "subject=Verdantia%20-%20Not%20Fun", true},
        {"taptag 93\nwait 0.5\ntaptag 139", "gameisfun item_name=no", false},
    };
    Start("after-tutorial");
    for (const auto& [taps, outcome, done] : cases) {
        SCOPED_TRACE(taps);
        // A case that ended the question leaves its mark, so both fields start afresh. The 1
        // differs from either outcome: 0 when done, and now + 259200, three days of 86400 seconds,
        // when put off.
        zoo().RateGameDoneForBuild.clear();
        zoo().RateGameOfferTime = 1;
        Open(ScreenId::HavingFunQuestion);
        play(std::string("expect no picture ui_close.png\n") + taps + "\nexpect screen -1");
        EXPECT_TRUE(logged(outcome));
        EXPECT_EQ(zoo().RateGameDoneForBuild.empty(), !done);
        EXPECT_NEAR(zoo().RateGameOfferTime, done ? 0 : Engine::get().now() + 259200, 1);
    }
}

TEST_F(DialogsTest, LinksLeadWhereTheirPicturesSay) {
    const struct {
        ScreenId screen;
        const char* tapped;
        const char* outcome;
    } cases[] = {
        {ScreenId::Settings, "ui_settings_rategame.png", "review: rate in the store"},
        {ScreenId::Settings, "ui_settings_gamecenter.png", "games service:"},
        {ScreenId::Settings, "ui_settings_email.png", "Problem%2C%20Idea%2C%20Suggestion"},
        {ScreenId::Credits, "game_icon_bakery.png", "invalid.example.game4"},
        {ScreenId::Credits, "game_icon_orchard.png", "invalid.example.game1"},
        {ScreenId::GameLink, "Let's Go", "invalid.example.game3"},
        {ScreenId::UpdateGameWarning, "Open App Store", "invalid.example.verdantia"},
    };
    Start("after-tutorial");
    // Chooses the game that the GameLink dialog offers, so it has to precede the opening in the
    // loop.
    OverlayHost::Instance().SetupGameLink(PromotedGame::Mine);
    for (const auto& [screen, tapped, outcome] : cases) {
        Open(screen);
        play(std::string("tap \"") + tapped + '"');
        EXPECT_TRUE(logged(outcome)) << tapped;
        // The update warning closes on its tap, while the other screens stay open behind the link.
        EXPECT_EQ(OpenScreen(), screen == ScreenId::UpdateGameWarning ? ScreenId::None : screen) << tapped;
        game.Wait(1);
    }
}

TEST_F(DialogsTest, EveryPopUpKeepsItsTextsInsideItsWindow) {
    const ScreenId popUps[] = {
        ScreenId::WelcomeToZoo,      ScreenId::Hotdog,         ScreenId::ZooParty,       ScreenId::VideoForGems,
        ScreenId::NotEnoughGems,     ScreenId::ReleaseAnimals, ScreenId::WildlifeTokens, ScreenId::TellAFriend,
        ScreenId::WarSeasonMissed,   ScreenId::Stats,          ScreenId::Credits,        ScreenId::Reset,
        ScreenId::HavingFunQuestion, ScreenId::RateGame,       ScreenId::NotHavingFun,   ScreenId::PlayerLevel,
        ScreenId::UpdateGameWarning, ScreenId::CloudSync,      ScreenId::GameLink,
    };
    Start("late-zoo");
    OverlayHost::Instance().SetupGameLink(PromotedGame::Bakery);
    for (ScreenId id : popUps) {
        Open(id);
        game.Wait(1);
        const Sprite* window = nullptr;
        std::vector<const Label*> texts;
        // Searches depth first and goes no deeper once the window is found. It is a std::function
        // because a lambda cannot call itself by its own name.
        const std::function<void(const Node&)> findWindow = [&](const Node& node) {
            for (const Ref<Node>& child : node.children()) {
                const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                if (sprite && sprite->isVisible() && sprite->pictureName() == "ui_message_window.png") window = sprite;
                if (!window) findWindow(*child);
            }
        };
        const std::function<void(const Node&)> gatherTexts = [&](const Node& node) {
            for (const Ref<Node>& child : node.children()) {
                // Skips a hidden node with everything below it, since the flags of its children
                // may still say visible.
                if (!child->isVisible()) continue;
                if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label);
                gatherTexts(*child);
            }
        };
        findWindow(*MainLayer::GetMenuScene().GetVisibleOverlayMenu());
        ASSERT_TRUE(window) << static_cast<int>(id);
        // Starts at the window's parent, so that texts placed beside the window in the tree are
        // gathered as well as those below it.
        gatherTexts(*window->parent());
        // World boxes make texts from different depths comparable. The left and right edges are
        // what is checked.
        const Rect frame = window->worldBox();
        for (const Label* text : texts) {
            EXPECT_GE(text->worldBox().x, frame.x) << static_cast<int>(id) << " " << text->text();
            EXPECT_LE(text->worldBox().right(), frame.right()) << static_cast<int>(id) << " " << text->text();
        }
        CloseScreen();
        game.Wait(1);
    }
}

} // namespace
} // namespace verdantia
