/*
 * Greets the player with a picture, a text and a play button, and adds a cloud icon when a saved
 * zoo may exist. OnShow builds the content and asks MayHaveCloudSave about the icon, and
 * MenuCallback tells the two by tag: the icon opens the sync menu over this window, while the
 * button logs the start of the tutorial and closes it.
 */
#include "game/screens/dialogs/WelcomeToZooLayer.h"

#include "engine/actions/Actions.h"
#include "framework/services/CloudStoreManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

/// Whether the cloud holds a zoo is known only once the player has signed in.
bool MayHaveCloudSave() {
    const CloudStoreManager& cloud = CloudStoreManager::Instance();
    // A signed-out player gets the icon because the answer is still unknown; a signed-in one gets
    // it only if a state is stored.
    return sharedGameManager().GetAndroidPlatform() == AndroidPlatform::Amazon && cloud.IsAvailable() &&
           (!cloud.IsSignedIn() || sharedGameManager().HasStateStoredOnCloud());
}

} // namespace

void WelcomeToZooLayer::init() {
    MessageWindowLayer::init();
    SetTitle("WELCOME TO ZOO");
}

void WelcomeToZooLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::Yes, "Play now!", FromCentre(0, kButtonY), {.images = "btn6", .scale = 0.8f});
}

void WelcomeToZooLayer::OnShow() {
    MessageWindowLayer::OnShow();
    whileShown.AddPicture("ui_animals.png", FromCentre(0, kButtonY + 290), {.scale = 0.75f});
    whileShown.AddParagraph("Hey boss! I'm Bobo, your personal assistant. Welcome to your new ZOO. "
                            "We have a few animals ready to build an awesome VERDANTIA!",
                            FromCentre(0, kButtonY + 740), {.scale = 0.7f, .width = 800, .z = kPictureZ});
    if (MayHaveCloudSave()) ShowCloudIcon();
    closeButton->setVisible(false);
    scheduleUpdate();
}

void WelcomeToZooLayer::ShowCloudIcon() {
    const Vec2 rest{closeButton->position().x, FromBottom(0, 130).y};
    Sprite* icon = whileShown.Into(this).AddPicture("hud_cloudsync.png", rest,
                                                    {.anchor = {0.46f, 0.42f}, .tag = ButtonTag::CloudSync});
    // Starts below the bottom edge and rises to its rest in 0.2 s.
    icon->setPositionY(-HalfHeight(icon));
    icon->runAction(act::moveTo(0.2f, rest));
}

void WelcomeToZooLayer::MenuCallback(Node* sender) {
    const ButtonTag tag = TappedTag(sender);
    if (tag == ButtonTag::CloudSync) {
        GetMainLayer()->ShowOverlayMenu(ScreenId::CloudSync);
        PlaySound("tap_button");
        // Returns before the base call, and without OnBack, so this window stays open under the
        // menu.
        return;
    }
    if (tag == ButtonTag::Yes) {
        LogEvent(analytics::kTutorialBegin);
        OnBack(false);
    }
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
