/// Schedules reminders by name. This platform has no local notifications, so nothing is ever delivered.
#pragma once

#include "framework/app/EngineSingleton.h"

#include <string_view>

namespace verdantia {

class LocalPushNotificationManager : public EngineSingleton<LocalPushNotificationManager> {
public:
    bool IsAvailable() const { return false; }
    bool ScheduleNotification(std::string_view /*name*/, std::string_view /*message*/, int /*delaySeconds*/,
                              std::string_view /*userData*/ = {}) {
        return true;
    }
    void CancelNotification(std::string_view /*name*/) {}
    void CancelAllNotifications() {}
    void HandleNotification(std::string_view /*userData*/) {}
};

} // namespace verdantia
