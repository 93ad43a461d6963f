/// Answers the framework's window bases on behalf of the zoo screen.
#pragma once

#include "framework/ui/OverlayHost.h"

namespace verdantia {

// An adapter without state of its own. It looks the zoo screen up on each call instead of keeping
// a pointer, so GameManager can hold it as a member from construction on. The methods that reach
// for the zoo use it unconditionally, so they may be called only once GameManager::Init has
// created it.
class ZooOverlayHost final : public OverlayHost {
public:
    void ShowOverlayMenu(ScreenId id, ScreenId returnId, int returnTab) override;
    void SetupGameLink(PromotedGame game) override;
    void IgnoreNextTouch() override;
    bool AllowListSwipe() const override;

    int GetCount(CounterKind kind) const override;
    std::string FormatShortCount(int count) const override;
    int GetAnimalPlotsUnlocked() const override;

    void AddScore(int points) override;
    void AddGems(int count) override;
    void AddMythicalCoins(int count) override;
    void SpawnItemCollect(Node* parent, Vec2 position, std::string_view text, std::string_view icon) override;
    void VideoAdWatchedNow(std::string_view itemName) override;

    int GetBragRewardCount(BragReward reward) const override;
    void OnRewardStatsBragNow() override;
    std::string GetAppLinkToShare() const override;
    void OnShareBegin() override;
};

} // namespace verdantia
