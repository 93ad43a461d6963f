#include "desktop/DesktopGame.h"

#include "engine/base/Log.h"
#include "engine/base/StartupError.h"
#include "game/app/GameApplication.h"
#include "game/app/GameManager.h"

#include <charconv>

namespace verdantia {
namespace {

constexpr int kSmallestWindowSide = 64;
constexpr int kLargestWindowSide = 8192;

EngineOptions Titled(EngineOptions options) {
    options.title = "Verdantia";
    return options;
}

// The whole text has to be a number within the limits: "800" passes, while "800px", "+800" and
// "63" do not. The side may already be overwritten when this returns false.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kSmallestWindowSide &&
           side <= kLargestWindowSide;
}

} // namespace

DesktopGame::DesktopGame(EngineOptions engineOptions, platform::Settings settings,
                         const platform::StandInOptions& standIns)
    : engine(Titled(std::move(engineOptions))) {
    platform::installStandIns(std::move(settings), standIns);
}

void DesktopGame::Launch() {
    engine.launch(std::make_unique<GameApplication>());
}

bool DesktopGame::HasReachedZoo() {
    return sharedGameManager().IsSceneRunning(SceneId::Menu);
}

void SetWindowSize(EngineOptions& options, std::string_view size) {
    // Splits at the first cross, so "1280x800" gives 1280 and 800, and "1280x800x2" fails on its
    // second part. The width may already be stored when the height makes this throw.
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos || !ParseSide(size.substr(0, cross), options.windowWidth) ||
        !ParseSide(size.substr(cross + 1), options.windowHeight))
        throw StartupError(fmt::format("--size must be WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                       kSmallestWindowSide, kLargestWindowSide, size));
}

} // namespace verdantia
