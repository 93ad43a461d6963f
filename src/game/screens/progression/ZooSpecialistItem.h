/// The card of one specialist: locked, the next to hire, or hired.
#pragma once

#include "framework/ui/MenuContentItem.h"
#include "game/rules/Ids.h"

namespace verdantia {

class ZooSpecialistItem : public MenuContentItem {
public:
    ZooSpecialistItem(Specialist kind, int index) : kind(kind), index(index) {}

    void init() override;
    void update(float dt) override;
    float GetItemSize() const override { return card->contentSize().width; }
    void HideBragMenuItem() override;
    ShareReason GetBragReason() const override { return ShareReason::Specialist; }

    void OnBuy();
    /// The specialist before this one was hired.
    void OnUnlock() { SetLocked(false); }
    std::string_view GetSpecialistName() const;

    const Specialist kind;
    const int index;

private:
    void SetLocked(bool locked);
    void CreateDoneIcon();

    Sprite* card = nullptr;
    Sprite* portrait = nullptr;
    Label* nameLabel = nullptr;
    Sprite* doneIcon = nullptr;
    /// The brag button comes once the done icon is at rest.
    bool bragPending = false;
};

} // namespace verdantia
