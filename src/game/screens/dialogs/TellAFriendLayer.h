#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Invites the player to share a screenshot with friends, for no reward.
class TellAFriendLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;
    void OnSocialShareDone(ShareResult result) override;

private:
    void CreateMenuItems(MenuItems& items) override;

    MyMenuItem* shareButton = nullptr;
};

} // namespace verdantia
