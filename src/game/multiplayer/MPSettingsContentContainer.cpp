/*
 * Runs a profile page on which one plate shows, in turn, the player's name, a text field, a wait
 * notice or a refusal. SetNameView is the switch between these states, and the touches, the text
 * field's events, the server's answers and the timer in update all end up there. The name, the
 * pending name and the updatingName flag live in MainLayer, so the page reads them anew instead of
 * keeping copies. The avatar follows a separate path: ShowAvatar puts up the built-in picture
 * first and may then ask for the Facebook one, which OnImageAsyncLoaded fits into the frame.
 */
#include "game/multiplayer/MPSettingsContentContainer.h"

#include "engine/base/Log.h"
#include "framework/app/GameAudio.h"
#include "framework/services/FacebookManager.h"
#include "game/app/GameManager.h"
#include "game/multiplayer/PlayerNameLabel.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

// How long a refusal stays on the plate before update brings the name back.
constexpr float kMessageSeconds = 3;
constexpr float kAvatarSide = 160;
/// The room on the plate, and what the edit icon leaves of it.
constexpr float kPlateTextWidth = 760;
constexpr float kNameWidth = 640;
constexpr std::string_view kWaitText = "updating name, please wait...";

// The default also covers Accepted, but OnMPServerUpdateName handles that result before it asks
// for a text.
std::string_view RefusalText(MPNameResult result) {
    switch (result) {
    case MPNameResult::Failed: return "Failed to update name!";
    case MPNameResult::CantChange: return "You already have a profile name!";
    case MPNameResult::AlreadyInUse: return "This name is already used! Try another one!";
    case MPNameResult::Invalid: return "You entered an invalid name! Try another one!";
    case MPNameResult::Empty: return "You must enter a name!";
    default: return "Try another name!";
    }
}

// The profile name wins over the Facebook name, and the prompt appears when both are empty. The
// result can refer to text held by MainLayer, so use it at once and don't store it.
std::string_view NameToShow() {
    const MainLayer& zoo = *GetMainLayer();
    if (!zoo.playerName.empty()) return zoo.playerName;
    if (!zoo.fbUserName.empty()) return zoo.fbUserName;
    return "you need to set profile name";
}

} // namespace

// Has to run before Setup, which places the avatar frame relative to changeButton, and before the
// first SetNameView, which shows or hides the other two buttons.
void MPSettingsContentContainer::CreateMenuItems(MenuItems& items, int z) {
    const ButtonOptions style{.images = "btn1", .scale = 0.6f};
    okayButton = AddButton(items, ButtonTag::AcceptName, "Okay", FromCentre(-460, 64), style);
    cancelButton = AddButton(items, ButtonTag::CancelName, "Cancel", FromCentre(-100, 64), style);
    changeButton = AddButton(items, ButtonTag::ChangeAvatar, "Change", FromCentre(460, 64), style);
    MultiplayerContentContainer::CreateMenuItems(items, z);
}

void MPSettingsContentContainer::Setup() {
    CreateNamePlate();
    const Sprite* frame = page.AddPicture("avatar_frame.png", From(changeButton, 0, 160), {.color = kBlack});
    // The frame's own position is reused, so the picture stays centred on it if the button moves.
    // ShowAvatar below replaces the default picture with the player's choice.
    avatarPicture = page.AddPicture(AvatarPictureName(kDefaultAvatar), frame->position(), {.z = 67});
    page.AddLabel("User ID: " + GetMainLayer()->userId, FromCentre(0, -336),
                  {.scale = 0.5f, .color = color::kValueYellow});
    ShowAvatar();
    MultiplayerContentContainer::Setup();
}

void MPSettingsContentContainer::CreateNamePlate() {
    page.AddLabel("Profile name:", FromCentre(-280, 304), {.scale = 0.6f});
    const Sprite* plate = page.AddPlate(FromCentre(-280, 204), "label.png", color::kDeepBlue);
    nameLabel = page.Add(make<PlayerNameLabel>(plate->position(), kNameWidth), kTextZ);
    // Half the plate's width moves the icon to the right edge, and the -40 brings it back inside.
    // kNameWidth is narrower than kPlateTextWidth to leave room for it.
    editIcon = page.AddPicture("icon_edit.png", From(plate, -40, 4) + Vec2{HalfWidth(plate), 0},
                               {.tag = ButtonTag::EditProfile, .z = 68});
    // The plate's width is divided by Units(1) because the width option is given in layout units.
    infoText = page.AddParagraph(
        "Here you can change your profile name, but be careful, you will not be able to change it again!",
        From(plate, 0, -100), {.scale = 0.5f, .width = ScaledWidth(plate) / Units(1), .color = color::kValueYellow});
    messageLabel = page.AddLabel("", plate->position());

    nameField = page.Add(make<TextField>("<type your name here>", kPlayerNameFont, Units(kPlayerNameFontSize)), kTextZ);
    nameField->setPosition(plate->position());
    nameField->setMaxLength(kLongestPlayerName);
    // The callback keeps a bare pointer to this container, so the field must not send events after
    // the container is gone.
    nameField->setEventCallback([this](TextField::Event event) { OnTextFieldEvent(event); });
}

void MPSettingsContentContainer::update(float dt) {
    MultiplayerContentContainer::update(dt);
    // The timer runs only in the Message view; a Waiting text stays until an answer comes or
    // updatingName drops.
    if (nameView == NameView::Message && CountDown(messageTime, dt)) SetNameView(NameView::Name);
    // An update that the client sent on its own timer ends without a word to this tab.
    if (nameView == NameView::Waiting && !GetMainLayer()->updatingName) ResumeNameUpdate();
}

void MPSettingsContentContainer::Show() {
    MultiplayerContentContainer::Show();
    // The view is chosen again at each opening, so an edit or a refusal left from the last visit
    // gives way to the name or the wait notice.
    ResumeNameUpdate();
}

void MPSettingsContentContainer::Hide() {
    // Visibility is read before the base Hide can change it. Detaching ends the text input, which
    // would otherwise go on for a hidden field.
    if (isVisible()) nameField->detach();
    MultiplayerContentContainer::Hide();
}

void MPSettingsContentContainer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    MultiplayerContentContainer::HandleTouch(tag, row);
    switch (tag) {
    case ButtonTag::EditProfile: BeginEditing(); break;
    case ButtonTag::AcceptName: AcceptName(); break;
    case ButtonTag::CancelName:
        // The typed text stays in the field, which does no harm because BeginEditing empties it.
        SetNameView(NameView::Name);
        PlaySound("tap_button");
        break;
    case ButtonTag::ChangeAvatar: GetMainLayer()->ShowOverlayMenu(ScreenId::ChooseAvatar); break;
    default: break;
    }
}

// Each node's visibility follows from the view alone, so any view can follow any other. The
// Attached and Detached events that this may cause only refit the field and log, so they don't
// lead back here.
void MPSettingsContentContainer::SetNameView(NameView view) {
    nameView = view;
    // Read again at each switch, so a name that was just accepted shows as soon as the view
    // returns to Name.
    nameLabel->SetName(NameToShow());
    SetNodesVisible({nameLabel, editIcon, infoText}, view == NameView::Name);
    SetNodesVisible({nameField, okayButton, cancelButton}, view == NameView::Editing);
    messageLabel->setVisible(view == NameView::Waiting || view == NameView::Message);
    view == NameView::Editing ? nameField->attach() : nameField->detach();
}

// The view comes first, then the text, and the fitting last because it depends on the text's
// width. The time is set for Waiting too, but update counts it down only for Message.
void MPSettingsContentContainer::ShowMessage(NameView view, std::string_view text) {
    SetNameView(view);
    messageLabel->setText(text);
    FitToWidth(messageLabel, kPlateTextWidth, 0.5f);
    messageTime = kMessageSeconds;
}

void MPSettingsContentContainer::ResumeNameUpdate() {
    MainLayer& zoo = *GetMainLayer();
    if (!zoo.playerNameTemp.empty()) zoo.MPUpdateName([this](MPNameResult result) { OnMPServerUpdateName(result); });
    // The flag is read after the call above, so an update started by that call already counts as
    // running.
    zoo.updatingName ? ShowMessage(NameView::Waiting, kWaitText) : SetNameView(NameView::Name);
}

void MPSettingsContentContainer::BeginEditing() {
    PlaySound("tap_select");
    // Emptied before the field appears, so a refused or cancelled name doesn't come back.
    nameField->setText("");
    SetNameView(NameView::Editing);
}

// Reached from the Okay button and from the field's Submitted event. When nothing was sent, the
// plate goes straight back to the name, since no answer is to be waited for.
void MPSettingsContentContainer::AcceptName() {
    const bool sent = GetMainLayer()->MPSetPlayerName(nameField->text(),
                                                      [this](MPNameResult result) { OnMPServerUpdateName(result); });
    sent ? ShowMessage(NameView::Waiting, kWaitText) : SetNameView(NameView::Name);
    PlaySound("tap_button");
}

void MPSettingsContentContainer::OnTextFieldEvent(TextField::Event event) {
    // Typing and deleting change the text's width, so the field is fitted again on every event,
    // before the event itself is handled.
    FitToWidth(nameField, kPlateTextWidth, 1);
    switch (event) {
    case TextField::Event::Attached: logLine("attach"); break;
    case TextField::Event::Detached: logLine("detach"); break;
    case TextField::Event::Inserted: logLine("inster text"); break;
    case TextField::Event::Deleted: logLine("delete"); break;
    case TextField::Event::Submitted: AcceptName(); break;
    }
}

void MPSettingsContentContainer::OnMPServerUpdateName(MPNameResult result) {
    // An answer for a hidden page is dropped; the next Show takes the state from MainLayer
    // instead.
    if (!isVisible()) return;
    result == MPNameResult::Accepted ? SetNameView(NameView::Name)
                                     : ShowMessage(NameView::Message, RefusalText(result));
}

void MPSettingsContentContainer::FBUserLogIn() {
    MultiplayerContentContainer::FBUserLogIn();
    ShowAvatar();
}

void MPSettingsContentContainer::FBUserLogOut() {
    MultiplayerContentContainer::FBUserLogOut();
    // Only the label's text is renewed, because the Facebook name may have been the one on show.
    // Going through SetNameView would break off an edit or a message.
    nameLabel->SetName(NameToShow());
    ShowAvatar();
}

void MPSettingsContentContainer::ShowAvatar() {
    const int avatar = GetMainLayer()->avatarId;
    // Stopped before the new picture is set, so that a download begun for the previous avatar
    // can't replace it later.
    StopFetchingPictures();
    avatarPicture->setPicture(AvatarPictureName(avatar));
    // Fitting a downloaded picture into the square may have changed the scale; the built-in ones
    // are shown at 1.
    avatarPicture->setScale(1);

    const FacebookManager& social = FacebookManager::Instance();
    // A chosen avatar takes precedence over the Facebook picture. Until the download arrives, or
    // if it fails, the default avatar stays in place.
    if (avatar == kDefaultAvatar && social.IsLoggedIn())
        FetchFBProfilePicture(social.GetMeUserId(), kSocialPictureSize, false);
}

void MPSettingsContentContainer::OnImageAsyncLoaded(const Picture* picture) {
    ShowPictureInSquare(avatarPicture, picture, Units(kAvatarSide));
}

} // namespace verdantia
