/*
 * Checks pop-up windows through the Offer window, which adds to MessageWindowLayer a button, a
 * brag button, two tagged pictures and a label. Touches on the button or a picture arrive in
 * Offer::MenuCallback, which notes the tag before the base class acts on it. Rewards come out as
 * strings in the fake host's events, once the test itself plays the platform and calls the menu
 * with a share result or the end of a video ad. Pictures to be shared end up as requests in
 * ShareSheet.
 */
#include "UiTest.h"
#include "framework/app/AppConfig.h"
#include "framework/ui/MessageBoxLayer.h"
#include "platform/Platform.h"

#include <sys/stat.h>

namespace verdantia {
namespace {

class Offer : public MessageWindowLayer {
public:
    void CreateMenuItems(MenuItems& items) override {
        yes = AddButton(items, ButtonTag::Yes, "Yes", FromCentre(0, 0), {.icon = "icon_gem.png", .iconX = -150});
        CreateBragMenuItem(items, FromCentre(0, kButtonY));
    }

    void OnShow() override {
        scheduleUpdate();
        // Both pictures lie on the same spot and differ in tag and z, 68 against 67, so that a tap
        // shows which of them wins; it is the lower one. Through whileShown they are made anew at
        // each showing.
        whileShown.AddBlock({100, 100}, FromCentre(0, 300), {.tag = ButtonTag::CloudLoad, .z = 68});
        whileShown.AddBlock({100, 100}, FromCentre(0, 300), {.tag = ButtonTag::CloudSave, .z = 67});
        whileShown.Into(this).AddLabel("Only now", FromCentre(0, 200));
        MessageWindowLayer::OnShow();
    }

    void MenuCallback(Node* sender) override {
        taps.push_back(TappedTag(sender));
        // The window closes itself while its own tap is being handled, and the base class still
        // gets the sender afterwards.
        if (TappedTag(sender) == ButtonTag::CloudSave) OnBack(true);
        MessageWindowLayer::MenuCallback(sender);
    }

    std::string GetVideoAdWatchLogParam() const override { return "offer"; }
    ScreenId GetOverlayLayerId() const override { return tagAs<ScreenId>(); }

    MyMenuItem* yes = nullptr;
    std::vector<ButtonTag> taps;
};

struct ShareSheet : platform::Share {
    void share(const platform::ShareRequest& request) override { requests.push_back(request); }

    std::vector<platform::ShareRequest> requests;
};

struct ReadyAds : platform::UnityAds {
    bool isReady(std::string_view) const override { return true; }
};

class PopUpTest : public UiTest {
protected:
    PopUpTest() { platform::Platform::get().share = std::make_unique<ShareSheet>(); }

    // The cast holds because the constructor has put a ShareSheet in place as the platform's share
    // service.
    static auto& Shares() { return static_cast<ShareSheet&>(*platform::Platform::get().share).requests; }

    void Brag(ShareReason reason, BragReward reward) {
        offer->ShowBragMenuItem(reason, reward);
        TapOn(Shown(kBragCaption));
        frame();
    }

    static constexpr std::string_view kBragCaption = "Brag & earn +3";

    Offer* offer = Open<Offer>();
};

TEST_F(PopUpTest, ButtonsSlideInWithTheWindowAndTheirFacesSinkWhilePressed) {
    menu->ShowMenu(kWindowId);
    // Showing the window again restarts the slide, one window height above its resting place.
    EXPECT_EQ(offer->yes->worldBox().centre(), FromCentre(0, WindowSize().height));
    wait(0.3);
    EXPECT_EQ(Shown("Yes")->worldBox().centre().y, FromCentre(0, 14).y);

    press(FromCentre(0, 0));
    // The face rests at 14 and sinks by 16 to -2, and the icon goes with it.
    EXPECT_EQ(Shown("Yes")->worldBox().centre().y, FromCentre(0, -2).y);
    EXPECT_EQ(offer->yes->GetIcon()->worldBox().centre(), FromCentre(-150, -2));
    EXPECT_TRUE(offer->taps.empty());
    release();
    EXPECT_EQ(offer->taps, std::vector{ButtonTag::Yes});
    EXPECT_EQ(sounds, Events{"tap_button"});
}

TEST_F(PopUpTest, TheLowerPictureWinsATapAndItsHandlerMayCloseTheWindow) {
    tap(FromCentre(0, 300));
    EXPECT_EQ(offer->taps, std::vector{ButtonTag::CloudSave});
    EXPECT_FALSE(menu->IsOverlayMenuVisible());
    tap(FromCentre(0, 0));
    EXPECT_EQ(zoo->taps, 1);
}

TEST_F(PopUpTest, WhatIsMadeWhileShownGoesWithTheWindow) {
    // The count is taken with the window open, so its own pictures and label are in it and have to
    // be there again, no more and no fewer, after the next showing.
    const int nodes = RefCounted::liveCount();
    offer->CreatePawboxChance(25);
    offer->ShowGameLink();
    offer->CreateFeatureUnlockProgress(5, 400);
    offer->ShowLockedScreen("Locked");
    EXPECT_TRUE(Shown("25% chance"));

    menu->ShowMenu(kWindowId);
    frame();
    EXPECT_EQ(RefCounted::liveCount(), nodes);
    wait(0.3);
    TapOn(offer->yes);
    EXPECT_EQ(offer->taps, std::vector{ButtonTag::Yes});
}

TEST_F(PopUpTest, UnderTheLockedVeilOnlyTheCloseButtonWorks) {
    offer->ShowLockedScreen("Locked");
    TapOn(offer->yes);
    tap(FromCentre(0, 300));
    EXPECT_TRUE(offer->taps.empty());
    EXPECT_EQ(sounds, (Events{"disabled", "disabled"}));
    EXPECT_TRUE(menu->IsOverlayMenuVisible());

    TapOn(Shown("ui_close.png"));
    EXPECT_FALSE(menu->IsOverlayMenuVisible());
}

TEST_F(PopUpTest, TheGemCounterAndTheGameLinkOpenTheirScreensWithTheWayBack) {
    offer->ShowGemsInfo(true);
    TapOn(Shown("~7"));
    offer->ShowGemsInfoLink(false);
    TapOn(Shown("~7"));
    EXPECT_EQ(Take(host.events), Events{"open 16 back to 23 tab -1"});

    offer->ShowGameLink();
    Node* icon = offer->childByTag(ButtonTag::GameLink);
    wait(0.5);
    TapOn(icon);
    EXPECT_EQ(host.events, Events{"open 50 back to 23 tab -1"});
    EXPECT_TRUE(host.linkedGame);
}

TEST_F(PopUpTest, AVideoPaysOnceUnlessItWasSkipped) {
    const Events paid{"score 30", "watched offer"};
    // Null stands for a provider that reports no completion, just the closing, which still pays.
    // The closing is reported twice to show that the second one pays nothing.
    const auto watch = [&](std::optional<bool> skipped) {
        offer->ShowVideoAd();
        if (skipped) menu->OnVideoAdVideoCompleted(*skipped);
        menu->OnVideoAdDidHide();
        menu->OnVideoAdDidHide();
        return Take(host.events);
    };
    EXPECT_EQ(watch(false), Events{}) << "no video was ready";

    platform::Platform::get().unityAds = std::make_unique<ReadyAds>();
    AppConfig::Instance().setEnableVideoAds(true);
    AppConfig::Instance().setVideoAdProviders("UnityAds");
    EXPECT_EQ(watch(false), paid);
    EXPECT_EQ(watch(true), Events{});
    EXPECT_EQ(watch(std::nullopt), paid) << "the earlier skip must not count against this video";

    offer->ShowVideoAd();
    // The window is gone before the video ends, so nobody is left to be paid.
    menu->HideOverlayMenu(false);
    menu->OnVideoAdDidHide();
    EXPECT_EQ(host.events, Events{});
}

TEST_F(PopUpTest, ABragSharesASmallScreenshotAndPaysByItsReward) {
    const std::pair<BragReward, Events> cases[] = {
        {BragReward::Gems, {"score 300", "gems 3", "+3 icon_gem.png"}},
        {BragReward::MythicalCoins, {"score 300", "coins 3", "+3 icon_mythical_coin.png", "stats brag"}},
        {BragReward::None, {"stats brag"}},
    };
    for (const auto& [reward, expected] : cases) {
        Brag(ShareReason::Stats, reward);
        menu->OnSocialShareDone(ShareResult::Shared);
        EXPECT_EQ(Take(host.events), expected);
        EXPECT_FALSE(Shown(kBragCaption) || Shown("logo_share.png"));
    }

    ASSERT_EQ(Shares().size(), 3u);
    EXPECT_EQ(Shares()[0].text, "Look at my stats! Who's the boss?");
    const std::optional<Image> picture = Image::load(Shares()[0].image);
    ASSERT_TRUE(picture);
    // 1000 by 625 keeps the 1.6 to 1 shape of the 2048 by 1280 screen.
    EXPECT_EQ(picture->width, 1000);
    EXPECT_EQ(picture->height, 625);
    EXPECT_EQ(picture->channels, 3) << "the shared picture has no alpha";
}

TEST_F(PopUpTest, OnlyTheScreenThatSharedIsPaid) {
    Brag(ShareReason::Stats, BragReward::Gems);
    Open<Offer>(ScreenId::GameLink);
    menu->OnSocialShareDone(ShareResult::Shared);
    EXPECT_EQ(host.events, Events{});
}

TEST_F(PopUpTest, APictureThatCannotBeSavedSharesNothingAndBringsTheButtonBack) {
    for (const char* file : {"share.png", "screenshot.png"}) {
        const std::string path = engine->files().writablePath() + file;
        removeFile(path);
        // A directory at the file's path makes writing the picture fail; a file left there is
        // removed first so that mkdir can succeed.
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        Brag(ShareReason::Stats, BragReward::Gems);
        EXPECT_TRUE(Shares().empty()) << file;
        EXPECT_TRUE(Shown(kBragCaption)) << file;
        EXPECT_FALSE(manager->shareInProgress);
    }
}

TEST_F(PopUpTest, AHeldButtonRepeatsEverFaster) {
    offer->yes->SetEnableRepeatedEventsOnTapAndHold(true);
    press(FromCentre(0, 0));
    // The waits add up to 0.35, 0.45, 0.7, 0.9 and 1.05 seconds held, with repeats at ever shorter
    // gaps.
    for (const auto& [seconds, repeats] : {std::pair{0.35, 0u}, {0.1, 1u}, {0.25, 2u}, {0.2, 3u}, {0.15, 4u}}) {
        wait(seconds);
        EXPECT_EQ(offer->taps.size(), repeats);
    }
    // Disabling the button ends the repeats though the finger is still down.
    offer->yes->setEnabled(false);
    wait(1);
    EXPECT_EQ(offer->taps.size(), 4u);
}

TEST_F(PopUpTest, AMessageWrapsAtTheSameWidthAtAnyScale) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "zoo ";
    auto* box = Open<MessageBoxLayer>(ScreenId::GameLink);
    for (const float scale : {0.5f, 1.0f}) {
        box->SetMessageText(text, scale);
        EXPECT_NEAR(ScaledWidth(Shown(text)), 720, 80) << scale;
    }
}

TEST_F(PopUpTest, LayoutShrinksAndKeepsClearOfANotch) {
    manager->isNotchedScreen = true;
    // Under a notch distances shrink to 0.825, 200 to 165 and 400 to 330, and the corner moves in
    // by 100 across and 60 down.
    EXPECT_EQ(FromTopLeft(200, 400), (Vec2{100 + 165, 1280 - 60 - 330}));
    EXPECT_EQ(FromRight(200, -400), (Vec2{2048 - 100 - 165, 640 - 330}));

    Sprite* narrow = zoo->AddBlock({200, 10}, {}, {.anchor = anchor::kRight});
    Sprite* wide = zoo->AddBlock({800, 10}, {});
    for (Sprite* block : {narrow, wide}) FitToWidth(block, 400, 1);
    CentreInRow({narrow, wide}, {1000, 50}, 200);
    // The widths come to 165 and 330, the second being 400 shrunk, and the gap to 165: 660 in all,
    // so the row runs from 670 to 1330 about 1000. The right anchor of the first block makes no
    // difference.
    EXPECT_FLOAT_EQ(narrow->boundingBox().x, 1000 - 330);
    EXPECT_FLOAT_EQ(wide->boundingBox().x, 1000);
    EXPECT_FLOAT_EQ(wide->boundingBox().right(), 1000 + 330);
}

} // namespace
} // namespace verdantia
