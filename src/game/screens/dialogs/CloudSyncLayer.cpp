/*
 * Shows a window with a save and a load choice and reports the outcome in two text lines. `OnShow`
 * builds the contents anew, picks the status for the store's availability and greys out what
 * cannot be done. Taps arrive by tag in `MenuCallback`, and `Save` and `Load` check through
 * `Press` whether the action is allowed at that moment before they act.
 */
#include "game/screens/dialogs/CloudSyncLayer.h"

#include "framework/services/CloudStoreManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

namespace verdantia {

namespace {

constexpr Color kGreyed{166, 166, 166};
constexpr TextOptions kStatusText{.scale = 0.6f, .width = 800, .color = {255, 255, 0}};
constexpr float kPressedScale = 0.9f;

bool IsAmazonStore() {
    return sharedGameManager().GetAndroidPlatform() == AndroidPlatform::Amazon;
}

/// A game that has not begun must not take the place of a saved one.
bool CanSave() {
    return CloudStoreManager::Instance().IsAvailable() && GetMainLayer()->CurrentTutorialStep != TutorialStep::Welcome;
}

bool CanLoad() {
    return sharedGameManager().HasStateStoredOnCloud();
}

} // namespace

void CloudSyncLayer::Choice::SetGreyed(bool greyed) const {
    picture->setColor(greyed ? kGreyed : kWhite);
    caption->setColor(greyed ? kGreyed : kWhite);
}

// Gives a sound for both outcomes, but shrinks the picture just for an allowed tap; `update` then
// brings the scale back to 1.
bool CloudSyncLayer::Choice::Press(bool allowed) const {
    PlaySound(allowed ? "tap_select" : "disabled");
    if (allowed) picture->setScale(kPressedScale);
    return allowed;
}

void CloudSyncLayer::init() {
    MessageWindowLayer::init();
    SetTitle("CLOUD SYNC");
}

void CloudSyncLayer::OnShow() {
    MessageWindowLayer::OnShow();
    scheduleUpdate();

    whileShown.AddParagraph(fmt::format("You can save your progress to the cloud, so you can restore it if something "
                                        "bad happens to the game, or you can sync across {} devices!",
                                        IsAmazonStore() ? "Amazon" : "Android"),
                            FromCentre(0, 320));
    saveChoice = AddChoice(ButtonTag::CloudSave, "ui_cloud_save.png", "SAVE", -180);
    loadChoice = AddChoice(ButtonTag::CloudLoad, "ui_cloud_load.png", "LOAD", 180);

    const bool available = CloudStoreManager::Instance().IsAvailable();
    // The way back is explained until the intro is marked done, and the status text moves up to
    // make room for it.
    const bool introducing = available && !GetMainLayer()->CloudSyncIntroDone;
    statusLabel = whileShown.AddParagraph("", FromCentre(0, introducing ? -220 : -300), kStatusText);
    dateLabel = whileShown.AddParagraph("", From(statusLabel, 0, -60), kStatusText);
    if (available) {
        ShowCloudState();
    } else {
        ShowStatus(IsAmazonStore() ? "Amazon games client not initialized!" : "Cloud sync not supported.");
    }
    // Needs `dateLabel` in place, since the explanation is positioned from it even when the date
    // is hidden.
    if (introducing) ShowWayBack();

    // Greying is appearance alone; `Press` decides whether a tap counts.
    saveChoice.SetGreyed(!CanSave());
    loadChoice.SetGreyed(!CanLoad());
}

CloudSyncLayer::Choice CloudSyncLayer::AddChoice(ButtonTag tag, std::string_view file, std::string_view caption,
                                                 float x) {
    // The picture carries the tag that `MenuCallback` switches on; the caption has none.
    Sprite* picture = whileShown.AddPicture(file, FromCentre(x, -40), {.tag = tag});
    return {picture, whileShown.AddLabel(caption, From(picture, 0, -140), {.scale = 0.6f})};
}

void CloudSyncLayer::ShowCloudState() {
    if (!CloudStoreManager::Instance().IsSignedIn()) {
        GetMainLayer()->OnExternalTaskBegin(true);
        CloudStoreManager::Instance().SignIn();
    }
    // The timestamp is read only once a stored state is known to exist.
    if (!CanLoad()) return ShowStatus("There's no save on the cloud.");
    statusLabel->setText("Last save on:");
    dateLabel->setText(Dates::FormatTimeToDate(sharedGameManager().GetCloudSaveTimestamp()));
}

/// The three buttons that lead from the zoo to this window.
void CloudSyncLayer::ShowWayBack() {
    constexpr float kCogScale = 0.45f;
    const Label* question = whileShown.AddLabel("How can I find cloud sync?", From(dateLabel, 0, -70), {.scale = 0.6f});
    const Sprite* cog = whileShown.AddPicture("ui_settings.png", From(question, 0, -80), {.scale = kCogScale});
    // The offset is scaled with the cog, 5 * 0.45 = 2.25, so the icon keeps its place if the scale
    // changes.
    whileShown.AddPicture("ui_settings_icon.png", From(cog, 0, 5 * kCogScale),
                          {.scale = kCogScale, .anchor = {0.5f, 0.53f}, .z = kTextZ});
    whileShown.AddPicture("hud_menu.png", From(cog, -180, 0), {.scale = 0.5f});
    whileShown.AddPicture("ui_settings_cloud_sync.png", From(cog, 180, 0), {.scale = 0.4f});
    for (const float x : {-90, 90}) whileShown.AddLabel(">>", From(cog, x, 0), {.font = kOutlinedFont, .scale = 0.7f});
}

void CloudSyncLayer::ShowStatus(std::string_view text) {
    statusLabel->setText(text);
    // The date belongs to the "Last save on:" line and would mislead under another message. It
    // stays hidden until the window is shown again.
    dateLabel->setVisible(false);
}

void CloudSyncLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    ScaleBackSprite(saveChoice.picture, 1);
    ScaleBackSprite(loadChoice.picture, 1);
}

void CloudSyncLayer::MenuCallback(Node* sender) {
    switch (TappedTag(sender)) {
    case ButtonTag::CloudSave: return Save();
    case ButtonTag::CloudLoad: return Load();
    default: MessageWindowLayer::MenuCallback(sender);
    }
}

void CloudSyncLayer::Save() {
    if (!saveChoice.Press(CanSave())) return;
    const bool saved = sharedGameManager().SaveState(true);
    ShowStatus(saved ? "Game progress saved to the cloud." : "Could not save to the cloud.");
    // A first save can make loading possible, so the load choice is judged again.
    loadChoice.SetGreyed(!CanLoad());
}

void CloudSyncLayer::Load() {
    if (!loadChoice.Press(CanLoad())) return;
    // Written before `SetupFromCloud`, because the label must not be touched once that call has
    // closed the window.
    ShowStatus("Game progress loaded from the cloud.");
    // Closes this window, so nothing that it shows may be used afterwards.
    GetMainLayer()->SetupFromCloud();
    // Set through the main layer and not through this window's own contents, which may no longer
    // be used here.
    GetMainLayer()->IgnoreNextTouch = true;
}

} // namespace verdantia
