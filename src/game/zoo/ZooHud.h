#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <array>
#include <initializer_list>

namespace verdantia {

class NodeBuilder;

/// The nodes of the zoo's HUD and the ways they come and go. They are made once and afterwards only shown, hidden,
/// moved and rewritten; when that happens is up to the zoo screen.
class ZooHud {
public:
    static constexpr int kSpawnModCount = 4;
    /// In layout units.
    static constexpr float kSpawnModCellWidth = 94;
    static constexpr float kModeTimeBarWidth = 970;

    enum VideoForGemsPart { kFreeTag, kGem1, kGem2, kVideoIcon, kGem3, kShadow, kVideoForGemsPartCount };

    /// Shows the node and brings it to `target` on one axis, sliding in from the nearer edge unless `instant`.
    static void ShowHUDElement(Node* node, float target, bool vertical, bool instant);
    /// Also stops the node's actions.
    static void HideHUDElement(Node* node);
    static void HideHUDElements(std::initializer_list<Node*> nodes);

    // Each slides the button to its place.
    void ShowHUDMenu();
    void ShowHUDSpawn();
    void ShowHUDReleaseAnimals();
    void ShowHUDPawboxes();
    void ShowHUDPawboxesCount();
    /// Writes the number on the pawboxes' badge, smaller when it would not fit there.
    void SetHUDPawboxesCount(int count);
    void ShowHUDLeaveSpawn();
    /// The multiplayer button, with its badge if it has one or with the sign for no connection.
    void SlideInHUDMultiplayer(bool connected);

    void HideHUDStats();
    void HideHUDMultiplayer();
    void SetHUDLinksVisible(bool visible);
    void ShowHUDVideoForGems() { HUDVideoForGems->setVisible(true); }
    void HideHUDVideoForGems() { HUDVideoForGems->setVisible(false); }
    void SetHUDSpawnModVisible(bool visible);
    /// Moves the selector's highlight to `SpawnModIndex`.
    void UpdateHUDSpawnMod();
    void ResetHUDScoreActions() {}

    // The "!" badges.
    void ShowHUDMenuWarn();
    void HideHUDMenuWarn();
    void ShowHUDMultiplayerWarn();
    void HideHUDMultiplayerWarn();
    void ShowHUDReleaseAnimalsWarn();
    void HideHUDReleaseAnimalsWarn();
    /// Pops a badge in: the icon to `scale`, the label to `labelFactor` times that.
    static void RunHUDWarnShowActions(Node* icon, Node* label, float labelFactor, float scale);
    /// Starts a badge's endless pulse. The label may be null.
    static void RunHUDWarnAnimActions(Node* icon, Node* label, float labelFactor, float scale);
    /// Starts the pulse again once a visible badge has come to rest.
    static void KeepHUDWarnPulsing(Node* icon, Node* label, float scale = 1);

    // Where buttons rest; their own positions are elsewhere while they slide.
    static Vec2 GetHUDMenuHome();
    static Vec2 GetHUDMultiplayerHome();
    static Vec2 GetHUDReleaseAnimalsHome();
    static Vec2 GetHUDLeaveSpawnHome();

    /// The chosen cell of the selector: one, ten, fifty, or as many animals as the cash buys.
    int SpawnModIndex = 0;
    // A badge counts as shown while its button is away, and comes back with it.
    bool HUDMenuWarnShown = false;
    bool HUDMultiplayerWarnShown = false;

    // Player level
    Sprite* HUDPlayerLevelStarEmpty = nullptr;
    Sprite* HUDPlayerLevelStar = nullptr;
    Label* HUDPlayerLevelLabel = nullptr;
    Sprite* HUDPlayerLevelWarnIcon = nullptr;
    Label* HUDPlayerLevelWarnLabel = nullptr;

    // Counters
    Sprite* HUDStatsCashBack = nullptr;
    Sprite* HUDStatsCashIcon = nullptr;
    Label* HUDStatsCashLabel = nullptr;
    Sprite* HUDStatsCollectionBack = nullptr;
    Sprite* HUDStatsCollectionIcon = nullptr;
    Label* HUDStatsCollectionLabel = nullptr;
    Sprite* HUDStatsCollectionBrowse = nullptr;
    Sprite* HUDStatsTokensBack = nullptr;
    Sprite* HUDStatsTokensIcon = nullptr;
    Label* HUDStatsTokensLabel = nullptr;
    Sprite* HUDStatsTokensInfo = nullptr;
    Sprite* HUDStatsGemsBack = nullptr;
    Sprite* HUDStatsGemsIcon = nullptr;
    Label* HUDStatsGemsLabel = nullptr;
    Sprite* HUDStatsGemsAdd = nullptr;
    Node* HUDVideoForGems = nullptr;
    std::array<Sprite*, kVideoForGemsPartCount> HUDVideoForGemsParts{};

    // Corner buttons
    Sprite* HUDMenu = nullptr;
    Sprite* HUDMenuWarnIcon = nullptr;
    Label* HUDMenuWarnLabel = nullptr;
    Sprite* HUDMultiplayer = nullptr;
    Sprite* HUDMultiplayerWarnIcon = nullptr;
    Label* HUDMultiplayerWarnLabel = nullptr;
    Sprite* HUDMultiplayerWarIcon = nullptr;
    Label* HUDMultiplayerWarScoreLabel = nullptr;
    Sprite* HUDMultiplayerNoInternet = nullptr;
    Sprite* HUDReleaseAnimals = nullptr;
    Sprite* HUDReleaseAnimalsWarnIcon = nullptr;
    Label* HUDReleaseAnimalsWarnLabel = nullptr;
    Sprite* HUDPawboxes = nullptr;
    Sprite* HUDPawboxesCountIcon = nullptr;
    Label* HUDPawboxesCountLabel = nullptr;
    Sprite* HUDSpawn = nullptr;

    // War rank bubble
    Sprite* HUDWarRankBubble = nullptr;
    Label* HUDWarRankTitleLabel = nullptr;
    Label* HUDWarRankLabel = nullptr;
    Label* HUDWarRankChangeLabel = nullptr;
    Sprite* HUDWarRankArrow = nullptr;

    // Spawn mode
    Sprite* HUDSpawnModBack = nullptr;
    Sprite* HUDSpawnModFront = nullptr;
    std::array<Label*, kSpawnModCount> HUDSpawnModLabels{};
    Sprite* HUDLeaveSpawn = nullptr;

    // Zoo party
    Sprite* HUDModeBanner = nullptr;
    Sprite* HUDModeTimeBar = nullptr;
    Label* HUDModeLabel = nullptr;
    Sprite* HUDClownCashGlow = nullptr;
    Sprite* HUDClownCashTapArea = nullptr;
    Sprite* HUDClownCashBanner = nullptr;
    Label* HUDClownCashBannerLabel = nullptr;
    Label* HUDClownCashLabel = nullptr;
    Sprite* HUDClownCashIcon = nullptr;

    // Release
    Sprite* HUDReleaseBanner = nullptr;
    Label* HUDReleaseLabel = nullptr;
    Node* HUDTokenBubble = nullptr;
    std::array<Sprite*, 2> HUDTokenBubbleGlows{};
    Sprite* HUDTokenBubbleIcon = nullptr;
    Label* HUDTokenBubbleLabel = nullptr;

    /// Darkens the zoo behind an overlay screen.
    Sprite* HUDOverlayDim = nullptr;

protected:
    static constexpr int kOverlayDimOpacity = 114;
    static constexpr float kLevelBadgeScale = 0.8f;

    ~ZooHud() = default;

    void CreateHUD(Node* screen);
    /// Hides the menu, spawn, release, pawbox and multiplayer buttons with their badges.
    void HideHUDButtons();
    void HideHUDReleaseAnimals();
    void HideHUDPawboxes();
    void HideHUDWarRank();
    /// The collection, token and gem counters, which the tutorial brings in after the cash.
    void SetHUDLaterCountersVisible(bool visible);
    /// Fills the level star from the bottom, from 0 to 1, and lets it bounce.
    void FillHUDPlayerLevelStar(float fraction);

private:
    static Vec2 GetHUDMenuWarnHome();
    static Vec2 GetHUDMultiplayerWarnHome();

    // ZooHudLayout.cpp
    void CreatePlayerLevel(NodeBuilder& hud);
    void CreateCounters(NodeBuilder& hud);
    void CreateVideoForGems(NodeBuilder& hud);
    void CreateMenuButton(NodeBuilder& hud);
    void CreateMultiplayerButton(NodeBuilder& hud);
    void CreateWarRankBubble(NodeBuilder& hud);
    void CreateBottomLeftButtons(NodeBuilder& hud);
    void CreateSpawnControls(NodeBuilder& hud);
    void CreatePartyDisplays(NodeBuilder& hud);
    void CreateReleaseDisplays(NodeBuilder& hud);
};

} // namespace verdantia
