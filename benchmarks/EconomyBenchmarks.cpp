// The heavy sums, and the save.

#include "LateZoo.h"
#include "Runs.h"
#include "engine/io/Files.h"
#include "framework/ui/MenuScene.h"
#include "game/app/GameManager.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>

namespace verdantia {
namespace {

constexpr double kSecondsPerYear = 365 * 24 * 3600;
/// The last cell of the selector.
constexpr int kMaxSpawnMod = 3;

template <class Work>
double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void YearAway(benchmark::State& state) {
    LateZoo game;
    for (auto _ : state) {
        // The welcome of the last return is closed, and going to the background saves. What counts is the coming back,
        // up to the end of its first frame, in which the welcome shows.
        MainLayer::GetMenuScene().HideOverlayMenu(false);
        game.Frame();
        Engine::get().enterBackground();
        state.SetIterationTime(Timed([&] {
            game.Away(kSecondsPerYear);
            game.Frame();
        }));
    }
}

void MaxPreview(benchmark::State& state) {
    LateZoo game;
    MainLayer& zoo = *GetMainLayer();
    zoo.SpawnModIndex = kMaxSpawnMod;
    zoo.SetGameMode(Mode::Spawning);
    for (auto _ : state)
        for (const auto& plot : zoo.AnimalPlots) plot->UpdateSpawnPriceInfo();
}

std::map<std::string, SavedValues::Value> Snapshot(const SavedValues& values) {
    std::map<std::string, SavedValues::Value> snapshot;
    for (const std::string& key : values.keys()) snapshot[key] = values.get(key);
    return snapshot;
}

/// One durable transaction on a plain table, with nothing of ours around it.
class BareDatabase {
public:
    explicit BareDatabase(const std::string& path) {
        sqlite3_open(path.c_str(), &connection);
        Run("CREATE TABLE defaults(key TEXT PRIMARY KEY, value)");
        sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO defaults VALUES(?, random())", -1, &replace, nullptr);
    }

    ~BareDatabase() {
        sqlite3_finalize(replace);
        sqlite3_close(connection);
    }

    void Commit(int rows) {
        Run("BEGIN");
        for (int row = 0; row < rows; ++row) {
            sqlite3_bind_int(replace, 1, row);
            sqlite3_step(replace);
            sqlite3_reset(replace);
        }
        Run("COMMIT");
    }

private:
    void Run(const char* sql) { sqlite3_exec(connection, sql, nullptr, nullptr, nullptr); }

    sqlite3* connection = nullptr;
    sqlite3_stmt* replace = nullptr;
};

/// Each save is followed by its floor, so that both meet the disk in the same mood.
void Autosave(benchmark::State& state) {
    LateZoo game;
    SavedValues& values = Engine::get().savedValues();
    BareDatabase bare(Engine::get().files().writablePath() + "bare.db");
    const auto save = [&] {
        GetMainLayer()->Autosave();
        values.flush();
    };
    save();

    double rowsInAll = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        game.Wait(50);
        auto before = Snapshot(values);
        state.SetIterationTime(Timed(save));
        int rows = 0;
        for (const auto& [key, value] : Snapshot(values)) rows += before[key] != value;
        bareSeconds += Timed([&] { bare.Commit(rows); });
        rowsInAll += rows;
    }
    state.counters["rows"] = {rowsInAll, benchmark::Counter::kAvgIterations};
    state.counters["bare_seconds"] = {bareSeconds, benchmark::Counter::kAvgIterations};
}

} // namespace

void RegisterEconomyBenchmarks(const Runs& runs) {
    benchmark::RegisterBenchmark("YearAway", YearAway)->UseManualTime()->Iterations(runs(20));
    auto* preview = benchmark::RegisterBenchmark("MaxPreview", MaxPreview);
    if (runs.smoke) preview->Iterations(1);
    benchmark::RegisterBenchmark("Autosave", Autosave)->UseManualTime()->Iterations(runs(40));
}

} // namespace verdantia
