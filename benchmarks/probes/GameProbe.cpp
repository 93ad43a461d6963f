// Starts the game as `verdantia` does and ends the moment the zoo's first frame is on the screen.
// Usage: game-probe DATA_FOLDER [minimised]
// With "minimised" it then minimises for a while, and prints the frames drawn and the share of a core used meanwhile.

#include "EndProbe.h"
#include "desktop/DesktopGame.h"
#include "desktop/Settings.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <ctime>
#include <thread>

namespace verdantia {
namespace {

void StayMinimised(Engine& engine) {
    constexpr std::chrono::seconds kSettling{1};
    constexpr std::chrono::seconds kMeasuring{3};
    SDL_PumpEvents();
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimise);

    const long framesBefore = engine.stats().framesDrawn;
    double processorSeconds = 0;
    std::thread watcher([&] {
        std::this_thread::sleep_for(kSettling);
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kMeasuring);
        processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    engine.run();
    watcher.join();
    fmt::print("{} {}\n", engine.stats().framesDrawn - framesBefore, processorSeconds / kMeasuring.count());
}

} // namespace
} // namespace verdantia

int main(int argc, char** argv) {
    using namespace verdantia;
    if (argc < 2) return EXIT_FAILURE;
    DesktopGame game({.dataFolder = argv[1]}, loadSettings({}));
    game.Launch();
    while (!DesktopGame::HasReachedZoo()) game.engine.runFrame(Engine::Draw::Yes);
    glFinish();
    if (argc > 2) StayMinimised(game.engine);
    EndProbe();
}
