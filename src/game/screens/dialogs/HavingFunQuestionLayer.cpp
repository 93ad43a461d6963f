/*
 * Asks a yes-or-no question over a picture of animals from which hearts keep rising. OnShow builds
 * the picture and starts the heart timer, and update counts it down and spawns a heart each time
 * it runs out. Either answer goes through Answer, which logs it, closes this window and opens the
 * rating request or the feedback request.
 */
#include "game/screens/dialogs/HavingFunQuestionLayer.h"

#include "engine/base/Random.h"
#include "framework/services/FacebookManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr float kHeartSeconds = 0.2f;
// Largest shift on each axis: a heart at the spot (-180, 120) appears with x from -210 to -150 and
// y from 90 to 150.
constexpr float kHeartScatter = 30;
/// The animals' heads, from the middle of their picture.
constexpr Vec2 kHeartSpots[] = {{-180, 120}, {-10, 0}, {190, 110}};

} // namespace

void HavingFunQuestionLayer::init() {
    MessageWindowLayer::init();
    SetTitle("HAVING FUN?");
}

void HavingFunQuestionLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::No, "No", FromCentre(-200, kButtonY), {.images = "btn2_purple"});
    AddButton(items, ButtonTag::Yes, "Yes", FromCentre(200, kButtonY), {.images = "btn2"});
}

void HavingFunQuestionLayer::OnShow() {
    scheduleUpdate();
    whileShown.AddLabel("Your animals love you!", FromCentre(0, kButtonY + 720), {.scale = 0.7f});
    whileShown.AddLabel("Are you enjoying the game?", FromCentre(0, kButtonY + 140), {.scale = 0.7f});
    animals = whileShown.AddPicture("ui_animals.png", FromCentre(0, kButtonY + 420), {.scale = 0.9f});
    MessageWindowLayer::OnShow();
    // Hidden after the base class has shown the window, leaving Yes and No as the visible choices.
    closeButton->setVisible(false);
    heartTimer = kHeartSeconds;
}

void HavingFunQuestionLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    if (!CountDown(heartTimer, dt)) return;
    // The first heart comes after 0.2 seconds, later ones after a random 0.2 to 0.4, so they don't
    // fall into a steady beat.
    heartTimer = randomBetween(kHeartSeconds, 2 * kHeartSeconds);
    SpawnHeart();
}

void HavingFunQuestionLayer::SpawnHeart() {
    Vec2 spot = kHeartSpots[randomBelow(static_cast<int>(std::size(kHeartSpots)))];
    spot += Vec2{randomBetween(-kHeartScatter, kHeartScatter), randomBetween(-kHeartScatter, kHeartScatter)};
    // Placed relative to the picture, so the spots stay on the heads if the picture is moved.
    // OnShow must have set animals first.
    GetMainLayer()->SpawnHeartForMsgWnd(messageWindow, From(animals, spot.x, spot.y));
}

void HavingFunQuestionLayer::MenuCallback(Node* sender) {
    switch (TappedTag(sender)) {
    case ButtonTag::Yes: return Answer(true);
    case ButtonTag::No: return Answer(false);
    default: MessageWindowLayer::MenuCallback(sender);
    }
}

void HavingFunQuestionLayer::Answer(bool havingFun) {
    FacebookManager& social = FacebookManager::Instance();
    if (social.IsLoggedIn()) social.OnAppEvent(havingFun ? "Having Fun - Yes" : "Having Fun - No");
    LogItemEvent("gameisfun", havingFun ? "yes" : "no");
    // This window is closed before the next one is opened.
    OnBack(false);
    GetMainLayer()->ShowOverlayMenu(havingFun ? ScreenId::RateGame : ScreenId::NotHavingFun);
}

} // namespace verdantia
