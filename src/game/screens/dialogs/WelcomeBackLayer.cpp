/*
 * Shows how long the player was away and what was earned, and settles the doubling when a video
 * closes. SetDeltaTimeAndCash stores both values, OnShow prints them and decides whether there is
 * an offer, and update enables the button once an ad is ready. A tap starts the video, and
 * HandleVideoAdDidHide then tells the zoo and slides the doubled sum in. The button's flags hold
 * the state of the offer: hidden means none, visible but disabled means waiting for an ad.
 */
#include "game/screens/dialogs/WelcomeBackLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/services/AdManager.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {

namespace {

constexpr int kPawboxChancePercent = 20;
constexpr char kOfferName[] = "double_idle_cash";

} // namespace

void WelcomeBackLayer::init() {
    MessageWindowLayer::init();
    SetTitle("IDLE CASH GAIN");

    // Both plates are placed from doubleButton, which CreateMenuItems sets, so the base init has
    // to run first.
    const Sprite* timePlate = AddPlate(From(doubleButton, 0, 680));
    AddLabel("Idle time:", From(timePlate, -120, 0), {.scale = 0.7f, .anchor = anchor::kRight});
    const Sprite* clock =
        AddPicture("ui_icon_time.png", From(timePlate, -60, 0), {.color = color::kSubtitleYellow, .z = kTextZ});
    timeLabel =
        AddLabel("", From(clock, 44, 0), {.scale = 0.7f, .anchor = anchor::kLeft, .color = color::kSubtitleYellow});

    cashPlate = AddPlate(From(doubleButton, 0, 170), "label2.png");
    AddLabel("Idle cash earned:", From(cashPlate, 0, 50), {.scale = 0.7f});
    // Neither the icon nor the label has a place yet; ShowCash centres them as a pair once the
    // text is known.
    cashIcon = AddPicture("hud_stats_cash.png", {}, {.anchor = anchor::kLeft, .z = kTextZ});
    cashLabel = AddLabel(
        "", {}, {.font = kOutlinedFont, .scale = 0.9f, .anchor = anchor::kRight, .color = color::kBrightGreen});
}

void WelcomeBackLayer::CreateMenuItems(MenuItems& items) {
    doubleButton = AddButton(items, ButtonTag::WatchVideo, "Double idle cash?", FromCentre(0, kButtonY),
                             {.images = "btn6", .scale = 0.8f});
}

void WelcomeBackLayer::SetDeltaTimeAndCash(double seconds, const BigNumber& cash) {
    secondsAway = seconds;
    idleCash = cash;
}

void WelcomeBackLayer::OnShow() {
    MessageWindowLayer::OnShow();
    scheduleUpdate();

    const bool offered = GetMainLayer()->IsDoubleIdleCashAvailable() && !idleCash.IsZero();
    doubleButton->setVisible(offered);
    // Starts disabled at each showing; update enables it in the first frame with an ad ready.
    doubleButton->setEnabled(false);
    if (offered) CreatePawboxChance(kPawboxChancePercent);

    ShowCash(idleCash);
    timeLabel->setText(TimeText::FormatTimeText3(secondsAway));
    whileShown.AddPicture("ui_idle_cash.png", From(cashPlate, 0, 244));
}

void WelcomeBackLayer::ShowCash(const BigNumber& cash) {
    // The last slide may have been cut short by closing the window.
    cashIcon->stopAllActions();
    cashLabel->stopAllActions();
    cashLabel->setText(CashText(cash));
    CentreInRow({cashIcon, cashLabel}, From(cashPlate, 0, -26));
}

void WelcomeBackLayer::SlideInCash() {
    // Needs the row at rest, as ShowCash leaves it. In a window 1000 wide, an icon at x 400 jumps
    // to -600 and moves by 1000 back to 400.
    const Vec2 distance{WindowSize().width, 0};
    for (Node* node : std::initializer_list<Node*>{cashIcon, cashLabel}) {
        node->setPosition(node->position() - distance);
        node->runAction(act::elasticOut(act::moveBy(1.5f, distance), 0.3f));
    }
}

void WelcomeBackLayer::update(float dt) {
    MessageWindowLayer::update(dt);
    const bool awaitsVideo = doubleButton->isVisible() && !doubleButton->isEnabled();
    if (awaitsVideo && AdManager::Instance().CanShowVideoAd()) doubleButton->setEnabled(true);
}

void WelcomeBackLayer::MenuCallback(Node* sender) {
    if (TappedTag(sender) == ButtonTag::WatchVideo) ShowVideoAd();
    MessageWindowLayer::MenuCallback(sender);
}

std::string WelcomeBackLayer::GetVideoAdWatchLogParam() const {
    return kOfferName;
}

void WelcomeBackLayer::HandleVideoAdDidHide() {
    MessageWindowLayer::HandleVideoAdDidHide();
    doubleButton->setVisible(false);
    ReleasePawboxChance();

    MainLayer& zoo = *GetMainLayer();
    // The draw gives 0 to 99, so the values 0 to 19 win, the same 20 percent that OnShow passes to
    // CreatePawboxChance.
    if (randomBelow(100) < kPawboxChancePercent) zoo.AcquirePawbox(false, kOfferName);
    zoo.OnDoubleIdleCash();
    zoo.DoubleIdleCashDone();
    pendingAppEvent = "VideoAd - double idle cash";

    ShowCash(idleCash * 2u);
    SlideInCash();
    PlaySound("doubleidlecash");
}

} // namespace verdantia
