#pragma once

#include "game/actors/Puppet.h"

#include <string_view>

namespace verdantia {

/// Each is drawn for one window.
enum class MascotPose {
    None = -1,
    Welcome,
    IdleCash,
    Hotdog,
    Party,
    VideoForGems,
    NoGems,
    ReleaseAnimals = 7,
    ReleaseAnimalsResult,
    TokensWarning,
    TokensInfo,
    IsFun,
    NotHavingFun,
    RateGame,
};

/// The zoo's character, who stands beside some windows. The zoo keeps one and lends it to each such window in turn.
class Mascot : public Puppet {
public:
    /// Builds it in the pose, as a child of `parent`, and pops it up.
    void Setup(Node* parent, MascotPose pose);
    /// Takes it apart and out of its parent.
    void Cleanup();
    void update(float dt) override;
    void ResetAnimations();

    /// Empty for a pose that is not drawn.
    std::string_view GetFileNamePostfix() const;
    /// Its `Eyes` are closed lids, shown over the head for a blink.
    bool HasEyes() const { return Eyes != nullptr; }
    Vec2 GetMessageBubbleDeltaPos() const { return MessageBubbleDeltaPos; }
    Vec2 GetThingIconDeltaPos() const { return ThingIconDeltaPos; }

    MascotPose Pose = MascotPose::None;
    Sprite* MessageBubble = nullptr;
    /// The hot dog or the light bulb.
    Sprite* ThingIcon = nullptr;

private:
    void SetupSprites();
    void SetupBodyPartsDeltaPos();
    void SetupAnimations();
    void PopUp();
    void UpdateBodyParts();
    void ShowEyesClosed(bool closed) override;

    Vec2 MessageBubbleDeltaPos;
    Vec2 ThingIconDeltaPos;
    /// From the set-up until the body's pop has ended.
    bool PoppingUp = false;
};

} // namespace verdantia
