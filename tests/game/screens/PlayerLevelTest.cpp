/*
 * Takes forty level gifts in a row from a staged save and checks what each one pays. OpenGifts
 * compares the counters before and after each tap and gathers the kinds paid, while the tests
 * differ in the zoo they stage first. That staging has to come before OpenGifts, whose script
 * relaunches the game.
 */
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <set>

namespace verdantia {
namespace {

class PlayerLevelTest : public GameTest {
protected:
    /// Opens many gifts, each of which must pay exactly one reward in full, and returns the kinds that were paid.
    std::set<std::string> OpenGifts() {
        play("stage PlayerLevel 400\nrelaunch\nopen 45\nwait 1");
        MainLayer& player = zoo();
        std::set<std::string> kinds;
        for (int gift = 0; gift < 40; ++gift) {
            // The expected cash is worked out before the tap, from the production rate of that
            // moment. The exact comparison later also requires that nothing else adds cash during
            // the wait.
            const BigNumber cashWithGift = player.Cash + player.GetCashProductionPerTime(5 * kSecondsPerHour);
            const int fossilCoins = player.FossilCoins;
            const int mythicalCoins = player.MythicalCoins;
            const int room = player.GetFossilStonePartItemsCountToMax();
            const int pawboxes = player.UnclaimedPawboxCount;
            const int spins = player.SpinAndWinSpinsCount;
            play("taptag 107\nwait 3.1");

            const std::pair<const char*, bool> rewards[] = {
                {"cash", player.Cash == cashWithGift},
                {"fossil coins", player.FossilCoins == fossilCoins + 20},
                {"mythical coins", player.MythicalCoins == mythicalCoins + 20},
                {"stone parts", player.GetFossilStonePartItemsCountToMax() == room - 10},
                {"pawboxes", player.UnclaimedPawboxCount == pawboxes + 5},
                {"spin", player.SpinAndWinSpinsCount == spins + 1},
            };
            EXPECT_EQ(std::ranges::count_if(rewards, [](const auto& reward) { return reward.second; }), 1);
            for (const auto& [kind, paid] : rewards) {
                if (paid) kinds.insert(kind);
            }
        }
        return kinds;
    }
};

TEST_F(PlayerLevelTest, AnEarlyZooGetsNoGiftForAGameItCannotPlay) {
    // Both stacks are emptied so that a lack of room cannot be the reason why no stone parts turn
    // up.
    play("include fixtures/after-tutorial.txt\nstage FossilStonePartItemsOnStack0 0\n"
         "stage FossilStonePartItemsOnStack1 0");
    EXPECT_EQ(OpenGifts(), (std::set<std::string>{"cash", "pawboxes", "spin"}));
}

TEST_F(PlayerLevelTest, ALateZooGetsEveryGiftButStonePartsOnlyWhileAllTenFit) {
    play("include fixtures/late-zoo.txt\nstage FossilStonePartItemsOnStack0 0\n"
         "stage FossilStonePartItemsOnStack1 0\nstage FossilStonePartItemsOnStack2 0");
    EXPECT_EQ(OpenGifts().size(), 6u);
    // With five places left a gift of ten no longer fits. A partial payment would match no entry
    // in OpenGifts and fail its count of one.
    EXPECT_EQ(zoo().GetFossilStonePartItemsCountToMax(), 5);
}

} // namespace
} // namespace verdantia
