/// The push-notification module, which only reports.
#pragma once

#include "platform/Module.h"

#include <string>

namespace verdantia::platform {

class PushListener {
public:
    virtual ~PushListener() = default;

    virtual void onTagSent(bool /*success*/, const std::string& /*key*/) {}
    virtual void onTagsReceived(const std::string& /*tags*/) {}
    virtual void onIdsAvailable(const std::string& /*userId*/, const std::string& /*token*/) {}
    virtual void onNotificationPosted(bool /*success*/, const std::string& /*message*/) {}
    virtual void onNotification(bool /*active*/, const std::string& /*message*/, const std::string& /*extraData*/) {}
    virtual void onNotificationOpened(const std::string& /*message*/) {}
    virtual void onNotificationReceived(const std::string& /*message*/) {}
};

class Push : public Module<PushListener> {};

} // namespace verdantia::platform
