#include "platform/standins/OutsideVisit.h"

#include "engine/Engine.h"

namespace verdantia::platform {

void visitOutside(std::function<void()> whileAway) {
    // One task for both: nothing that is posted gets delivered in the background.
    Engine::get().post([whileAway = std::move(whileAway)] {
        Engine::get().enterBackground();
        if (whileAway) whileAway();
        Engine::get().enterForeground();
    });
}

} // namespace verdantia::platform
