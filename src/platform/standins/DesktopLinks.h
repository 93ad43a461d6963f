/// Hands web and mail links to the desktop's browser and mail program.
#pragma once

#include "platform/LinkOpener.h"

#include <functional>

namespace verdantia::platform {

/// Opens http, https and mailto links that lead somewhere, and no others. Opened or not, the game leaves and comes
/// back.
class DesktopLinks final : public LinkOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    /// Asks the desktop to open the link; no shell is involved.
    static bool launchOnDesktop(const std::string& url);

    /// With an empty launcher nothing opens.
    explicit DesktopLinks(Launcher launcher) : launcher(std::move(launcher)) {}

    bool open(const std::string& url) override;

private:
    Launcher launcher;
};

std::string mailtoLink(const std::string& subject, const std::string& body, const std::string& address);

} // namespace verdantia::platform
