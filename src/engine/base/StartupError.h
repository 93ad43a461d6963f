#pragma once

#include <stdexcept>

namespace verdantia {

/// Why the game cannot start, as one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace verdantia
