/// All that the window bases need of the game beneath them, so that the framework never names the game.
#pragma once

#include "engine/base/Geometry.h"
#include "framework/app/ScreenId.h"
#include "framework/ui/Brag.h"
#include "framework/ui/PromotedGame.h"

#include <string>
#include <string_view>

namespace verdantia {

class Node;

constexpr int kNoTab = -1;

/// What a window's counter can show.
enum class CounterKind { Gems = 0, FossilCoins = 1, MythicalCoins = 2, Pawboxes = 3 };

/// The game makes one host before it shows a window.
class OverlayHost {
public:
    static inline OverlayHost* Singleton = nullptr;
    static OverlayHost& Instance() { return *Singleton; }

    OverlayHost() { Singleton = this; }
    virtual ~OverlayHost() { Singleton = nullptr; }
    OverlayHost(const OverlayHost&) = delete;
    OverlayHost& operator=(const OverlayHost&) = delete;

    /// Opens a screen; closing it leads back to `returnId` on `returnTab`.
    virtual void ShowOverlayMenu(ScreenId id, ScreenId returnId, int returnTab) = 0;
    virtual void SetupGameLink(PromotedGame game) = 0;
    /// The tap that closes a window goes on to the screen below, which must let it pass.
    virtual void IgnoreNextTouch() = 0;
    /// False while the tutorial points at a row.
    virtual bool AllowListSwipe() const = 0;

    virtual int GetCount(CounterKind kind) const = 0;
    /// The count with three digits and a postfix.
    virtual std::string FormatShortCount(int count) const = 0;
    virtual int GetAnimalPlotsUnlocked() const = 0;

    virtual void AddScore(int points) = 0;
    virtual void AddGems(int count) = 0;
    virtual void AddMythicalCoins(int count) = 0;
    /// Shows a text with an icon that rises from `position` in `parent` and fades.
    virtual void SpawnItemCollect(Node* parent, Vec2 position, std::string_view text, std::string_view icon) = 0;
    virtual void VideoAdWatchedNow(std::string_view itemName) = 0;

    virtual int GetBragRewardCount(BragReward reward) const = 0;
    virtual void OnRewardStatsBragNow() = 0;
    virtual std::string GetAppLinkToShare() const = 0;
    /// The player is about to leave for the share sheet.
    virtual void OnShareBegin() = 0;
};

} // namespace verdantia
