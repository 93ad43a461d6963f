#pragma once

#include "framework/ui/ScrollableContentItem.h"
#include "game/zoo/ShownValue.h"

namespace verdantia {

/// A button of the side strip: a feature's picture, with a badge while something waits there or the time until it will.
class SideHUDContentItem : public ScrollableContentItem {
public:
    /// `id` is the tag of one of the four side features.
    explicit SideHUDContentItem(ButtonTag id) { setTag(id); }

    void init() override;
    void update(float dt) override;
    float GetItemSize() const override { return IconSprite->contentSize().height; }

    void CreateNotifyIcon();
    void ReleaseNotifyIcon();
    void CreateInfoLabel();
    void ReleaseInfoLabel();

private:
    void StartNotifyWobble();
    void SetNotified(bool notified);
    /// The badge once the turn is ready, until then the countdown to it.
    void ShowFreeTurn(bool ready, double secondsLeft);

    Sprite* IconSprite = nullptr;
    Sprite* NotifyIcon = nullptr;
    /// Keeps the badges of the strip from wobbling in step.
    float NotifyIconDelay = 0;
    Sprite* InfoLabelBack = nullptr;
    Label* InfoLabel = nullptr;
    ShownValue<double> shownSeconds;
};

} // namespace verdantia
