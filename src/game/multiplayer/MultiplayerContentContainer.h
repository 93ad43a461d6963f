/// The base of the multiplayer window's tabs. For a tab with a leaderboard it submits the player's score, fetches the
/// scores to show, and then loads the rows' pictures one after another.
#pragma once

#include "framework/ui/MenuContentContainer.h"
#include "framework/ui/OverlayHost.h"
#include "game/multiplayer/PlayerPictures.h"

#include <array>

namespace verdantia {

class PlayerNameLabel;

class MultiplayerContentContainer : public MenuContentContainer {
public:
    void init() override;
    void update(float dt) override;
    /// The window opens. Overrides build their content into `page` and call this.
    void Setup() override;
    /// The window closes: `page` goes, and no picture arrives any more.
    void Release() override;
    float GetLayerMaxOutDist() const override { return Units(140); }
    float GetLayerScrollSpeed() const override { return Units(740); }

    // Events that the window passes on.
    virtual void OnExternalTaskEnd() {}
    virtual void FBUserLogIn();
    virtual void FBUserLogOut();
    virtual void OnMPServerUpdateAvatar() {}

    virtual int GetTabSelected() const { return kNoTab; }
    virtual int GetLeaderboardMaxItems() const { return 1; }
    virtual bool HasLeaderboard() const { return leaderboardKind != LeaderboardKind::None; }

protected:
    enum class LeaderboardKind { None, Friends, War };
    enum class LeaderboardState { Done, StartingSession, SubmittingScore, FetchingSocialDetails, FetchingScores };

    /// The top hundred, and the player's own row.
    static constexpr int kMaxRows = 101;
    static constexpr int kTopPlayers = 100;
    static constexpr int kNoPicturePass = -1;

    /// The tab builds all but the picture into `page`.
    struct Row {
        Sprite* rowBackground = nullptr;
        Sprite* rowPictureFrame = nullptr;
        Ref<Sprite> rowPicture;
        Label* placeholder = nullptr;
        Label* position = nullptr;
        PlayerNameLabel* name = nullptr;
        Label* score = nullptr;
    };

    /// False while the window is closed, when the tab has no nodes but its buttons.
    bool IsSetUp() const { return !page.IsEmpty(); }

    /// Starts afresh on the way to `SetupLeaderboard`.
    void InitLeaderboardSetup();
    /// The scores are in, or cannot be had. Overrides call this and then fill their rows.
    virtual void SetupLeaderboard();
    virtual void HideLeaderboard() {}

    /// The hourglass stays with the parent and z order of its first showing; null stands for the scrolling content.
    void ShowHourglass(Vec2 position, Node* parent, int z, bool resetRotation);
    void HideHourglass() { SetNodesVisible({hourglass}, false); }
    virtual Vec2 GetHourglassPosition() const { return {}; }
    virtual Node* GetHourglassParent() const { return nullptr; }

    virtual void StartFetchingUserProfilePictures() {}
    virtual void FetchNextUserProfilePicture() {}
    // Each gives the row at `pictureIndex` its picture.
    void CreateUserProfilePicture(std::string fileName);
    void CreateFBUserProfilePicture(const std::string& socialId, bool force);
    void FetchFBProfilePicture(const std::string& socialId, int size, bool force);
    /// `picture` is null when it could not be loaded.
    virtual void OnImageAsyncLoaded(const Picture* picture);
    virtual void OnFailedToFetchFBProfilePicture(const std::string& socialId);
    virtual void OnFailedToFetchProfilePicture(const std::string& /*userId*/) {}
    virtual Node* GetUserProfilePictureParentNode() const { return contentNode; }
    /// Forgets the picture that is on its way, and ends the pass.
    void StopFetchingPictures();

    /// Builds into the scrolling content what lasts until the window closes.
    NodeGroup page;

    LeaderboardKind leaderboardKind = LeaderboardKind::None;
    LeaderboardState leaderboardState = LeaderboardState::Done;
    bool leaderboardBuilt = false;
    std::array<Row, kMaxRows> rowSlots;

    /// The row whose picture is being fetched, and the sprite that waits for it.
    int pictureIndex = kNoPicturePass;
    Ref<Sprite> currentPicture;
    bool friendsPicturePassDone = false;
    bool warPicturePassDone = false;

private:
    void AdvanceLeaderboard();
    void WaitFor(LeaderboardState state);
    /// False when there are no scores to ask for.
    bool RequestScores();
    bool AreScoresAwaited() const;
    void BuildLeaderboardIfDone();

    void PrepareRowPicture();
    void DropRowPictures();

    Sprite* hourglass = nullptr;
    PictureLoader pictureLoader;
};

} // namespace verdantia
