#include "platform/standins/DesktopUtilities.h"

#include "engine/Engine.h"
#include "platform/BridgeMethods.h"
#include "platform/Platform.h"
#include "platform/standins/DateText.h"
#include "platform/standins/DesktopLinks.h"

#include <fmt/core.h>
#include <openssl/rand.h>
#include <uuid/uuid.h>

#include <stdexcept>

namespace verdantia::platform {

namespace {

using namespace utilities;

constexpr const char* kVersion = "1.0.0";
/// Keep at least two characters: a shorter saved build reads as none, and the rating question would never end.
constexpr const char* kBuild = "100";

std::string uuidNamedBy(std::string_view name) {
    uuid_t id;
    uuid_generate_sha1(id, *uuid_get_template("oid"), name.data(), name.size());
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_lower(id, text.data());
    return text.data();
}

/// Both dates are taken in UTC, so that every day has 24 hours.
double secondsBetween(Text from, Text to) {
    const std::optional<double> start = parseDate(from, "UTC");
    const std::optional<double> end = parseDate(to, "UTC");
    return start && end ? *end - *start : 0;
}

} // namespace

std::string randomUuid() {
    // libuuid's own random form reseeds and draws from the C library's generator, which is the game's.
    std::array<unsigned char, 32> noise{};
    if (RAND_bytes(noise.data(), noise.size()) != 1) throw std::runtime_error("The system has no random numbers");
    return uuidNamedBy({reinterpret_cast<const char*>(noise.data()), noise.size()});
}

void defineDesktopUtilities(Bridge& bridge, bool repeatableIds) {
    bridge.define(kIsTablet, [] { return false; });
    bridge.define(kGetAppVersionString, [] { return kVersion; });
    bridge.define(kGetAppBuildString, [] { return kBuild; });
    bridge.define(kGetAppPackageName, [] { return Platform::get().settings.packageName; });
    bridge.define(kGenerateUUID, [repeatableIds, count = 0]() mutable {
        return repeatableIds ? uuidNamedBy(fmt::format("{}/{}", Engine::get().now(), count++)) : randomUuid();
    });
    bridge.define(kQuitApp, [] { Engine::get().quit(); });
    bridge.define(kSendEmail, [](Text subject, Text body, Text address) {
        Platform::get().links->open(mailtoLink(subject, body, address));
    });
    bridge.define(kGetTimeIntervalFromDateInLocalTime,
                  [](Text date, Text timeZone) { return parseDate(date, timeZone).value_or(0); });
    bridge.define(kGetTimeIntervalBetweenDates, secondsBetween);
    bridge.define(kTimeToDate, formatLocalDate);
}

} // namespace verdantia::platform
