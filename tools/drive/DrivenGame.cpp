/*
 * Drives the game in this process, without a display. Launch builds it, applies what was staged
 * and runs frames until the zoo is reached; the pointer calls pass on their input and then run a
 * frame. Time moves only in RunFrameAt, Away and Relaunch. The clock, the temporary folder and the
 * list of missing assets live outside `game`, so they outlast Kill. Frames, input and Away need a
 * running game.
 */
#include "drive/DrivenGame.h"

#include "desktop/Settings.h"
#include "engine/base/StartupError.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace verdantia {
namespace {

constexpr int kMostLoadingFrames = 10;
/// Of a letter that no database begins with.
constexpr std::size_t kDamagedSaveBytes = 200;

long FramesIn(double seconds) {
    // Rounds to the nearest frame: with sixtieths, 0.02 s is 1.2 frames and becomes 1, while 0.001
    // s becomes none.
    return std::lround(seconds / kFrameSeconds);
}

/// The game saves floats, which print as 0.7 only at their own precision.
std::string RealText(double value) {
    // The range is tested first because converting a double that is too large for a float is
    // undefined. A saved 0.7f is 0.699999988 as a double and prints as 0.7 here.
    const bool isFloat = std::abs(value) <= std::numeric_limits<float>::max() && static_cast<float>(value) == value;
    return isFloat ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
}

void WriteDamagedSave(const std::string& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    const std::string path = (std::filesystem::path(dataFolder) / "defaults.db").string();
    if (!writeFile(path, std::string(kDamagedSaveBytes, 'x'))) throw StartupError("cannot write " + path);
}

} // namespace

void DrivenGame::Launch() {
    // Only the first launch sets the clock; later ones go on from where it stands.
    if (!clock) clock.emplace(options.clock);
    EngineOptions engine = options.engine;
    engine.headless = true;
    // The engine keeps a pointer into this object. `game` is declared last in the class, so it is
    // destroyed before the clock.
    engine.clock = &*clock;
    if (engine.dataFolder.empty()) {
        // Kept over later launches, so that a relaunched game finds its earlier save.
        if (!temporaryFolder) temporaryFolder.emplace();
        engine.dataFolder = temporaryFolder->path();
    }
    // The exchange clears the flag, so the damage is done once. It comes before the game is built,
    // whereas the staged values below need the engine to exist.
    if (std::exchange(saveDamaged, false)) WriteDamagedSave(engine.dataFolder);

    game.emplace(engine, loadSettings({.environment = true, .overrides = options.settings}),
                 platform::StandInOptions{.openLinks = false, .repeatableIds = true});
    for (auto& [key, value] : std::exchange(staged, {})) game->engine.savedValues().set(key, std::move(value));
    if (beforeLaunch) beforeLaunch();

    game->Launch();
    // These frames run at the current time, so loading takes no time on the clock.
    for (int frames = 0; !DesktopGame::HasReachedZoo(); ++frames) {
        if (frames == kMostLoadingFrames) throw StartupError("the game did not get past its loading screen");
        RunFrameAt(clock->now());
    }
    RunFrameAt(clock->now());
}

void DrivenGame::Quit() {
    // Going to the background is what sets quitting apart from Kill, which skips it.
    if (game) game->engine.enterBackground();
    Kill();
}

void DrivenGame::Kill() {
    // Called for its side effect: it copies the list out of the game before the game is gone.
    MissingAssets();
    game.reset();
}

void DrivenGame::Relaunch(double secondsLater) {
    Quit();
    if (clock) clock->advance(secondsLater);
    Launch();
}

void DrivenGame::Stage(std::string key, SavedValues::Value value) {
    staged.emplace_back(std::move(key), std::move(value));
}

void DrivenGame::RunFrameAt(double time) {
    // Waits for network transfers in real time, so that what a frame sees does not depend on how
    // fast they were.
    game->engine.http().awaitTransfers();
    clock->advance(time - clock->now());
    game->engine.runFrame(Engine::Draw::No);
}

void DrivenGame::Frame() {
    RunFrameAt(clock->now() + kFrameSeconds);
}

void DrivenGame::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool DrivenGame::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Counted from the start, since adding up sixtieths to a date would drift.
    const double start = clock->now();
    // The condition is tested before the first frame and after each one. For 0.05 s that is three
    // frames and up to four tests; if it holds at once, no frame runs.
    for (long frame = 1; !condition(); ++frame) {
        if (frame > FramesIn(seconds)) return false;
        RunFrameAt(start + static_cast<double>(frame) * kFrameSeconds);
    }
    return true;
}

void DrivenGame::Away(double seconds) {
    game->engine.enterBackground();
    clock->advance(seconds);
    game->engine.enterForeground();
}

void DrivenGame::Press(Vec2 point) {
    game->engine.input().press(point);
    Frame();
}

void DrivenGame::Move(Vec2 point) {
    game->engine.input().move(point);
    Frame();
}

void DrivenGame::Release() {
    game->engine.input().release();
    Frame();
}

void DrivenGame::Tap(Vec2 point) {
    Press(point);
    Release();
}

void DrivenGame::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that the pointer reaches `to` and the division below is never by zero.
    // Half a second takes 30 moves, plus a frame each for press and release.
    const long steps = std::max(FramesIn(seconds), 1L);
    Press(from);
    for (long step = 1; step <= steps; ++step)
        Move(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

std::string DrivenGame::SavedText(std::string_view key) const {
    const SavedValues::Value& value = Engine::get().savedValues().get(key);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return RealText(*real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

const std::set<std::string>& DrivenGame::MissingAssets() {
    // Adds to what earlier launches missed; the set drops duplicates.
    if (game) missingAssets.insert(game->engine.files().missing().begin(), game->engine.files().missing().end());
    return missingAssets;
}

} // namespace verdantia
