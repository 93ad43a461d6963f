// Starts the game as `verdantia` does and ends the moment the zoo's first frame is on the screen.
// Usage: game-probe DATA_FOLDER [minimised SECONDS]
// With "minimised" it then minimises, settles for a third of SECONDS, and prints the frames drawn and the share of a
// core used in the SECONDS after.

#include "EndProbe.h"
#include "desktop/DesktopGame.h"
#include "desktop/Settings.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <ctime>
#include <string>
#include <string_view>
#include <thread>

namespace verdantia {
namespace {

void StayMinimised(Engine& engine, double seconds) {
    const std::chrono::duration<double> measuring(seconds);
    SDL_PumpEvents();
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimise);

    const long framesBefore = engine.stats().framesDrawn;
    double processorSeconds = 0;
    std::thread watcher([&] {
        std::this_thread::sleep_for(measuring / 3);
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(measuring);
        processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    engine.run();
    watcher.join();
    PrintFigure("frames", static_cast<double>(engine.stats().framesDrawn - framesBefore));
    PrintFigure("core_share", processorSeconds / seconds);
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
    PrintFirstFrameTime();
    if (argc > 3 && std::string_view(argv[2]) == "minimised") StayMinimised(game.engine, std::stod(argv[3]));
    EndProbe();
}
