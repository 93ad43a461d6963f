/// Saves that meet a killed process or a full disk.
///
/// The kill test kills 20 savers by default. For the long form, give the count and the seed of the moments:
///
///     VERDANTIA_SAVE_KILLS=1000 VERDANTIA_SEED=7 build/game-tests --gtest_filter='SaveFaults.*Killed*'
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace verdantia {
namespace {

int FromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

/// The name grows and shrinks from save to save, so that a save moves pages about.
std::string NameFor(int number) {
    return fmt::format("{}:{}", number, std::string(number * 997 % 6000, 'k'));
}

/// Every save of the saver stamps these with one number.
void Stamp(MainLayer& zoo, int number) {
    zoo.Gems = zoo.FossilCoins = zoo.MythicalCoins = zoo.SpinAndWinSpinsCount = number;
    zoo.playerName = NameFor(number);
}

/// The number of a whole save, 0 for one never stamped, or -1 when its stamps disagree.
int StampOf(const SavedValues& save) {
    const int number = save.getInt("Gems");
    const bool whole = save.getInt("FossilCoins") == number && save.getInt("MythicalCoins") == number &&
                       save.getInt("SpinAndWinSpinsCount") == number &&
                       save.getString("PlayerName") == (number == 0 ? "" : NameFor(number));
    return whole ? number : -1;
}

/// Plays on the folder and saves as fast as it can, writing the number of each save that landed to `report`.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int report) {
    setLogSink([](std::string_view) {});
    DrivenGame game({.engine = {.dataFolder = folder}});
    game.Launch();
    MainLayer& zoo = *GetMainLayer();
    for (int number = zoo.Gems + 1;; ++number) {
        Stamp(zoo, number);
        if (sharedGameManager().SaveState(false) && write(report, &number, sizeof number) != sizeof number) break;
        if (number % 3 == 0) game.Tap({static_cast<float>(number * 131 % 2048), static_cast<float>(number % 1152)});
    }
    _exit(1);
}

/// The last number that the saver reported, waiting up to twenty seconds for the first.
int LastReport(int report, bool waitForOne) {
    int last = -1;
    int number = 0;
    pollfd ready{.fd = report, .events = POLLIN};
    while (poll(&ready, 1, waitForOne && last < 0 ? 20'000 : 0) > 0 && read(report, &number, sizeof number) > 0)
        last = number;
    return last;
}

TEST(SaveFaults, AGameKilledWhileSavingComesBackWithTheLastSaveThatLandedOrTheOneUnderWay) {
    const int kills = FromEnvironment("VERDANTIA_SAVE_KILLS", 20);
    std::mt19937 random(FromEnvironment("VERDANTIA_SEED", 1));
    std::uniform_int_distribution<int> microseconds(0, 100'000);
    TemporaryFolder folder;

    int landed = 0;
    int midCommit = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(folder.path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Every other kill may come while the game is still launching, the first while it makes its file.
        const bool launching = round % 2 == 0;
        const int first = launching ? -1 : LastReport(pipeEnds[0], true);
        ASSERT_TRUE(launching || first > 0) << "the saver never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        const int last = std::max(first, LastReport(pipeEnds[0], false));
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";
        // Killed after a save had landed but before saying so, it may be one ahead.
        const int landedLast = last < 0 ? landed : last;

        // A journal left behind shows that the kill came inside a commit.
        midCommit += !readFile(folder.path() + "defaults.db-journal").value_or("").empty();
        const SavedValues save(folder.path() + "defaults.db");
        EXPECT_EQ(save.movedAsideTo(), "");
        const int stamp = StampOf(save);
        EXPECT_TRUE(stamp == landedLast || stamp == landedLast + 1)
            << "saved " << stamp << ", last known to have landed " << landedLast;
        landed = stamp;
    }

    setLogSink([](std::string_view) {});
    DrivenGame game({.engine = {.dataFolder = folder.path()}});
    game.Launch();
    EXPECT_EQ(GetMainLayer()->Gems, landed);
    game.Kill();
    setLogSink({});
    RecordProperty("kills", kills);
    RecordProperty("killed inside a commit", midCommit);
}

/// Makes every write past the first bytes of any file fail, as on a full disk, until it goes.
class FullDisk {
public:
    FullDisk() {
        // Else the first write past the limit ends the process.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit before{};
};

class DiskFull : public GameTest {
protected:
    void PlayOnAFullDisk(bool fromTheStart) {
        game.options.engine.dataFolder = data.path();
        const std::string save = data.path() + "defaults.db";
        if (!fromTheStart) play("include fixtures/late-zoo.txt\nrelaunch\nwait 1\nsave");
        std::optional<FullDisk> full(std::in_place);
        if (fromTheStart) play("wait 1");

        zoo().Gems = 321;
        const double played = zoo().OnlineTime;
        EXPECT_FALSE(manager().SaveState(false));
        play("wait 5\ntap 1024 600\naway 600\nwait 3\nopen 18\nwait 1\nkey escape\nwait 2");
        EXPECT_GT(zoo().OnlineTime, played + 10);
        const auto complaints = std::ranges::count_if(
            log, [&](const std::string& line) { return line.find("Could not save to " + save) != line.npos; });
        EXPECT_EQ(complaints, 1);

        full.reset();
        play("wait 1.5");
        EXPECT_TRUE(logged("Saved to " + save + " again"));
        play("crash\nexpect Gems 321");
    }

    TemporaryFolder data;
};

TEST_F(DiskFull, TheGamePlaysOnSaysSoOnceAndSavesWhenThereIsRoomAgain) {
    PlayOnAFullDisk(false);
}

TEST_F(DiskFull, AGameBegunOnAFullDiskIsKeptOnceThereIsRoom) {
    PlayOnAFullDisk(true);
}

} // namespace
} // namespace verdantia
