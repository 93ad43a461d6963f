/// Hires specialists for gems, in order within each of four kinds, and shows the bonus that each kind has reached.
#pragma once

#include "framework/ui/SharedMenuLayer.h"
#include "game/rules/Ids.h"

#include <array>

namespace verdantia {

class ZooSpecialistItem;

class ZooSpecialistsLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;
    /// The tabs are in the order of `Specialist`.
    void SelectTab(int tab) override;

    /// Builds a kind's cards; without `force`, only when there are none.
    void UpdateContentContainerTab(Specialist kind, bool force);
    void UpdateZooSpecialistsEffectInfo(bool animate);

private:
    struct Tab {
        Sprite* sprite = nullptr;
        MenuContentContainer* cards = nullptr;
    };

    void CreateTab(int tab);
    void CreateEffectBox();
    void Hire(ZooSpecialistItem& card);

    std::array<Tab, kSpecialistKindCount> tabs{};
    Sprite* effectBox = nullptr;
    Sprite* valueBox = nullptr;
    Label* valueLabel = nullptr;
    Label* effectLabel = nullptr;
};

} // namespace verdantia
