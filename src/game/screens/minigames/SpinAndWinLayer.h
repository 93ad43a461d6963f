#pragma once

#include "framework/ui/OverlayLayer.h"
#include "game/rules/BigNumber.h"
#include "game/screens/minigames/PrizeWheel.h"
#include "game/zoo/ShownValue.h"

#include <array>

namespace verdantia {

/// The prize wheel. A fling of its rim spends one of the zoo's spins, and the prize that stops under the pointer is the
/// player's for a tap. Spins come from a free video every 12 hours, and from gifts and rewards elsewhere.
///
/// The close button stays away from the fling to the collecting tap, so that a spin cannot be abandoned. The prize is
/// the zoo's from the fling on, owed until the tap pays it: a quit or a kill in between brings the wheel back with it.
class SpinAndWinLayer : public OverlayLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(Node* sender) override;
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;

    bool CanSpinTheWheel() const;
    bool HasRewardsSetup() const { return segments[0].prize != WheelPrize::None; }

protected:
    void CreateMenuItems(MenuItems& items) override;
    void OnClose() override;
    void HandleVideoAdDidHide() override;
    std::string GetVideoAdWatchLogParam() const override { return "spin"; }

private:
    enum class State { PopIn, PrizesPopIn, Ready, Spinning, Revealing, Won, Collected };

    struct Segment {
        WheelPrize prize = WheelPrize::None;
        int amount = 0;
        Sprite* icon = nullptr;
    };

    struct SpinMotion {
        float elapsed = 0;
        float duration = 0;
        /// In [0, 360).
        float startRotation = 0;
        float totalAngle = 0;
    };

    // The screen (SpinAndWinLayer.cpp).
    void CreateScene();
    void SetState(State next);
    void UpdateState(float dt);

    void SetupRewards();
    void SetupReward(int segment);
    void ClearRewards();
    void OnSpinAcquired();
    bool IsPrizeOwed() const;
    void PlaceOwedPrize();
    void HideCloseButton();

    void OnWheelStopped();
    void OnCollectReward();
    /// Returns the text of the rising reward.
    std::string PayReward(const Segment& won);

    void ShowMessage(std::string_view text);
    void UpdateSpinsLabel();
    void UpdateFreeSpinInfo();
    void UpdateFreeSpinTimeLabel();
    void UpdateClaimSpinMenuItem();
    void UpdateFreeSpinDisplay();
    bool IsFreeSpinDue() const;

    // The motion (SpinAndWinMotion.cpp).
    void PlaceRewardIcons();
    void RotateWheelWithRevolutions(float revolutionsPerSecond, float seconds);
    void TurnWheel(float dt);
    void KickPointer(float rotationBefore, float dt);

    State state = State::PopIn;
    float stateTime = 0;
    std::array<Segment, PrizeWheel::kSegmentCount> segments;
    int wonSegment = -1;
    bool claimedInThisShowing = false;

    bool dragging = false;
    double dragStartTime = 0;
    float revolutionsDragged = 0;
    SpinMotion spin;
    /// At the end of the last frame.
    float lastRotation = 0;

    BigNumber cashReward;
    ShownValue<double> shownCountdownSeconds;

    MyMenuItem* claimButton = nullptr;
    Sprite* wheel = nullptr;
    Sprite* hub = nullptr;
    Sprite* pointer = nullptr;
    Sprite* glow = nullptr;
    Sprite* rewardPlate = nullptr;
    Label* rewardTitle = nullptr;
    Sprite* rewardTextPlate = nullptr;
    Label* rewardText = nullptr;
    Sprite* rewardIcon = nullptr;
    Label* spinsText = nullptr;
    Sprite* claimPlate = nullptr;
    Label* claimText = nullptr;
    Label* countdownCaption = nullptr;
    Label* countdown = nullptr;
    Label* message = nullptr;
};

} // namespace verdantia
