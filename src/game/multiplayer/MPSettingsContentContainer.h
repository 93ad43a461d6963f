/// The player's multiplayer profile: the name, with a field to set it, the avatar and the user id.
#pragma once

#include "engine/text/TextField.h"
#include "game/multiplayer/MultiplayerContentContainer.h"

namespace verdantia {

enum class MPNameResult;

class MPSettingsContentContainer : public MultiplayerContentContainer {
public:
    void update(float dt) override;
    void Setup() override;
    void Show() override;
    void Hide() override;
    using MultiplayerContentContainer::HandleTouch;
    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override;

    void FBUserLogIn() override;
    void FBUserLogOut() override;
    void OnMPServerUpdateAvatar() override { ShowAvatar(); }

protected:
    void CreateMenuItems(MenuItems& items, int z) override;
    void OnImageAsyncLoaded(const Picture* picture) override;
    void OnFailedToFetchFBProfilePicture(const std::string& /*socialId*/) override {}

private:
    /// What stands on the name's plate.
    enum class NameView { Name, Editing, Waiting, Message };

    void CreateNamePlate();
    void SetNameView(NameView view);
    void ShowMessage(NameView view, std::string_view text);
    /// Sends a name that is still pending, and shows either the wait for its answer or the name.
    void ResumeNameUpdate();
    void BeginEditing();
    void AcceptName();
    void OnTextFieldEvent(TextField::Event event);
    void OnMPServerUpdateName(MPNameResult result);
    void ShowAvatar();

    NameView nameView = NameView::Name;
    float messageTime = 0;

    PlayerNameLabel* nameLabel = nullptr;
    Sprite* editIcon = nullptr;
    Label* infoText = nullptr;
    Label* messageLabel = nullptr;
    TextField* nameField = nullptr;
    Sprite* avatarPicture = nullptr;
    MyMenuItem* okayButton = nullptr;
    MyMenuItem* cancelButton = nullptr;
    MyMenuItem* changeButton = nullptr;
};

} // namespace verdantia
