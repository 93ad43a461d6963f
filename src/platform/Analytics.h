/// The analytics module: named events with text parameters.
#pragma once

#include <map>
#include <string>

namespace verdantia::platform {

inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";

inline constexpr const char* kParamItemName = "item_name";
inline constexpr const char* kParamValue = "value";
inline constexpr const char* kParamVirtualCurrencyName = "virtual_currency_name";

using EventParameters = std::map<std::string, std::string>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init() {}
    virtual void logEvent(const std::string& /*name*/, const EventParameters&) {}
};

/// Logs an event with the installed module.
void logEvent(const std::string& name, const EventParameters& parameters = {});

} // namespace verdantia::platform
