/// Stands in for the rewarded videos, as the one network that both the default and the Amazon store list.
#pragma once

#include "platform/AdNetworks.h"

namespace verdantia::platform {

/// Always has a video ready, shows a `VideoCard` for it, and reports in that network's order: displayed, the reward
/// unless it was skipped, closed, dismissed.
class StandInVideos final : public Chartboost {
public:
    void load(std::string_view name) override;
    bool isAvailable(std::string_view name) const override { return name == kVideoAd; }
    void show(std::string_view name) override;

private:
    void finish(bool watched);

    bool showing = false;
};

} // namespace verdantia::platform
