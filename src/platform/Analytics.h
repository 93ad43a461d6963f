/// The analytics module: named events with text parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace verdantia::platform {

class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void init() {}
    virtual void logEvent(std::string_view /*name*/, const Parameters&) {}
};

} // namespace verdantia::platform
