/*
 * Runs a tab's leaderboard as a chain of waits that update polls each frame. InitLeaderboardSetup
 * picks the first wait, AdvanceLeaderboard moves on as the flags of the zoo and of Facebook fall,
 * and SetupLeaderboard ends the polling by setting leaderboardBuilt. Row pictures come one at a
 * time: pictureIndex names the row, currentPicture is the sprite that waits, and success and
 * failure both lead to FetchNextUserProfilePicture, which a tab overrides. Release and a new start
 * both cancel the picture that is on its way.
 */
#include "game/multiplayer/MultiplayerContentContainer.h"

#include "framework/services/FacebookManager.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kRowPictureZ = 69;
constexpr int kHourglassZ = 71;
constexpr float kHourglassDegreesPerSecond = 180;
/// How much smaller than its frame a row's picture is.
constexpr float kFrameMargin = 8;

bool IsFetchingSocialDetails() {
    const FacebookManager& social = FacebookManager::Instance();
    return social.isFetchingMe || social.isFetchingFriends;
}

} // namespace

void MultiplayerContentContainer::init() {
    MenuContentContainer::init();
    page.SetBuildParent(contentNode);
}

void MultiplayerContentContainer::update(float dt) {
    MenuContentContainer::update(dt);
    if (hourglass && hourglass->isVisible()) Spin(hourglass, kHourglassDegreesPerSecond, dt);
    if (!leaderboardBuilt && HasLeaderboard()) {
        AdvanceLeaderboard();
        BuildLeaderboardIfDone();
    }
    // A pass is open but no sprite waits, so the tab is asked to start, again each frame until one
    // does.
    if (pictureIndex != kNoPicturePass && !currentPicture) StartFetchingUserProfilePictures();
}

void MultiplayerContentContainer::Setup() {
    friendsPicturePassDone = false;
    warPicturePassDone = false;
    InitLeaderboardSetup();
}

void MultiplayerContentContainer::Release() {
    MainLayer& zoo = *GetMainLayer();
    // The zoo's flag goes only if this opening has marked its pass as done; otherwise it stands
    // for the next opening.
    if (friendsPicturePassDone && zoo.UpdateFBFriendsProfilePicturesCache)
        zoo.ClearUpdateFBFriendsProfilePicturesCache();
    if (warPicturePassDone && zoo.UpdateFBWarProfilePicturesCache) zoo.ClearUpdateFBWarProfilePicturesCache();

    leaderboardBuilt = false;
    removeAndForget(hourglass);
    // Must come before the rows are emptied: the sprites are found through rowSlots, and a cleared
    // row would leave its picture in the scene.
    DropRowPictures();
    // The rows hold plain pointers to nodes of the page, so they are reset before those nodes go.
    rowSlots.fill({});
    page.Clear();
}

void MultiplayerContentContainer::FBUserLogIn() {
    if (leaderboardKind != LeaderboardKind::None) InitLeaderboardSetup();
}

void MultiplayerContentContainer::FBUserLogOut() {
    if (HasLeaderboard()) return;
    DropRowPictures();
    // The player may yet take a name, and then the scores are fetched again.
    leaderboardBuilt = false;
    leaderboardState = LeaderboardState::Done;
    HideHourglass();
}

void MultiplayerContentContainer::InitLeaderboardSetup() {
    if (!HasLeaderboard()) return;
    // The records that a pass walks are about to be replaced.
    StopFetchingPictures();
    HideLeaderboard();
    leaderboardBuilt = false;

    MainLayer& zoo = *GetMainLayer();
    // Takes the first stage with something to wait for. MPUpdateScore is a call as well as a test:
    // true means a submission to wait out. With no session starting, nothing to submit and no
    // details on their way, a Friends tab with friends goes straight to FetchingScores.
    if (zoo.startingSession)
        WaitFor(LeaderboardState::StartingSession);
    else if (zoo.MPUpdateScore({}, ""))
        WaitFor(LeaderboardState::SubmittingScore);
    else if (IsFetchingSocialDetails())
        WaitFor(LeaderboardState::FetchingSocialDetails);
    else
        RequestScores();
    BuildLeaderboardIfDone();
}

// Makes at most one step per call. A return keeps a wait or has just set one; a break ends in
// Done, after which update builds the board with whatever scores there are.
void MultiplayerContentContainer::AdvanceLeaderboard() {
    MainLayer& zoo = *GetMainLayer();
    const FacebookManager& social = FacebookManager::Instance();
    switch (leaderboardState) {
    case LeaderboardState::StartingSession:
        if (zoo.startingSession) return;
        WaitFor(LeaderboardState::SubmittingScore);
        zoo.MPUpdateScore({}, "");
        return;
    case LeaderboardState::SubmittingScore:
        if (zoo.submittingScore) return;
        // The Friends tab needs its friend list first, because RequestScores gives up on an empty
        // one.
        if (social.isFetchingMe || (leaderboardKind == LeaderboardKind::Friends && social.isFetchingFriends))
            return WaitFor(LeaderboardState::FetchingSocialDetails);
        if (RequestScores()) return;
        break;
    case LeaderboardState::FetchingSocialDetails:
        if (leaderboardKind != LeaderboardKind::War && IsFetchingSocialDetails()) return;
        if (RequestScores()) return;
        break;
    case LeaderboardState::FetchingScores:
        if (AreScoresAwaited()) return;
        break;
    case LeaderboardState::Done: break;
    }
    leaderboardState = LeaderboardState::Done;
}

void MultiplayerContentContainer::WaitFor(LeaderboardState state) {
    leaderboardState = state;
    // The rotation is kept, so the hourglass turns on smoothly from one stage to the next.
    ShowHourglass(GetHourglassPosition(), GetHourglassParent(), kHourglassZ, false);
}

bool MultiplayerContentContainer::RequestScores() {
    if (leaderboardKind == LeaderboardKind::War)
        GetMainLayer()->MPGetWarSeasonScores({}, kTopPlayers);
    else if (leaderboardKind == LeaderboardKind::Friends && !FacebookManager::Instance().friends.empty())
        GetMainLayer()->MPGetFriendsScores({});
    else
        return false;
    WaitFor(LeaderboardState::FetchingScores);
    return true;
}

bool MultiplayerContentContainer::AreScoresAwaited() const {
    const MainLayer& zoo = *GetMainLayer();
    return leaderboardKind == LeaderboardKind::War ? zoo.gettingWarSeasonScores : zoo.gettingFriendsScores;
}

void MultiplayerContentContainer::BuildLeaderboardIfDone() {
    if (leaderboardState != LeaderboardState::Done) return;
    HideHourglass();
    SetupLeaderboard();
}

void MultiplayerContentContainer::SetupLeaderboard() {
    leaderboardBuilt = true;
    // Pictures of the former scores would otherwise stay on rows that may now show other players.
    DropRowPictures();
}

void MultiplayerContentContainer::ShowHourglass(Vec2 position, Node* parent, int z, bool resetRotation) {
    if (!hourglass) {
        hourglass = Into(parent ? parent : contentNode).AddPicture("icon_hourglass.png", {}, {.scale = 0.7f, .z = z});
    }
    hourglass->setPosition(position);
    hourglass->setVisible(true);
    if (resetRotation) hourglass->setRotation(0);
}

void MultiplayerContentContainer::CreateUserProfilePicture(std::string fileName) {
    PrepareRowPicture();
    pictureLoader.Load(std::move(fileName), [this](const Picture* picture) { OnImageAsyncLoaded(picture); });
}

void MultiplayerContentContainer::CreateFBUserProfilePicture(const std::string& socialId, bool force) {
    PrepareRowPicture();
    FetchFBProfilePicture(socialId, kSocialPictureSize, force);
}

void MultiplayerContentContainer::FetchFBProfilePicture(const std::string& socialId, int size, bool force) {
    pictureLoader.LoadSocial(socialId, size, force, [this, socialId](const Picture* picture) {
        picture ? OnImageAsyncLoaded(picture) : OnFailedToFetchFBProfilePicture(socialId);
    });
}

void MultiplayerContentContainer::PrepareRowPicture() {
    // pictureIndex must name a row here; kNoPicturePass would index before the array.
    Row& row = rowSlots[pictureIndex];
    if (!row.rowPicture) {
        row.rowPicture = make<Sprite>();
        row.rowPicture->setPosition(row.rowPictureFrame->position());
    }
    currentPicture = row.rowPicture;
}

void MultiplayerContentContainer::OnImageAsyncLoaded(const Picture* picture) {
    if (!currentPicture) return;
    if (picture) {
        // The first row's frame stands for all, so row 0 must be built before any picture arrives.
        const float frameSide = rowSlots.front().rowPictureFrame->contentSize().width;
        ShowPictureInSquare(currentPicture, picture, frameSide - Units(kFrameMargin));
        GetUserProfilePictureParentNode()->addChild(currentPicture, kRowPictureZ);
    }
    // Goes on after a null picture too, so that one missing file does not hold up the other rows.
    FetchNextUserProfilePicture();
}

void MultiplayerContentContainer::OnFailedToFetchFBProfilePicture(const std::string& /*socialId*/) {
    currentPicture = nullptr;
    removeAndForget(rowSlots[pictureIndex].rowPicture);
    FetchNextUserProfilePicture();
}

void MultiplayerContentContainer::StopFetchingPictures() {
    pictureLoader.Cancel();
    currentPicture = nullptr;
    // With currentPicture null, an index left set would make update start the pass again.
    pictureIndex = kNoPicturePass;
}

void MultiplayerContentContainer::DropRowPictures() {
    StopFetchingPictures();
    for (Row& row : rowSlots) removeAndForget(row.rowPicture);
}

} // namespace verdantia
