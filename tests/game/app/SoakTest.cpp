/// A long game of random pointer actions anywhere on the screen, with trips to the background and jumps of the clock
/// in both directions; and quits and crashes amid such play.
///
/// CI plays 5,000 actions and 30 quits or crashes from seed 1. For the long form, give the counts and the seed:
///
///     export VERDANTIA_SOAK_ACTIONS=1000000 VERDANTIA_SOAK_RELAUNCHES=1000 VERDANTIA_SEED=7
///     build-sanitize/game-tests --gtest_filter='Soak.*'
#include "engine/input/Input.h"
#include "framework/ui/MenuScene.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <fmt/ranges.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string_view>

namespace verdantia {
namespace {

long FromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : otherwise;
}

class Soak : public GameTest {
protected:
    Vec2 anywhere() {
        return {std::uniform_real_distribution<float>(0, 2048)(random),
                std::uniform_real_distribution<float>(0, 1280)(random)};
    }

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    void act() {
        const int roll = std::uniform_int_distribution<int>(0, 999)(random);
        if (roll < 550) {
            game.Tap(anywhere());
        } else if (roll < 800) {
            game.Drag(anywhere(), anywhere(), between(0.02, 0.4));
        } else if (roll < 920) {
            game.Press(anywhere());
            game.Wait(between(0.2, 1.5));
            game.Release();
        } else if (roll < 960) {
            game.Wait(between(0.1, 3));
        } else if (roll < 980) {
            // Mostly short trips, and now and then a day or a clock set back.
            const double jumps[] = {between(0, 5), between(0, 7200), between(0, 3 * 86400), -between(0, 86400)};
            game.Away(jumps[std::uniform_int_distribution<int>(0, 3)(random)]);
        } else {
            play("key escape");
        }
    }

    /// The zoo with no window, once the effects of the moment are done. Windows that open by themselves are closed too.
    int settledObjectCount() {
        MenuScene& scene = *manager().menuScene;
        for (int tries = 0; tries < 3 && scene.IsOverlayMenuVisible(); ++tries) play("key escape\nwait 0.5");
        game.Wait(6);
        for (int tries = 0; tries < 10 && scene.IsOverlayMenuVisible(); ++tries) {
            // Some windows wait for their own button.
            scene.HideOverlayMenu(false);
            game.Wait(2);
        }
        return RefCounted::liveCount();
    }

    std::mt19937 random{static_cast<std::mt19937::result_type>(FromEnvironment("VERDANTIA_SEED", 1))};
};

TEST_F(Soak, RandomPlayNeitherStopsTheGameNorGrowsItsNodes) {
    const long actions = FromEnvironment("VERDANTIA_SOAK_ACTIONS", 5000);
    const auto startLateZoo = [this] { play("include fixtures/late-zoo.txt\nrelaunch\nwait 1"); };
    startLateZoo();

    // What comes once, such as the contents of a window first opened, warm pools, animals and visitors, levels off
    // below this many objects; a leak does not. A short run catches only a fast leak.
    constexpr int kOnceOnly = 500;
    constexpr int kCheckpoints = 8;
    std::vector<int> counts;
    int newGames = 0;
    for (long action = 1; action <= actions; ++action) {
        act();
        log.clear();
        // A random player finds the way to start over now and then, and random taps seldom see a tutorial through.
        if (zoo().CurrentTutorialStep != TutorialStep::Done) {
            ++newGames;
            startLateZoo();
        }
        if (action % std::max(actions / kCheckpoints, 1L) == 0) counts.push_back(settledObjectCount());
    }
    ASSERT_GE(counts.size(), 2u);
    const auto half = counts.begin() + static_cast<long>(counts.size() / 2);
    const int earlier = *std::max_element(counts.begin(), half);
    const int later = *std::max_element(half, counts.end());
    RecordProperty("objects", fmt::format("{}", fmt::join(counts, " ")));
    RecordProperty("new games", newGames);
    EXPECT_LE(later, earlier + kOnceOnly) << fmt::format("{}", fmt::join(counts, " "));

    const int gems = zoo().Gems;
    EXPECT_TRUE(manager().SaveState(false));
    game.Relaunch();
    EXPECT_EQ(zoo().Gems, gems);
}

/// What a launch settles by the rules, by the beginnings of the keys.
constexpr std::string_view kSettledByALaunch[] = {
    // The clown pays out its takings, which count towards the earnings achievement.
    "Cash", "SeasonCash", "LifetimeCash", "clown_cashonstack", "AchievementGroup6_",
    // A new session sends the score, and may bring the news of the war.
    "ScoreSubmitted", "LastSubmitScoreTimestamp", "MP", "War", "MeWarRank", "MeBestWarRank", "LastSeasonPosition",
    "AchievementGroup15_", "AchievementGroup16_"};

bool SettledByALaunch(std::string_view key) {
    const auto begins = [key](std::string_view start) { return key.starts_with(start); };
    // A plot whose turn came during an animation is offered.
    return std::ranges::any_of(kSettledByALaunch, begins) || (key.starts_with("AnimalPlot") && key.ends_with("_State"));
}

/// The save keeps its times to six decimals, so a launch at the very moment of the quit may pay up to a microsecond
/// away, which the timers show in their last decimal.
bool AlikeToAMicrosecond(const SavedValues::Value& left, const SavedValues::Value& right) {
    constexpr double kLastDecimal = 1.5e-6;
    const auto* before = std::get_if<double>(&left);
    const auto* after = std::get_if<double>(&right);
    return before && after && std::abs(*after - *before) <= kLastDecimal;
}

BigNumber SavedNumber(const SavedValues::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? BigNumber::Parse(*text).value_or(BigNumber()) : BigNumber();
}

TEST_F(Soak, AQuitOrACrashAmidPlayComesBackToTheSameSoundZoo) {
    const long relaunches = FromEnvironment("VERDANTIA_SOAK_RELAUNCHES", 30);
    const TemporaryFolder folder;
    game.options.engine.dataFolder = folder.path();
    play("include fixtures/late-zoo.txt\nrelaunch\nwait 1");
    for (long relaunch = 0; relaunch < relaunches; ++relaunch) {
        SCOPED_TRACE(fmt::format("relaunch {}", relaunch));
        play("wait 2\ntap 1024 640\nwait 1");
        for (int action = std::uniform_int_distribution<int>(1, 200)(random); action > 0; --action) act();
        if (zoo().CurrentTutorialStep != TutorialStep::Done) play("include fixtures/late-zoo.txt\nrelaunch\nwait 1");

        // A quit saves; a crash leaves the last save.
        const bool crash = std::bernoulli_distribution(0.5)(random);
        SCOPED_TRACE(crash ? "crash" : "quit");
        crash ? game.Kill() : game.Quit();
        std::map<std::string, SavedValues::Value> left;
        {
            const SavedValues save(folder.path() + "defaults.db");
            for (const std::string& key : save.keys()) left[key] = save.get(key);
        }
        log.clear();
        game.Launch();
        // Whatever was on the screen, the save was whole and sound.
        EXPECT_FALSE(logged("not valid"));
        EXPECT_TRUE(manager().SaveState(false));
        const SavedValues& again = Engine::get().savedValues();
        if (crash) {
            // The time since that save has been paid out; the gems are as they were.
            EXPECT_EQ(again.get("Gems"), left["Gems"]);
            continue;
        }
        if (left["ReleaseAnimalsInProgress"] == SavedValues::Value(std::int64_t{1})) {
            // A release cut short is paid as the zoo loads, and only then.
            EXPECT_EQ(again.get("Season"), SavedValues::Value(std::get<std::int64_t>(left["Season"]) + 1));
            EXPECT_EQ(again.get("ReleaseAnimalsInProgress"), SavedValues::Value(std::int64_t{0}));
            EXPECT_GE(SavedNumber(again.get("LifetimeWildlifeTokens")), SavedNumber(left["LifetimeWildlifeTokens"]));
            continue;
        }
        std::set<std::string> changed;
        for (const auto& [key, value] : left) {
            const SavedValues::Value& now = again.get(key);
            if (now != value && !SettledByALaunch(key) && !AlikeToAMicrosecond(value, now)) changed.insert(key);
        }
        EXPECT_EQ(changed, std::set<std::string>{"RateGameLaunchCounter"});
        // The clown's takings are paid out.
        EXPECT_EQ(SavedNumber(again.get("Cash")), SavedNumber(left["Cash"]) + SavedNumber(left["clown_cashonstack"]));
    }
}

} // namespace
} // namespace verdantia
