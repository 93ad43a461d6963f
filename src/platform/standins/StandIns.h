/// Puts the desktop's stand-ins in the place of the phone's services.
#pragma once

#include "platform/Settings.h"

namespace verdantia::platform {

struct StandInOptions {
    /// False keeps links and e-mails from reaching the desktop; the game still leaves and comes back.
    bool openLinks = true;
    /// Derives new user ids from the clock, so that a scripted run always gives the same game.
    bool repeatableIds = false;
};

/// Call once, when the engine exists and before the game is launched. The stand-ins keep their files in the engine's
/// data folder. Without `settings.serverUrl` the built-in score host answers, under a secret made for this run.
void installStandIns(Settings settings, const StandInOptions& options = {});

} // namespace verdantia::platform
