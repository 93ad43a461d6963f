/*
 * Decides whether a link may be opened, and composes mailto links. open gets the host or mail
 * domain from destinationOf, passes the link to the launcher only if that names a real
 * destination, and then logs the result and calls visitOutside in either case.
 */
#include "platform/standins/DesktopLinks.h"

#include "engine/base/Log.h"
#include "platform/FormText.h"
#include "platform/standins/OutsideVisit.h"

#include <SDL_misc.h>

namespace verdantia::platform {

namespace {

/// The host or mail domain of a link of a kind that may be opened; empty for any other.
std::string destinationOf(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return hostOf(url);
    // Cut at "?" so that an "@" in the subject or body is not taken for the one in the address.
    const std::string_view recipient = url.substr(0, url.find('?'));
    if (!url.starts_with("mailto:") || !contains(recipient, "@")) return {};
    return std::string(recipient.substr(recipient.rfind('@') + 1));
}

} // namespace

bool DesktopLinks::launchOnDesktop(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool DesktopLinks::open(const std::string& url) {
    const std::string destination = destinationOf(url);
    // The order matters: the launcher is the last operand, so it runs only after it is known to be
    // set and the destination has passed both tests.
    const bool opened = launcher && !destination.empty() && !isPlaceholderHost(destination) && launcher(url);
    logLine("links: {} {}", opened ? "opened" : "did not open", url);
    visitOutside();
    return opened;
}

std::string mailtoLink(const std::string& subject, const std::string& body, const std::string& address) {
    std::string recipient;
    for (std::string_view part : split(address, '@')) recipient += (recipient.empty() ? "" : "@") + percentEncode(part);
    return fmt::format("mailto:{}?subject={}&body={}", recipient, percentEncode(subject), percentEncode(body));
}

} // namespace verdantia::platform
