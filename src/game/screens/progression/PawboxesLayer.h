#pragma once

#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {

class PawboxItem;

/// The pawbox shop: opens the pawboxes that the player holds, and sells more for gems or cash.
class PawboxesLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;

    /// Without `force`, a list that has cards stays as it is.
    void UpdateContentContainer(bool force);

private:
    void CreateCollectionLink();
    void Buy(const PawboxItem& card);
    void SpawnItemCollect(const PawboxItem& card, int count);

    MenuContentContainer* list = nullptr;
};

} // namespace verdantia
