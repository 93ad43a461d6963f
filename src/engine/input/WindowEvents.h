#pragma once

namespace verdantia {

class Engine;

/// Passes on all that the window has to report. With `waitMilliseconds` it sleeps that long for a first event.
void pumpWindowEvents(Engine& engine, int waitMilliseconds);

} // namespace verdantia
