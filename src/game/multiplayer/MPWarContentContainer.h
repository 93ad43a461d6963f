/// The war season's leaderboard, or what keeps the player from it: no profile yet, or no season.
#pragma once

#include "game/multiplayer/MultiplayerContentContainer.h"
#include "game/zoo/ShownValue.h"

namespace verdantia {

struct MPUserDetails;

// CreateMenuItems and Setup fill the node pointers below, so both must have run before update,
// Show or the login calls.
class MPWarContentContainer : public MultiplayerContentContainer {
public:
    void init() override;
    void update(float dt) override;
    void Setup() override;
    void Release() override;
    void Show() override;
    using MultiplayerContentContainer::HandleTouch;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;
    float GetLayerSize() const override;

    void FBUserLogIn() override;
    void FBUserLogOut() override;
    int GetLeaderboardMaxItems() const override { return kMaxRows; }
    bool HasLeaderboard() const override;

protected:
    void CreateMenuItems(MenuItems& items, int z) override;
    void SetupLeaderboard() override;
    // Only hides the rows and resets rowsShown; the users in MainLayer stay as they are.
    void HideLeaderboard() override;
    Vec2 GetHourglassPosition() const override { return FromCentre(0, -10); }
    void StartFetchingUserProfilePictures() override;
    void FetchNextUserProfilePicture() override;

private:
    void CreateRow(int index);
    void FillRow(int index, const MPUserDetails& user);
    void SetRowVisible(int index, bool visible);
    // The index must be valid in warSeasonUsers as well as in the rows.
    void FetchUserProfilePicture(int index);

    /// Chooses between the rows and the texts that stand in for them.
    void ShowContent();
    void UpdateEmptyListLabel();
    void ShowWaitForFirstSeason();
    void UpdateCountdown();

    // Rows filled at present, from 0 to kMaxRows.
    int rowsShown = 0;
    // Runs parallel to rowSlots: the same index means the same row.
    std::array<Sprite*, kMaxRows> campIcons{};
    Label* emptyListLabel = nullptr;

    Label* participationText = nullptr;
    MyMenuItem* connectButton = nullptr;
    MyMenuItem* editProfileButton = nullptr;

    Label* firstSeasonCaption = nullptr;
    Sprite* countdownBackground = nullptr;
    Label* countdownLabel = nullptr;
    // On the clock of Dates::GetTimeIntervalSinceOSRefDate, so subtracting the current time gives
    // the seconds left.
    double firstSeasonStartTime = 0;
    // The whole seconds last put on the label, kept to avoid formatting the text every frame.
    ShownValue<std::int64_t> shownSecondsLeft;
};

} // namespace verdantia
