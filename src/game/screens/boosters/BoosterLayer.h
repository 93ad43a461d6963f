#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/rules/Ids.h"

namespace verdantia {

/// What the hot-dog and zoo-party windows share: each offers its boost for a video, on one button.
class BoosterLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

protected:
    struct Booster {
        const char* title;
        /// At this step of the tutorial the player's answer is logged as `tutorialEvent`.
        TutorialStep tutorialStep;
        const char* tutorialEvent;
        const char* videoLogName;
        const char* appEvent;
    };

    explicit BoosterLayer(const Booster& booster) : booster(booster) {}

    /// Lays the offer out in `whileShown`.
    virtual void ShowOffer() = 0;
    /// The button's caption while a video is ready.
    virtual const char* GetButtonCaption() const = 0;
    virtual void StartBoost() = 0;

    /// The disc that says how long the boost lasts.
    Sprite* AddDurationBubble(Vec2 position, std::string_view amount, std::string_view unit, float unitScale);
    /// An icon with its factor beside it.
    void AddMultiplier(std::string_view icon, Vec2 position, float iconScale, std::string_view factor);

    MyMenuItem* videoButton = nullptr;

private:
    void CreateMenuItems(MenuItems& items) override;
    void HandleVideoAdDidHide() override;
    std::string GetVideoAdWatchLogParam() const override { return booster.videoLogName; }
    void UpdateMenuItem();

    Booster booster;
};

} // namespace verdantia
