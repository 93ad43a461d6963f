/*
 * Checks what happens to the zoo's saved values through relaunches, edits, damaged data, a new
 * game and a cloud restore. The usual path is to build a rich zoo with StartLateZoo, take a
 * snapshot with SaveAll, do something to the game, and compare a second snapshot through
 * Differences. The expected sets of keys are exact, so a test fails both when an extra key changes
 * and when a listed one stops changing. SaveAll saves before it reads, so a snapshot reflects the
 * running zoo and not an earlier save.
 */
#include "engine/Engine.h"
#include "game/actors/HUDCollector.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <climits>
#include <cmath>
#include <map>

namespace verdantia {
namespace {

class ZooPersistence : public GameTest {
protected:
    using Save = std::map<std::string, std::string>;

    // The zoo is fetched after the script's relaunch, so that the calls act on the relaunched one.
    // They touch many kinds of state, from awards and score to pieces, upgrades and a daily claim,
    // so that a field left out of the save can show up as a difference.
    void StartLateZoo() {
        play("include fixtures/late-zoo.txt\nrelaunch\nwait 0.5");
        MainLayer& z = zoo();
        z.playerName = "Ann";
        z.avatarId = 40;
        z.AddWarAward(2);
        z.AddScore(777, false);
        z.AcquireAnimalPiece(4, 2, 3);
        z.RankUpAnimal(3, 0);
        z.UnlockNonRegularAnimalPiece(5, AnimalKind::Mythical, 0, 24);
        z.BuyPurchasable(&z.PlotTokenUpgrades[8][0]);
        z.BuyPurchasable(&z.AllCashUpgrades[2]);
        z.BuyNextZooSpecialist(Specialist::Production);
        z.UseFossilStonePartItem(1);
        z.ClaimDailyReward();
    }

    // A failed save is only an EXPECT, as ASSERT cannot be used in a function that returns a
    // value. The test then goes on with whatever is stored.
    Save SaveAll() {
        EXPECT_TRUE(manager().SaveState(false));
        Save save;
        for (const std::string& key : Engine::get().savedValues().keys()) save[key] = game.SavedText(key);
        return save;
    }

    // The comparison is one-sided: it walks the keys of `before`. A key found only in `after` is
    // not reported, while one missing from `after` makes at() throw and so fails the test.
    static std::set<std::string> Differences(const Save& before, const Save& after) {
        std::set<std::string> keys;
        for (const auto& [key, value] : before) {
            if (after.at(key) != value) keys.insert(key);
        }
        return keys;
    }
};

using Keys = std::set<std::string>;

TEST_F(ZooPersistence, ARelaunchBringsBackEverySavedValue) {
    StartLateZoo();
    const Save before = SaveAll();
    const BigNumber production = zoo().GetCashProductionPerTime(1);

    // The second snapshot comes from the relaunched game, so a value that was stored but not read
    // back differs as well. Production is compared too, since it depends on many values working
    // together.
    game.Relaunch();
    EXPECT_EQ(Differences(before, SaveAll()), Keys{"RateGameLaunchCounter"});
    EXPECT_EQ(zoo().GetCashProductionPerTime(1), production);
    EXPECT_FALSE(logged("not valid"));
}

TEST_F(ZooPersistence, EditedAwardsAndWarScoresAreDropped) {
    StartLateZoo();
    const int warScore = zoo().warScore;
    ASSERT_GT(warScore, 0);
    // This first relaunch is the control: the untouched score must survive it, or the zero
    // expected after the edit would prove nothing.
    play("relaunch\nwait 0.5");
    EXPECT_EQ(zoo().warScore, warScore);

    play("stage AwardWarMedalCount 9\nstage WarScore 99999\nrelaunch\nwait 0.5");
    EXPECT_EQ(zoo().GetWarAwardsText(), "0000");
    EXPECT_EQ(zoo().warScore, 0);
}

TEST_F(ZooPersistence, ASaveWithoutASessionLeavesTheStoredWarScoreAlone) {
    StartLateZoo();
    const Save before = SaveAll();
    zoo().cookie.clear();
    // Were this 1 written, WarScore would appear among the differences.
    zoo().warScore = 1;
    EXPECT_EQ(Differences(before, SaveAll()), Keys{});
}

TEST_F(ZooPersistence, NoDamagedValueStopsTheGame) {
    StartLateZoo();
    const Save healthy = SaveAll();
    std::map<std::string, SavedValues::Value> values;
    // The typed values are kept, not the texts of SaveAll, because the variant's index tells below
    // which poisons fit a key.
    for (const auto& entry : healthy) values[entry.first] = Engine::get().savedValues().get(entry.first);

    // Each is given to the keys of its own type only, as the others would read as absent.
    const SavedValues::Value poisons[] = {std::int64_t{INT_MAX}, std::int64_t{INT_MIN}, 1e38, -1e38, "nan", "-1e300",
                                          "99999999999999,-1",   std::string(2047, '9')};
    for (const SavedValues::Value& poison : poisons) {
        // Damage to everything at once hides what only a zoo that still runs would trip over.
        for (const bool sparePlots : {false, true}) {
            for (const auto& [key, value] : values) {
                // A key is spared when its stored type differs from the poison's, or in the second
                // pass when it belongs to the plots. The prefix also covers AnimalPlotsUnlocked.
                // Spared keys are staged with their healthy value again, so damage from one round
                // does not leak into the next.
                const bool spared = value.index() != poison.index() || (sparePlots && key.starts_with("AnimalPlot"));
                game.Stage(key, spared ? value : poison);
            }
            game.Relaunch();
            game.Wait(0.5);
            game.Away(3600);
            zoo().ClaimDailyReward();
            zoo().OpenPawbox(true);
            zoo().AddScore(1, false);
            EXPECT_GT(zoo().score, 0);
            EXPECT_TRUE(manager().SaveState(false));
        }
    }
    // The log is not cleared between rounds, so one complaint in any of them is enough.
    EXPECT_TRUE(logged("The saved value of Gems is not valid"));
}

constexpr char kDamaged[] = "The saved value of ";

TEST_F(ZooPersistence, AnyDamageUnderAnySavedKeyIsRepairedAndTheRepairIsSaved) {
    StartLateZoo();
    // A save walks every list of saved fields and writes every key.
    std::vector<std::string> keys;
    // The snapshot is a std::map, so the keys arrive sorted, as the binary search below requires.
    // The sample keys guard against a list that has silently lost a group of fields.
    for (const auto& entry : SaveAll()) keys.push_back(entry.first);
    for (const char* key : {"Gems", "AnimalPlot8_State", "AchievementGroup0_Progress", "clown_cashonstack", "WarScore",
                            "AwardsHC", "UserId"})
        ASSERT_TRUE(std::ranges::binary_search(keys, std::string(key))) << key;

    // Wrong types read as absent. Doubles are saved as text, and floats as doubles.
    const SavedValues::Value poisons[] = {std::int64_t{INT64_MAX},
                                          std::int64_t{INT_MIN},
                                          std::int64_t{-1},
                                          std::int64_t{3'000'000'000},
                                          std::nan(""),
                                          HUGE_VAL,
                                          -HUGE_VAL,
                                          1e300,
                                          -1.0,
                                          "inf",
                                          "-1e300",
                                          "1e300",
                                          "nan",
                                          "",
                                          "-",
                                          "0x1p4",
                                          std::string("\0\xff\xfe,=&\x01", 8),
                                          std::string(65'536, 'z'),
                                          std::string(20'000, '9'),
                                          "1,2,3,-4,99999999999,x"};
    const std::size_t count = std::size(poisons);
    // Round by round, each key meets each poison, beside keys that meet others.
    for (std::size_t round = 0; round < count; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The sum shifts the poisons by one key each round. With 20 poisons, key 3 gets number 3
        // in round 0 and, in round 18, number (3 + 18) % 20 = 1.
        for (std::size_t index = 0; index < keys.size(); ++index)
            game.Stage(keys[index], poisons[(index + round) % count]);
        game.Relaunch();
        play("wait 0.5\naway 3600\nwait 1\ntap 1024 640\nwait 1");
        zoo().ClaimDailyReward();
        zoo().AddScore(1, false);
        EXPECT_TRUE(manager().SaveState(false));

        // The first relaunch may complain about the staged damage. Only complaints from the second
        // count, which reads what the repaired game has saved.
        log.clear();
        game.Relaunch();
        Keys damaged;
        for (const std::string& line : log) {
            if (line.starts_with(kDamaged))
                damaged.insert(line.substr(std::size(kDamaged) - 1,
                                           line.find(' ', std::size(kDamaged)) - std::size(kDamaged) + 1));
        }
        EXPECT_EQ(damaged, Keys{});
    }
}

TEST_F(ZooPersistence, StarsOnTheirWayToTheCounterOutliveAQuit) {
    // A star is in one of three places: already counted, waiting to set off, or carried by a
    // collector node. The zoo is looked up on each call, so the same lambda works after the
    // relaunch.
    const auto earned = [this] {
        int stars = zoo().PlayerLevelCounter + zoo().PlayerLevelCollectStarsRemaining;
        for (const auto& child : zoo().children()) {
            if (const auto* collector = dynamic_cast<const StarCollector*>(child.get())) stars += collector->GetValue();
        }
        return stars;
    };
    play("include fixtures/late-zoo.txt\nrelaunch\nwait 0.5");
    zoo().PlayerLevelCounter = 0;
    zoo().PlayerLevelCollectStarsRemaining = 10;
    ASSERT_TRUE(game.WaitUntil([&] { return zoo().PlayerLevelCollectStarsRemaining < 10; }, 1));
    const int stars = earned();
    // The quit must come while at least one star is in a collector, or the test would not cover
    // the case it is for.
    ASSERT_LT(zoo().PlayerLevelCounter + zoo().PlayerLevelCollectStarsRemaining, stars) << "none on the way";

    game.Relaunch();
    EXPECT_EQ(earned(), stars);
}

TEST_F(ZooPersistence, ANewGameEqualsAFirstLaunchExceptForWhoThePlayerIs) {
    play("wait 0.5");
    const Save first = SaveAll();
    const size_t firstNodeCount = zoo().children().size();
    StartLateZoo();

    zoo().ResetGame();
    Keys changed = Differences(first, SaveAll());
    // These may differ between any two runs, so they are left out of the comparison. Erasing a key
    // that did not differ does nothing.
    for (const char* drawnOrStamped :
         {"NextVisitorGiftCounter", "PlayerLevelCollectStarsStackMax", "PlayTimeStartTime", "LastSaveTimestamp"}) {
        changed.erase(drawnOrStamped);
    }
    // What the first half second of play changes.
    for (const char* early : {"OnlineTime", "ScoreSubmitted", "LastSubmitScoreTimestamp", "MPLastGetMeRankTimestamp",
                              "NewFreeMythicalMemoryGame", "MythicalMemoryGameCanPlayAgainWithVideoAd"}) {
        changed.erase(early);
    }
    EXPECT_EQ(changed,
              (Keys{"PlayerName", "AvatarId", "AvatarsUnlocked", "AwardWarTrophy2ndCount", "AwardsHC",
                    "CloudSyncIntroDone", "FirstSpinAndWinDone", "RateGameDoneForBuild", "RateGameLaunchCounter"}));
    // The nodes of the replaced zoo must be gone, and not merely hidden under the new ones.
    EXPECT_EQ(zoo().children().size(), firstNodeCount);
    EXPECT_EQ(zoo().AnimalPlots[8]->PurchasePrice, BigNumber("3e21"));
    EXPECT_EQ(zoo().GetTokensTotalProfitsBonus(), 0u);
}

TEST_F(ZooPersistence, ACloudRestoreReplacesTheZooAndSavesItLocally) {
    game.options.settings = {"app.package_name=com.quillmoor.verdantia.amazon"};
    StartLateZoo();
    ASSERT_TRUE(manager().SaveState(true));
    const Save inCloud = SaveAll();
    const BigNumber production = zoo().GetCashProductionPerTime(1);

    zoo().ResetGame();
    // The fresh zoo is given progress of its own, which the restore must replace and not merge
    // with the cloud's.
    zoo().AcquireAnimalPiece(0, 1, 0);
    zoo().MarkBought(zoo().AllTokenUpgrades[0]);
    zoo().SetupFromCloud();
    play("expect Gems " + inCloud.at("Gems") + "\nexpect CLCounter 1\nexpect screen -1");
    EXPECT_EQ(Differences(inCloud, SaveAll()), (Keys{"CLCounter", "WSCL", "WarSeason"}));
    EXPECT_EQ(zoo().GetCashProductionPerTime(1), production);
    EXPECT_TRUE(zoo().startingSession);

    // What the replaced zoo had not yet paid out goes with it, and so do its nodes.
    const size_t nodes = zoo().children().size();
    // The purchase leaves cash on its way to the counter. If it outlived the restore, the saved
    // Cash would exceed the cloud's.
    zoo().Gems = 1000;
    ASSERT_TRUE(zoo().BuyPurchasable(&zoo().GemUpgrades[0]));
    zoo().VisitorGiftIntroActive = true;
    zoo().SetupFromCloud();
    EXPECT_EQ(SaveAll().at("Cash"), inCloud.at("Cash"));
    EXPECT_FALSE(zoo().VisitorGiftIntroActive);
    EXPECT_EQ(zoo().children().size(), nodes);
}

} // namespace
} // namespace verdantia
