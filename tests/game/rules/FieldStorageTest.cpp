/*
 * Saves, loads and resets the player's fields against a store in memory, which shows exactly what
 * is written under each key. Player joins the rule classes, whose VisitFields methods present
 * their fields to whichever operation is running. A test fills the store, loads it into a player
 * and saves that player again, so the comparison covers both directions. Damaged values must be
 * reported by key and replaced by valid ones.
 */
#include "game/rules/FieldStorage.h"

#include "game/rules/AnimalCollection.h"
#include "game/rules/FossilStones.h"
#include "game/rules/SavedFields.h"
#include "game/rules/SocialFriends.h"
#include "game/rules/UpgradeLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <variant>

namespace verdantia {
namespace {

using namespace std::string_literals;

// Keeps each value with the type it was written as, so comparing two stores compares types as well
// as contents.
class MemoryStore : public FieldStore {
public:
    using Key = const std::string&;
    using Value = std::variant<bool, int, float, double, std::string>;

    void Write(Key key, bool value) override { values[key] = value; }
    void Write(Key key, int value) override { values[key] = value; }
    void Write(Key key, float value) override { values[key] = value; }
    void Write(Key key, double value) override { values[key] = value; }
    void Write(Key key, const std::string& value) override { values[key] = value; }
    bool Read(Key key, bool absent) override { return Find(key, absent); }
    int Read(Key key, int absent) override { return Find(key, absent); }
    float Read(Key key, float absent) override { return Find(key, absent); }
    double Read(Key key, double absent) override { return Find(key, absent); }
    std::string Read(Key key, const std::string& absent) override { return Find(key, absent); }
    // A set is enough because the tests ask which keys were damaged, not how often.
    void ReportDamaged(Key key) override { damaged.insert(key); }

    std::map<std::string, Value> values;
    std::set<std::string> damaged;

private:
    // Gives the stored value, or the caller's default when the key is missing. If the value was
    // stored as another type, std::get throws, so a field must be written and read as the same
    // type.
    template <typename T>
    T Find(Key key, const T& absent) const {
        return values.contains(key) ? std::get<T>(values.at(key)) : absent;
    }
};

struct Player : SavedFields, UpgradeLists, AnimalCollection, FossilStones, SocialFriends {
    // The bases all have a VisitFields method, so each call names its class; a plain call would be
    // ambiguous. The returned function holds a pointer to this player and must not outlive it.
    FieldList Fields() {
        return [this](FieldVisitor& visit) {
            SavedFields::VisitFields(visit);
            UpgradeLists::VisitFields(visit);
            AnimalCollection::VisitFields(visit);
            FossilStones::VisitFields(visit);
            SocialFriends::VisitFields(visit);
        };
    }

    // Saves into a new store and returns the whole map. Two players are equal for these tests when
    // their maps are equal.
    std::map<std::string, MemoryStore::Value> Saved() {
        MemoryStore store;
        SaveFields(store, Fields());
        return store.values;
    }
};

TEST(FieldStorage, AnEmptyStoreLoadsAsANewPlayer) {
    MemoryStore store;
    Player player;
    LoadFields(store, player.Fields());
    // Missing keys must give the same defaults as a newly made player, and they do not count as
    // damage.
    EXPECT_EQ(player.Saved(), Player().Saved());
    EXPECT_TRUE(store.damaged.empty());
}

TEST(FieldStorage, EncodedValuesComeBackAndAResetKeepsOnlyWhatIsKept) {
    MemoryStore store;
    // Bought upgrades are stored as a list of positions, and pieces as a row of 25 digits.
    store.values = {{"PurchasedAllCashUpgrades", "0,2"s},
                    {"ExtinctAnimalPiecesUnlocked_p3_i0", "1100000000000000000000001"s},
                    {"Cash", "123456789012345678901234567890"s},
                    {"HotdogStandActivatedRemainingTime", 90.5f},
                    {"FirstSpinAndWinDone", true},
                    {"FBAddedFriendsCount", 1},
                    {"FBAddedFriendsId1", "ann"s}};
    Player player;
    // Asked once before loading, so that a multiplier remembered from this call would show up as a
    // wrong 1 below.
    EXPECT_EQ(player.GetPurchasedUpgradesOnlyAllProductionMultiplier(), 1u);
    LoadFields(store, player.Fields());
    EXPECT_EQ(player.GetPurchasedUpgradesOnlyAllProductionMultiplier(), 2u);
    // The first digit of the row is bit 0, the opposite of how a bitset prints. Digits 0, 1 and 24
    // are set.
    EXPECT_EQ(player.ExtinctAnimalPiecesUnlocked[3].to_ulong(), 0b11u | 1u << 24);
    const auto saved = player.Saved();
    for (const auto& [key, value] : store.values) EXPECT_EQ(saved.at(key), value) << key;

    // Cash, upgrades, animal pieces and the running time go back to their defaults. The first-spin
    // flag and the friends are kept, so they are the two things set on the expected player.
    ResetFields(player.Fields());
    Player expected;
    expected.FirstSpinAndWinDone = true;
    // The id is given twice but counts once, which matches the single friend that was loaded.
    expected.UpdatePlayWithFriendsAddedList({"ann", "ann"});
    EXPECT_EQ(player.Saved(), expected.Saved());
}

TEST(FieldStorage, DamagedValuesAreReportedAndBecomeValid) {
    // Numbers out of range move to the nearest limit, while NaN and infinity become 0. In the
    // upgrade list, 98 is one past the last position; it is dropped with the other bad entries,
    // and the valid 3 and 1 are saved in ascending order. In the piece row, "x" and the missing
    // digits count as locked.
    const struct {
        std::string key;
        MemoryStore::Value damaged;
        MemoryStore::Value loaded;
    } cases[] = {
        {"Cash", "-5"s, "0"s},
        // Longer than any number the game holds.
        {"Cash", std::string(2048, '9'), std::string(2047, '9')},
        {"LifetimeCash", "5" + std::string(9999, '0'), std::string(2047, '9')},
        {"Gems", -3, 0},
        {"CurrentTutorialStep", 99, 13},
        {"AnimalRank_p2_i1", 6, 5},
        {"AnimalRank_p2_i0", -1, 0},
        {"LastSaveTimestamp", std::nan(""), 0.0},
        {"LastReleaseAnimalsTime", 1e300, kMaxSavedTime},
        {"FossilStonePartItemProgress1", HUGE_VALF, 0.0f},
        {"HotdogStandActivatedRemainingTime", 1e9f, 115200.0f},
        {"PurchasedPlotCashUpgrades0", "3,x,-1,98,,99999999999999999999999,7z,1"s, "1,3"s},
        {"MythicalAnimalPiecesUnlocked_p0_i0", "1x1"s, "101" + std::string(22, '0')},
        {"FBAddedFriendsCount", -1, 0},
    };
    for (const auto& [key, damaged, loaded] : cases) {
        // Each case has its own store, so the set of damaged keys can be compared with this one
        // key.
        MemoryStore store;
        store.values[key] = damaged;
        Player player;
        LoadFields(store, player.Fields());
        EXPECT_EQ(player.Saved().at(key), loaded) << key;
        EXPECT_EQ(store.damaged, std::set{key});
    }
}

TEST(FieldStorage, OnlyFriendsWithAnIdCountAndEachOnce) {
    MemoryStore store;
    // The count says five, but id 2 is empty, id 3 is missing and id 4 repeats id 1. Two real
    // friends remain.
    store.values = {{"FBAddedFriendsCount", 5},
                    {"FBAddedFriendsId1", "ann"s},
                    {"FBAddedFriendsId2", ""s},
                    {"FBAddedFriendsId4", "ann"s},
                    {"FBAddedFriendsId5", "bob"s}};
    Player player;
    LoadFields(store, player.Fields());
    // Loading leaves the gaps and the repeat in place; this call removes them and returns whether
    // it changed anything. That is why the second call below returns false.
    EXPECT_TRUE(player.DropEmptyAndRepeatedFriendIds());
    EXPECT_EQ(player.FBAddedFriendsIds, (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(player.GetPlayWithFriendsProductionBonus(), 4);
    EXPECT_FALSE(player.DropEmptyAndRepeatedFriendIds());
}

} // namespace
} // namespace verdantia
