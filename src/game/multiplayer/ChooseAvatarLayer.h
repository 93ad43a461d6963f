/// The grid of portraits from which the player picks the one for the leaderboard.
#pragma once

#include "framework/ui/SharedMenuLayer.h"
#include "game/multiplayer/PlayerPictures.h"

namespace verdantia {

class ChooseAvatarLayer : public SharedMenuLayer {
public:
    void init() override;
    void OnShow() override;
    void OnHide() override;
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;

protected:
    std::string_view GetMainWindowFilename() const override { return "ui_multiplayer_window.png"; }

private:
    void CreatePortrait(int avatar);
    void ShowSocialPortrait();
    void OnImageAsyncLoaded(const Picture* picture);
    std::optional<int> AvatarAt(Vec2 point) const;
    void Choose(int avatar);

    /// By avatar id; empty while hidden.
    std::vector<Sprite*> portraits;
    PictureLoader pictureLoader;
    bool moved = false;
};

} // namespace verdantia
