/*
 * Shows the war season's ranking in a fixed set of rows, or a text in its place when there is no
 * ranking to show. Setup creates all nodes once hidden or empty, ShowContent decides which group
 * is visible, and SetupLeaderboard fills the rows from MainLayer's warSeasonUsers. rowsShown ties
 * the parts together: it sets the scroll height, the empty-list text and the end of the picture
 * downloads. Those downloads form a chain, one row at a time, which FetchNextUserProfilePicture
 * moves on.
 */
#include "game/multiplayer/MPWarContentContainer.h"

#include "framework/app/Dates.h"
#include "framework/app/TimeText.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/MultiplayerLayer.h"
#include "game/multiplayer/PlayerNameLabel.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {

namespace {

constexpr float kRowHeight = 106;
constexpr float kNameWidth = 590;
constexpr Color kOwnRowColor{128, 13, 150};

/// Empty for a platform that belongs to neither camp.
std::string_view CampIconOf(MPPlatform platform) {
    switch (platform) {
    case MPPlatform::Ios:
    case MPPlatform::Mac: return "icon_camp_ios.png";
    case MPPlatform::Amazon:
    case MPPlatform::Android: return "icon_camp_android.png";
    default: return {};
    }
}

} // namespace

void MPWarContentContainer::init() {
    MultiplayerContentContainer::init();
    // Marks which ranking the shared leaderboard code works on; set after the base init so that
    // the value stands.
    leaderboardKind = LeaderboardKind::War;
    orientation = ListOrientation::Vertical;
}

void MPWarContentContainer::CreateMenuItems(MenuItems& items, int z) {
    connectButton = AddButton(items, ButtonTag::LogIn, "Connect to Facebook", FromCentre(-310, -186), {.scale = 0.6f});
    editProfileButton =
        AddButton(items, ButtonTag::EditProfile, "Edit player profile", FromCentre(310, -186), {.scale = 0.6f});
    MultiplayerContentContainer::CreateMenuItems(items, z);
}

void MPWarContentContainer::update(float dt) {
    MultiplayerContentContainer::update(dt);
    // The label's visibility doubles as the flag for a running countdown. The label is created in
    // Setup, so update must not run before that.
    if (countdownLabel->isVisible()) UpdateCountdown();
}

void MPWarContentContainer::Setup() {
    // Every row is made up front, and later only filled, shown or hidden. They must exist before
    // ShowContent, which may hide them all.
    for (int index = 0; index < kMaxRows; ++index) CreateRow(index);
    emptyListLabel = page.AddLabel("", FromCentre(0, 0), {.scale = 0.6f});
    participationText = page.AddParagraph("To participate in wars and claim rewards, you need to either connect to "
                                          "Facebook or setup your player profile!",
                                          FromCentre(0, 164), {.scale = 0.6f, .width = 1200});
    firstSeasonCaption = page.AddLabel("", FromCentre(0, 144), {.scale = 0.7f, .width = 1000});
    countdownBackground = page.AddPlate(FromCentre(0, 0), "label4.png", color::kRowTeal);
    countdownLabel = page.AddLabel("", FromCentre(0, 0), {.scale = 0.9f});
    ShowContent();
    MultiplayerContentContainer::Setup();
}

void MPWarContentContainer::CreateRow(int index) {
    const Rect view = clipRegion();
    // Rows hang from the top of the clip region, and the added half moves from a row's edge to its
    // centre: row 0 lies 53 layout units below the top, row 1 lies 159 below.
    const Vec2 centre{FromCentre(0, 0).x,
                      view.y + view.height - Units(kRowHeight) * (static_cast<float>(index) + 0.5f)};
    const auto at = [centre](float x) { return centre + Units(x, 0); };

    Row& row = rowSlots[index];
    row.rowBackground = page.AddPlate(centre, "label4.png", color::kRowTeal);
    row.rowBackground->setScaleY(0.95f);
    // A square of nine tenths of the plate's height, turned back into layout units for AddBlock.
    const float frameSide = 0.9f * row.rowBackground->contentSize().height / Units(1);
    row.rowPictureFrame = page.AddBlock({frameSide, frameSide}, at(-390), {.color = color::kDeepBlue, .z = 67});
    row.placeholder = page.AddLabel("?", at(-390), {.scale = 0.6f, .z = 68});
    row.position = page.AddLabel("", at(-510), {.color = color::kPaleYellow});
    row.name = page.Add(make<PlayerNameLabel>(at(-320), kNameWidth), kTextZ);
    row.name->setAnchor(anchor::kLeft);
    row.score = page.AddLabel(
        "", at(450), {.font = kOutlinedFont, .scale = 0.6f, .anchor = anchor::kRight, .color = color::kValueYellow});
    // Starts without a picture, since the camp is known only when FillRow gets a user.
    campIcons[index] = page.Add(make<Sprite>(), kPictureZ);
    campIcons[index]->setPosition(at(530));
}

void MPWarContentContainer::Release() {
    MultiplayerContentContainer::Release();
    // No rows count as shown after a release, so GetLayerSize gives 0 until the list is filled
    // again.
    rowsShown = 0;
}

void MPWarContentContainer::Show() {
    MultiplayerContentContainer::Show();
    ShowContent();
    // Scores may be ready before the list has been built, so it is built on opening. ShowContent
    // goes first because it hides the rows of an unbuilt list and would undo the filling.
    if (!leaderboardBuilt && leaderboardState == LeaderboardState::Done) InitLeaderboardSetup();
}

void MPWarContentContainer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    MultiplayerContentContainer::HandleTouch(tag, row);
    // The button doesn't log in by itself; it leads to the Social tab, as the other one leads to
    // Settings.
    if (tag == ButtonTag::LogIn) GetMultiplayerLayer().SelectTab(MultiplayerTab::Social);
    if (tag == ButtonTag::EditProfile) GetMultiplayerLayer().SelectTab(MultiplayerTab::Settings);
}

float MPWarContentContainer::GetLayerSize() const {
    return Units(kRowHeight) * static_cast<float>(rowsShown);
}

bool MPWarContentContainer::HasLeaderboard() const {
    return GetMainLayer()->CanParticipateInWar();
}

void MPWarContentContainer::FBUserLogIn() {
    MultiplayerContentContainer::FBUserLogIn();
    ShowContent();
}

void MPWarContentContainer::FBUserLogOut() {
    MultiplayerContentContainer::FBUserLogOut();
    // Logging out matters here only if it ends the player's right to take part; otherwise the
    // ranking stays as it is.
    if (!HasLeaderboard()) ShowContent();
}

// The order counts: HideLeaderboard sets rowsShown to 0 before UpdateEmptyListLabel reads it, and
// the countdown nodes are hidden before ShowWaitForFirstSeason may show them again. The invitation
// with its two buttons appears exactly when the player can't take part.
void MPWarContentContainer::ShowContent() {
    const MainLayer& zoo = *GetMainLayer();
    ResetLayerNodePosition();
    if (!HasLeaderboard() || !leaderboardBuilt) HideLeaderboard();
    UpdateEmptyListLabel();
    SetNodesVisible({participationText, connectButton, editProfileButton}, !zoo.MPCanTakePart());
    SetNodesVisible({firstSeasonCaption, countdownBackground, countdownLabel}, false);
    if (zoo.MPCanTakePart() && zoo.warSeason == MPServer::kNoSeason) ShowWaitForFirstSeason();
}

void MPWarContentContainer::UpdateEmptyListLabel() {
    const MainLayer& zoo = *GetMainLayer();
    // An empty list means "no scores" only when the server is connected and has answered; in any
    // other case the connection is named as the likely reason.
    emptyListLabel->setText(zoo.MPIsConnected() && zoo.warSeasonScoresAnswered ? "no scores"
                                                                               : "no internet connection?");
    emptyListLabel->setVisible(HasLeaderboard() && leaderboardBuilt && rowsShown == 0);
}

void MPWarContentContainer::ShowWaitForFirstSeason() {
    const MainLayer& zoo = *GetMainLayer();
    firstSeasonCaption->setVisible(true);
    // The update notice takes the place of the countdown, whose nodes ShowContent has just hidden,
    // so update leaves them alone.
    if (zoo.needToUpdateGame) {
        firstSeasonCaption->setText("You need to update the game to the latest version to take advantage of the "
                                    "game's newest multiplayer features!");
        return;
    }
    firstSeasonCaption->setText("First war season starts in:");
    SetNodesVisible({countdownBackground, countdownLabel}, true);
    firstSeasonStartTime = Dates::GetTimeIntervalFromDateInLocalTime(zoo.warSeasonDateTime, zoo.warSeasonTimeZone);
    // Forgets the last second shown, so the first UpdateCountdown writes the text even if the
    // number is the same as before.
    shownSecondsLeft = {};
}

void MPWarContentContainer::UpdateCountdown() {
    const double secondsLeft = firstSeasonStartTime - Dates::GetTimeIntervalSinceOSRefDate();
    // The cast drops the fraction, so 59.9 and 59.2 both count as 59 and the text is formatted
    // again only when the whole second changes.
    if (shownSecondsLeft.ChangeTo(static_cast<std::int64_t>(secondsLeft)))
        countdownLabel->setText(TimeText::FormatTimeText3(secondsLeft));
}

void MPWarContentContainer::SetupLeaderboard() {
    MultiplayerContentContainer::SetupLeaderboard();
    const std::vector<MPUserDetails>& users = GetMainLayer()->warSeasonUsers;
    // Users beyond kMaxRows get no row. With 3 users, rows 0 to 2 are filled.
    rowsShown = std::min(static_cast<int>(users.size()), kMaxRows);
    for (int index = 0; index < rowsShown; ++index) FillRow(index, users[index]);
    // Must follow the new rowsShown, which decides whether the empty-list text appears.
    UpdateEmptyListLabel();
    // Guards the fetch of row 0, which reads the first user and needs the list to have one.
    if (rowsShown > 0) StartFetchingUserProfilePictures();
}

void MPWarContentContainer::FillRow(int index, const MPUserDetails& user) {
    const Row& row = rowSlots[index];
    SetRowVisible(index, true);
    row.rowBackground->setColor(user.isMe ? kOwnRowColor : color::kRowTeal);
    row.position->setText(std::to_string(user.position));
    // Long positions shrink to fit 130 layout units, so that they don't run into the picture
    // frame.
    FitToWidth(row.position, 130, 0.6f);
    row.name->SetName(user.name);
    row.score->setText(MainLayer::FormatScore(user.score));
    if (const std::string_view icon = CampIconOf(user.platform); !icon.empty()) campIcons[index]->setPicture(icon);
}

// Hides all slots, not just the first rowsShown, so it also works before any row has been filled.
void MPWarContentContainer::HideLeaderboard() {
    for (int index = 0; index < kMaxRows; ++index) SetRowVisible(index, false);
    rowsShown = 0;
}

void MPWarContentContainer::SetRowVisible(int index, bool visible) {
    const Row& row = rowSlots[index];
    // CreateRow makes no rowPicture, so a row can get here before its picture exists.
    SetNodesVisible({row.rowBackground, row.rowPictureFrame, row.rowPicture, row.placeholder, row.position, row.name,
                     row.score, campIcons[index]},
                    visible);
}

void MPWarContentContainer::StartFetchingUserProfilePictures() {
    FetchUserProfilePicture(0);
}

void MPWarContentContainer::FetchNextUserProfilePicture() {
    // With 3 rows shown, the chain goes from picture 0 to 1 to 2; then 2 + 1 is no longer below 3,
    // and the pass is marked as done.
    if (pictureIndex + 1 < rowsShown) return FetchUserProfilePicture(pictureIndex + 1);
    StopFetchingPictures();
    warPicturePassDone = true;
}

void MPWarContentContainer::FetchUserProfilePicture(int index) {
    const MainLayer& zoo = *GetMainLayer();
    const MPUserDetails& user = zoo.warSeasonUsers[index];
    // Stored before the request, because FetchNextUserProfilePicture counts on from it.
    pictureIndex = index;
    // A Facebook picture is used only for a player who kept the default avatar and has a Facebook
    // id; the others get the built-in picture of their avatar.
    if (user.avatarId == kDefaultAvatar && !user.fbUserId.empty())
        CreateFBUserProfilePicture(user.fbUserId, zoo.UpdateFBWarProfilePicturesCache);
    else
        CreateUserProfilePicture(AvatarPictureName(user.avatarId));
}

} // namespace verdantia
