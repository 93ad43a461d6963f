/// The analytics service's standard event names and parameter keys.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace verdantia {

namespace analytics {
inline constexpr char kAppOpen[] = "app_open";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";

inline constexpr char kItemName[] = "item_name";
inline constexpr char kValue[] = "value";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
} // namespace analytics

void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters = {});

/// Logs an event whose only parameter is the standard item name.
void LogItemEvent(std::string_view name, std::string_view itemName);

} // namespace verdantia
