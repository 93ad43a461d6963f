/*
 * Forwards events to the platform's analytics object. Item events go through LogEvent too, so
 * there is a single exit to the platform.
 */
#include "framework/app/Analytics.h"

#include "platform/Platform.h"

namespace verdantia {

void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    platform::Platform::get().analytics->logEvent(std::string(name), parameters);
}

void LogItemEvent(std::string_view name, std::string_view itemName) {
    LogEvent(name, {{analytics::kItemName, std::string(itemName)}});
}

} // namespace verdantia
