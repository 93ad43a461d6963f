#pragma once

#include "framework/ui/SharedMenuLayer.h"
#include "game/rules/Ids.h"

#include <array>

namespace verdantia {

class AnimalCollectionItem;

/// All the animals' cards, on one tab for each kind. Coins buy the pieces of the extinct and mythical ones here.
class AnimalCollectionLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void OnHide() override;
    /// A tab's number is that of its `AnimalKind`.
    void SelectTab(int tab) override;
    void MenuCallback(Node* sender) override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;
    void OnLockedScreenTouch() override;
    void OnCloseTouch() override;

    /// Without `force`, a list that has rows stays as it is.
    void UpdateContentContainerTab(AnimalKind kind, bool force);
    void CreateHand(Vec2 point);

private:
    static constexpr int kTabCount = 3;

    void ShowTab(int tab);
    void BuyPiece(AnimalCollectionItem& row);
    /// Goes from a locked tab back to the wild animals, if those are open.
    bool LeaveLockedTab();

    std::array<Sprite*, kTabCount> tabs{};
    Sprite* hand = nullptr;
};

} // namespace verdantia
