/// The real game without a display, on a clock that only moves when told to. It outlasts quitting and launching again.
#pragma once

#include "desktop/DesktopGame.h"
#include "engine/base/Clock.h"
#include "engine/io/SavedValues.h"
#include "engine/io/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <set>

namespace verdantia {

struct DriveOptions {
    /// Only the data folder and the size count. No data folder means a fresh temporary one.
    EngineOptions engine;
    /// 2027-01-15 08:00:00 UTC.
    double clock = 1'800'000'000;
    /// KEY=VALUE each.
    std::vector<std::string> settings;
};

class DrivenGame {
public:
    explicit DrivenGame(DriveOptions options = {}) : options(std::move(options)) {}

    /// Launches up to the zoo's first frame, with the clock standing still. Throws when the game cannot start.
    void Launch();
    bool IsRunning() const { return game.has_value(); }
    /// Quits as closing the window does, which saves.
    void Quit();
    /// Ends the game without a word to it: only what was saved before survives.
    void Kill();
    void Relaunch(double secondsLater = 0);
    /// A saved value to write just before the next launch.
    void Stage(std::string key, SavedValues::Value value);
    /// Just before the next launch, the saved game's file is overwritten with bytes that no database can read.
    void DamageSave() { saveDamaged = true; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Background, a move of the clock in either direction, foreground.
    void Away(double seconds);

    // The pointer. Each step takes one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    /// The saved value as text; empty when there is none.
    std::string SavedText(std::string_view key) const;
    /// The assets asked for in vain, over all launches.
    const std::set<std::string>& MissingAssets();

    /// Read at each launch; the clock only at the first.
    DriveOptions options;
    /// Runs at each launch once the stand-ins are in place, so that a test can replace some.
    std::function<void()> beforeLaunch;

private:
    void RunFrameAt(double time);

    std::optional<TemporaryFolder> temporaryFolder;
    std::optional<ManualClock> clock;
    std::vector<std::pair<std::string, SavedValues::Value>> staged;
    bool saveDamaged = false;
    std::set<std::string> missingAssets;
    std::optional<DesktopGame> game;
};

} // namespace verdantia
