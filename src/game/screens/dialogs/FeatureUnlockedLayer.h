#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/zoo/Feature.h"

namespace verdantia {

/// Presents a feature that the player has just unlocked, or says which plot it is still waiting for.
class FeatureUnlockedLayer : public MessageWindowLayer {
public:
    void OnShow() override;
    void MenuCallback(Node* sender) override;

    /// Call before opening the window.
    void SetupForFeature(Feature presented) { feature = presented; }
    /// Opens the collection, on the tab of the animals that the feature brings if it brings any.
    void ShowAnimalCollection();

private:
    void CreateMenuItems(MenuItems& items) override;
    void Discover();

    Feature feature = Feature::Wars;
    MyMenuItem* discoverButton = nullptr;
};

} // namespace verdantia
