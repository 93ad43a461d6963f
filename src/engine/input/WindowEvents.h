#pragma once

namespace verdantia {

class Engine;

/// Passes on all that the window has to report.
void pumpWindowEvents(Engine& engine);

} // namespace verdantia
