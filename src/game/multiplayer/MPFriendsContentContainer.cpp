/*
 * Runs a tab with two faces, one offering to connect to Facebook and one with the buttons for a
 * connected player, and ShowPage switches between them. Buttons are created first, then Setup
 * places the other content relative to them, and Show picks the face by the log-in state. Logging
 * in and visiting the fan page leave the game, so their results arrive later, through FBOnLogIn
 * and OnExternalTaskEnd, possibly after the window has closed. Rewards are therefore paid into the
 * zoo in any case, while the visible parts are touched only if the tab is set up. Flags in the zoo
 * keep each reward from being paid twice.
 */
#include "game/multiplayer/MPFriendsContentContainer.h"

#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/URLHelper.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr int kConnectGems = 10;
constexpr int kFanpageGems = 5;

constexpr int kPageZ = 63;
constexpr float kCaptionX = -80;
constexpr float kIconX = -180;
constexpr float kSocialBadgeX = -190;

// One place for each of the pictures icon_fan1.png to icon_fan4.png, in that order; another place
// needs another picture.
constexpr Vec2 kFanPlaces[] = {{76, 90}, {-78, 80}, {-74, -86}, {84, -76}};
// Shrinks the places above around the icon's position: the first, {76, 90}, lands at x -180 + 76 *
// 0.3 = -157.2 and y 90 * 0.3 = 27.
constexpr float kFanSpread = 0.3f;

ButtonOptions IconButton(std::string_view icon, float iconX) {
    return {.scale = 0.6f, .captionX = kCaptionX, .captionAnchor = anchor::kLeft, .icon = icon, .iconX = iconX};
}

void ShowGemsRising(int gems, Node* parent, const Node* button) {
    GetMainLayer()->SpawnItemCollect(parent, button->position(), fmt::format("+{}", gems), "icon_gem.png");
}

} // namespace

bool CompareFBUsers(const FacebookUserDetails& a, const FacebookUserDetails& b) {
    return a.score >= b.score;
}

void MPFriendsContentContainer::init() {
    MultiplayerContentContainer::init();
    leaderboardKind = LeaderboardKind::Friends;
    // Created once here instead of in Setup, since it has to survive the window's closing.
    friendsPage = AddNode({}, kAboveButtonsZ);
}

void MPFriendsContentContainer::CreateMenuItems(MenuItems& items, int z) {
    connectButton = AddButton(items, ButtonTag::LogIn, "Connect", FromCentre(0, -96),
                              {.images = "btn4", .icon = "btn_icon_facebook.png", .iconX = kSocialBadgeX});
    logOutButton = AddButton(items, ButtonTag::LogOut, "Log Out", FromCentre(0, -296),
                             IconButton("btn_icon_facebook.png", kSocialBadgeX));
    fanpageButton =
        AddButton(items, ButtonTag::FanPage, "", FromCentre(0, 224), {.scale = 0.6f, .captionAnchor = anchor::kLeft});
    tellAFriendButton = AddButton(items, ButtonTag::TellAFriend, "Tell a Friend", FromCentre(0, 74),
                                  IconButton("icon_tellafriend.png", kIconX));
    tellAFriendButton->GetIcon()->setAnchor({0.5f, 0.4f});
    MultiplayerContentContainer::CreateMenuItems(items, z);
}

void MPFriendsContentContainer::update(float dt) {
    MultiplayerContentContainer::update(dt);
    // The icons are not children of the button, so they have to be moved along with its face on
    // each frame.
    fanpageIcons->setPositionY(FaceY(*fanpageButton));
}

// Needs the buttons from CreateMenuItems, because both pages take their positions from them.
void MPFriendsContentContainer::Setup() {
    SetupConnectPage();
    SetupFriendsPage();
    // A visit still pending from before is forgotten when the tab is rebuilt.
    visitingFanpage = false;
    MultiplayerContentContainer::Setup();
}

void MPFriendsContentContainer::SetupConnectPage() {
    connectPage = page.AddNode({}, kPageZ);
    Into(connectPage)
        .AddParagraph("Connect to Facebook and be rewarded with some extra gems!", From(connectButton, 0, 400),
                      {.scale = 0.6f, .width = 1000});

    connectReward = Into(connectPage).AddNode(From(connectButton, 0, 130), kTextZ);
    Label* text =
        Into(connectReward)
            .AddLabel(fmt::format("Connect and get {}", kConnectGems), {}, {.scale = 0.8f, .anchor = Vec2{0, 0.6f}});
    Sprite* gem = Into(connectReward).AddPicture("icon_gem.png", {}, {.anchor = {1, 0.6f}});
    // Text and gem are both added at the origin; this sets them side by side as one centred row.
    CentreInRow({text, gem}, {});
    connectReward->setVisible(!GetMainLayer()->FacebookConnectRewardDone);
}

void MPFriendsContentContainer::SetupFriendsPage() {
    fanpageIcons = page.Into(friendsPage).AddNode(From(fanpageButton, 0, kButtonFaceY));
    CreateFBFanpageUIElements();
}

void MPFriendsContentContainer::CreateFBFanpageUIElements() {
    // This also runs after the reward is paid, so the pictures of the old look must go first.
    fanpageIcons->removeAllChildren();
    GetMainLayer()->FacebookLikeDone ? DressAsFanpageLink() : DressAsLikeOffer();
}

void MPFriendsContentContainer::DressAsLikeOffer() {
    NodeBuilder icons = Into(fanpageIcons);
    Pulse(icons.AddPicture("icon_like.png", Units(kIconX, 0), {.anchor = {0.5f, 0.3f}}), 1.1f, 1, 0.5f);

    fanpageButton->SetLabelText(fmt::format("Like & get {}", kFanpageGems));
    Sprite* gem = icons.AddPicture("icon_gem.png", {}, {.anchor = anchor::kRight});
    // Measured after the caption is set, because the width depends on the text. Caption and gem
    // then form one block centred on x 90: with a half width of 150, the left-anchored caption
    // starts at -60 and the right-anchored gem ends at 240.
    const float halfWidth = HalfWidthWithIcon(*fanpageButton, gem);
    fanpageButton->SetLabelDeltaPosition({Units(90) - halfWidth, Units(kButtonFaceY)});
    gem->setPositionX(Units(90) + halfWidth);
}

void MPFriendsContentContainer::DressAsFanpageLink() {
    fanpageButton->SetLabelText("Visit fanpage");
    fanpageButton->SetLabelDeltaPosition(Units(kCaptionX, kButtonFaceY));

    int number = 0;
    for (const Vec2 place : kFanPlaces) {
        Sprite* fan = Into(fanpageIcons)
                          .AddPicture(fmt::format("icon_fan{}.png", ++number),
                                      Units(kIconX + place.x * kFanSpread, place.y * kFanSpread));
        // Each fan gets its own random time and size, so the four do not pulse in step.
        const float seconds = randomBetween(0.3f, 0.5f);
        Pulse(fan, randomBetween(0.6f, 0.8f), 1, seconds);
    }
}

void MPFriendsContentContainer::Show() {
    MultiplayerContentContainer::Show();
    ShowPage(FacebookManager::Instance().IsLoggedIn() ? Page::Friends : Page::Connect);
}

// Each call sets both groups, so showing one page always hides the other along with its buttons.
void MPFriendsContentContainer::ShowPage(Page shown) {
    SetNodesVisible({connectPage, connectButton}, shown == Page::Connect);
    SetNodesVisible({friendsPage, logOutButton, fanpageButton, tellAFriendButton}, shown == Page::Friends);
}

// While the friends page is visible its children get the touch first; what they do not take goes
// on to the usual handling.
bool MPFriendsContentContainer::HandleTouch(const Touch& touch) {
    if (friendsPage->isVisible() && MultiplayerContentContainer::HandleTouch(touch, friendsPage->children()))
        return true;
    return MultiplayerContentContainer::HandleTouch(touch);
}

void MPFriendsContentContainer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    MultiplayerContentContainer::HandleTouch(tag, row);
    switch (tag) {
    case ButtonTag::LogIn:
        // Paired with the OnExternalTaskEnd at the top of FBOnLogIn, which runs for failed log-ins
        // too.
        GetMainLayer()->OnExternalTaskBegin(false);
        FacebookManager::Instance().LogIn([this](bool success) { FBOnLogIn(success); });
        break;
    case ButtonTag::LogOut: FacebookManager::Instance().LogOut([this] { FBOnLogOut(); }); break;
    case ButtonTag::FanPage: VisitFanpage(); break;
    case ButtonTag::TellAFriend: GetMainLayer()->ShowOverlayMenu(ScreenId::TellAFriend, ScreenId::Multiplayer); break;
    default: break;
    }
}

void MPFriendsContentContainer::FBOnLogIn(bool success) {
    MainLayer& zoo = *GetMainLayer();
    zoo.OnExternalTaskEnd();
    if (!success) return;

    // The answer may come after the window has closed, when the page's parts are no longer there
    // to change. The account details and the reward below do not depend on them.
    if (IsSetUp()) {
        ShowPage(Page::Friends);
        connectReward->setVisible(false);
    }
    zoo.FBFetchMeDetails(true);
    zoo.FBUserLogIn();
    if (!zoo.FacebookConnectRewardDone) PayConnectReward();
}

void MPFriendsContentContainer::PayConnectReward() {
    MainLayer& zoo = *GetMainLayer();
    zoo.AddGems(kConnectGems, true);
    // Set before saving, so that the gems and the mark that they were paid reach the save
    // together.
    zoo.SetFacebookConnectRewardDone();
    sharedGameManager().SaveState(false);
    // The connect button is already hidden by now, but its position still serves as the starting
    // point. The text rises on the friends page, which FBOnLogIn has just made visible.
    if (IsSetUp()) ShowGemsRising(kConnectGems, friendsPage, connectButton);
    PlaySound("collect_gem");
}

void MPFriendsContentContainer::FBOnLogOut() {
    GetMainLayer()->FBUserLogOut();
    HideLeaderboard();
    ShowPage(Page::Connect);
}

void MPFriendsContentContainer::VisitFanpage() {
    MainLayer& zoo = *GetMainLayer();
    // Only a visit made before the reward was paid can earn it; later ones merely open the page.
    visitingFanpage = !zoo.FacebookLikeDone;
    zoo.OnExternalTaskBegin(false);
    zoo.OnVisitFacebookFanpage();
    URLHelper::Instance().OpenURL(platform::Platform::get().settings.fanPageUrl);
}

void MPFriendsContentContainer::OnExternalTaskEnd() {
    // The exchange clears the flag as it reads it, so one visit pays at most once, and returning
    // from another external task pays nothing.
    if (std::exchange(visitingFanpage, false) && !GetMainLayer()->FacebookLikeDone) PayFanpageReward();
    GetMainLayer()->OnExternalTaskEnd();
}

void MPFriendsContentContainer::PayFanpageReward() {
    MainLayer& zoo = *GetMainLayer();
    // Must be set before CreateFBFanpageUIElements runs below, which reads it to choose between
    // the offer and the plain link.
    zoo.FacebookLikeDone = true;
    zoo.AddGems(kFanpageGems, true);
    PlaySound("collect_gem");
    // The gems are already credited here; only the rising text and the button's new look need the
    // open tab.
    if (!IsSetUp()) return;
    ShowGemsRising(kFanpageGems, parent(), fanpageButton);
    CreateFBFanpageUIElements();
}

} // namespace verdantia
