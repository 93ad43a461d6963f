/// The social tab: logging in and out, the fan page and telling a friend. The first log-in and visit pay gems.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

struct FacebookUserDetails;

/// Whether `a` ranks no lower than `b` among friends.
bool CompareFBUsers(const FacebookUserDetails& a, const FacebookUserDetails& b);

class MPFriendsContentContainer : public MultiplayerContentContainer {
public:
    void init() override;
    void update(float dt) override;
    void Setup() override;
    void Show() override;
    bool HandleTouch(const Touch& touch) override;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;
    void OnExternalTaskEnd() override;

protected:
    void CreateMenuItems(MenuItems& items, int z) override;

private:
    enum class Page { Connect, Friends };

    void SetupConnectPage();
    void SetupFriendsPage();
    /// Dresses the fan page's button as an offer or, once that is paid, as a plain link.
    void CreateFBFanpageUIElements();
    void DressAsLikeOffer();
    void DressAsFanpageLink();
    void ShowPage(Page shown);

    void FBOnLogIn(bool success);
    void FBOnLogOut();
    void PayConnectReward();
    void VisitFanpage();
    void PayFanpageReward();

    Node* connectPage = nullptr;
    /// Outlasts the window's closing, because a reward text on it must finish to return to its pool.
    Node* friendsPage = nullptr;
    Node* connectReward = nullptr;
    /// Lies on the face of the fan page's button, and holds its pictures.
    Node* fanpageIcons = nullptr;

    MyMenuItem* connectButton = nullptr;
    MyMenuItem* logOutButton = nullptr;
    MyMenuItem* fanpageButton = nullptr;
    MyMenuItem* tellAFriendButton = nullptr;

    /// The player has left for the fan page, and its reward is still to be paid.
    bool visitingFanpage = false;
};

} // namespace verdantia
