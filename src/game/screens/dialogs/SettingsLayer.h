#pragma once

#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

/// The sound switches, and the ways to the statistics, the cloud, the maker's pages and a new game.
class SettingsLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void HandleTouch(ButtonTag kind, ScrollableContentItem* row) override;

    /// Without `force`, a list that holds items is left as it is.
    void UpdateContentContainer(bool force);

private:
    MenuContentContainer* list = nullptr;
};

} // namespace verdantia
