/// Opens an address outside the game.
#pragma once

#include <string>

namespace verdantia::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// True when something was opened.
    virtual bool open(const std::string& /*url*/) { return false; }
};

} // namespace verdantia::platform
