/*
 * Drives a scrolling list of cards inside a menu window with simulated touches and checks what
 * comes out: reported taps, scroll offset, sounds and calls to the fake host. Opening the Shop
 * fills its list with ten cards, and a touch on a card ends in Shop::HandleTouch, which notes the
 * tag and the row. Filling again replaces the cards, so a Card pointer fetched earlier is then
 * good for comparison only. The brag tests use the same window, with a brag button in place of one
 * card's action button.
 */
#include "UiTest.h"
#include "framework/ui/SharedMenuLayer.h"

namespace verdantia {
namespace {

constexpr float kCardSize = 400;
constexpr float kCardPitch = kCardSize + 36;
// Comes to 132, the farthest the content may be pulled past either end.
constexpr float kOverscroll = 0.33f * kCardSize;

/// A tagged picture with an action button below it.
class Card : public MenuContentItem {
public:
    void init() override {
        MenuContentItem::init();
        picture = AddBlock({200, 200}, {0, 60}, {.tag = ButtonTag::Animalopedia});
        CreateMenuItem({0, -120}, "icon_gem.png", "Buy", ButtonTag::Upgrade, "btn2");
    }
    float GetItemSize() const override { return kCardSize; }
    ShareReason GetBragReason() const override { return ShareReason::Specialist; }

    Sprite* picture = nullptr;
};

class ListWithButton : public MenuContentContainer {
    void CreateMenuItems(MenuItems& items, int z) override {
        // OwnButton takes the first child of itemsMenu, so this button has to be added before the
        // base class adds its items. It starts hidden, and the one test that taps it makes it
        // visible.
        AddButton(items, ButtonTag::LogIn, "Connect", FromCentre(600, -320), {.visible = false});
        MenuContentContainer::CreateMenuItems(items, z);
    }

public:
    Node* OwnButton() const { return itemsMenu->children().front(); }
};

class Shop : public SharedMenuLayer {
public:
    void init() override {
        SharedMenuLayer::init();
        list = CreateContentContainer<ListWithButton>(0);
        selectedTab = 2;
    }

    void OnShow() override {
        SharedMenuLayer::OnShow();
        Fill(10);
        list->Show();
    }

    void HandleTouch(ButtonTag tag, ScrollableContentItem* row) override {
        SharedMenuLayer::HandleTouch(tag, row);
        taps.emplace_back(tag, row);
        // The count is read before Fill empties the list, so the same number of new cards replaces
        // the old ones while the tap is still being handled.
        if (refillOnTap) Fill(list->GetItemsCount());
    }

    void Fill(int count) {
        list->RemoveAllItems();
        for (int i = 0; i < count; ++i) list->AddItem(make<Card>());
    }

    ListWithButton* list = nullptr;
    std::vector<std::pair<ButtonTag, ScrollableContentItem*>> taps;
    bool refillOnTap = false;
};

class ListWindowTest : public UiTest {
protected:
    using Taps = decltype(Shop::taps);

    Card* CardAt(int index) { return static_cast<Card*>(list->GetItem(index)); }
    Vec2 Scroll() { return list->GetContentNode()->position(); }

    /// Drags, and rests before lifting so that the list is hardly flung.
    void Drag(Vec2 by) {
        press(kGrip);
        move(kGrip + by);
        wait(5);
        release();
    }

    /// Inside the list, above the cards' pictures.
    static constexpr Vec2 kGrip{1024, 900};

    Shop* shop = Open<Shop>();
    ListWithButton* list = shop->list;
};

TEST_F(ListWindowTest, OpensScrollsTakesARowsTapOnceClosesAndLeavesTheNextTapToTheZoo) {
    Drag({-2 * kCardPitch, 0});
    wait(1);
    EXPECT_NEAR(Scroll().x, -2 * kCardPitch, 5);
    EXPECT_TRUE(shop->taps.empty());

    TapOn(CardAt(5)->GetMenuItem());
    EXPECT_EQ(shop->taps, (Taps{{ButtonTag::Upgrade, CardAt(5)}}));

    TapOn(Shown("ui_close.png"));
    EXPECT_FALSE(menu->IsOverlayMenuVisible());
    EXPECT_EQ(list->GetItemsCount(), 0);
    EXPECT_EQ(sounds, (Events{"tap_button", "tap_hud"}));
    EXPECT_EQ(zoo->taps, 0);

    tap(kGrip);
    EXPECT_EQ(zoo->taps, 1);
}

TEST_F(ListWindowTest, ATaggedPictureIsReportedOnceEvenIfItsHandlerReplacesTheRows) {
    // Two cards take 872 and fit the view, ten have to scroll; a tap has to be reported once in
    // both cases.
    for (const int cards : {2, 10}) {
        for (const bool refill : {false, true}) {
            shop->Fill(cards);
            shop->refillOnTap = refill;
            Card* card = CardAt(1);
            TapOn(card->picture);
            EXPECT_EQ(std::exchange(shop->taps, {}), (Taps{{ButtonTag::Animalopedia, card}})) << cards << " cards";
        }
    }
}

TEST_F(ListWindowTest, APictureIsTappedOnlyWhileVisibleAndWithinTheTapDistance) {
    const Vec2 point = CardAt(1)->picture->worldBox().centre();
    // A touch that slips 23 before lifting still counts as a tap, and one that slips 24 does not.
    for (const auto& [slip, reports] : {std::pair{23.0f, 1u}, {24.0f, 0u}}) {
        press(point);
        move(point + Vec2{0, slip});
        release();
        EXPECT_EQ(std::exchange(shop->taps, {}).size(), reports) << slip;
    }
    CardAt(1)->picture->setVisible(false);
    tap(point);
    EXPECT_TRUE(shop->taps.empty());
}

TEST_F(ListWindowTest, SlidingOffAButtonLetsItGoForGoodAndADisabledOneIsNotPressed) {
    MyMenuItem* button = CardAt(0)->GetMenuItem();
    const Vec2 point = button->worldBox().centre();
    press(point);
    EXPECT_TRUE(button->isSelected());
    move(point + Vec2{300, 0});
    // Coming back to the button does not select it again; the empty list of taps further down also
    // covers this release.
    move(point);
    EXPECT_FALSE(button->isSelected());
    release();

    CardAt(0)->MenuItemSetEnabled(false);
    tap(point);
    EXPECT_TRUE(shop->taps.empty());
    EXPECT_EQ(Scroll(), Vec2{});
}

TEST_F(ListWindowTest, TheListsOwnButtonIsHitWhereItIsDrawnHoweverFarTheRowsHaveScrolled) {
    list->OwnButton()->setVisible(true);
    list->FocusItem(3, false);
    // The rows have scrolled but the button has not, so it is hit at its own place. The null row
    // tells the handler that no card was touched.
    TapOn(list->OwnButton());
    EXPECT_EQ(shop->taps, (Taps{{ButtonTag::LogIn, nullptr}}));
}

TEST_F(ListWindowTest, ContentPulledOrFlungPastAnEndStopsThereAndSpringsBack) {
    press(kGrip);
    move(kGrip + Vec2{600, 0});
    EXPECT_FLOAT_EQ(Scroll().x, kOverscroll);
    release();
    wait(1);
    EXPECT_EQ(Scroll().x, 0);

    // The end offset is negative, the view's width less 4360, so std::min below finds the farthest
    // point of the fling.
    const float end = list->clipRegion().width - 10 * kCardPitch;
    press(kGrip);
    move(kGrip - Vec2{600, 0});
    release();
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        farthest = std::min(farthest, Scroll().x);
    }
    EXPECT_FLOAT_EQ(farthest, end - kOverscroll);
    EXPECT_FLOAT_EQ(Scroll().x, end);
}

TEST_F(ListWindowTest, AVerticalListStacksDownwardsAndScrollsUp) {
    list->orientation = ListOrientation::Vertical;
    shop->Fill(5);
    const Rect view = list->clipRegion();
    // Card 1 sits one and a half pitches, 654, below the top of the view.
    EXPECT_EQ(CardAt(1)->position(), (Vec2{view.centre().x, view.top() - 1.5f * kCardPitch}));

    list->FocusItem(3, true);
    wait(1);
    // Focusing puts the card at 0.7 of the view's height: the scroll offset and the card's own y
    // add up to that.
    EXPECT_FLOAT_EQ(Scroll().y, 0.7f * view.height - CardAt(3)->position().y);
    TapOn(CardAt(3)->picture);
    EXPECT_EQ(shop->taps, (Taps{{ButtonTag::Animalopedia, CardAt(3)}}));
}

TEST_F(ListWindowTest, NothingMovesAListThatFitsItsViewOrThatTheTutorialHolds) {
    shop->Fill(2);
    Drag({-300, 0});
    list->FocusItem(1, false);
    EXPECT_EQ(Scroll(), Vec2{});

    shop->Fill(10);
    // The host can forbid swiping; the drag is then ignored while a tap on a card's button still
    // gets through.
    host.allowSwipe = false;
    Drag({-300, 0});
    EXPECT_EQ(Scroll(), Vec2{});
    TapOn(CardAt(0)->GetMenuItem());
    EXPECT_EQ(shop->taps.size(), 1u);
}

TEST_F(ListWindowTest, TheLockedVeilKeepsTouchesFromTheList) {
    shop->ShowLockedScreen("Locked");
    TapOn(CardAt(0)->GetMenuItem());
    EXPECT_TRUE(shop->taps.empty());
    EXPECT_EQ(sounds, Events{"disabled"});

    shop->HideLockedScreen();
    TapOn(CardAt(0)->GetMenuItem());
    EXPECT_EQ(shop->taps.size(), 1u);
}

TEST_F(ListWindowTest, TheCurrencyBoxShowsItsCountAndItsPlusLeadsToWhereItIsEarnedAndBack) {
    shop->ShowLinkInfo(true);
    host.gems = 9;
    shop->UpdateLinkInfo();
    EXPECT_TRUE(Shown("~9"));
    const Node* plus = Shown("ui_icon_add.png");
    TapOn(plus);

    shop->ShowLinkInfo(true, 0, CounterKind::FossilCoins);
    EXPECT_TRUE(Shown("12") && Shown("icon_fossil_coin.png"));
    TapOn(plus);

    // With false as the last argument the plus leads nowhere, which is why three taps leave two
    // events. Their tab 2 is the selectedTab set in Shop::init.
    shop->ShowLinkInfo(true, 0, CounterKind::FossilCoins, false);
    TapOn(plus);
    EXPECT_EQ(host.events, (Events{"open 16 back to 23 tab 2", "open 48 back to 23 tab 2"}));
}

class RowBragTest : public ListWindowTest {
protected:
    RowBragTest() {
        card->HideMenuItem();
        card->CreateBragMenuItem({0, -120}, true, true);
    }

    void Brag() {
        TapOn(card->GetBragMenuItem());
        frame();
    }

    Card* card = CardAt(1);
};

TEST_F(RowBragTest, AFailedShareBringsTheButtonBackAndASuccessfulOnePaysFromIt) {
    card->ShowBragMenuItem(false);
    Brag();
    EXPECT_FALSE(Shown("Brag & +3"));
    menu->OnSocialShareDone(ShareResult::Cancelled);
    EXPECT_TRUE(Shown("Brag & +3"));

    Brag();
    menu->OnSocialShareDone(ShareResult::Shared);
    EXPECT_FALSE(Shown("Brag & +3"));
    EXPECT_EQ(host.events, (Events{"score 300", "gems 3", "+3 icon_gem.png"}));
    EXPECT_EQ(host.rewardPosition, card->GetBragMenuItem()->worldBox().centre());
}

TEST_F(RowBragTest, AShareThatOutlivesItsRowIsStillPaid) {
    Brag();
    shop->Fill(3);
    frame();
    // The card that asked is gone by now, so the reward starts from the middle of the screen
    // instead of from its button.
    menu->OnSocialShareDone(ShareResult::Shared);
    EXPECT_EQ(host.events.size(), 3u);
    EXPECT_EQ(host.rewardPosition, FromCentre(0, 0));
}

TEST_F(RowBragTest, TheBragButtonAndTheGlowGoWhenTheirTimeIsUp) {
    card->ShowBragMenuItem(true);
    card->CreateFXSprite({}, 1, 60, 4);
    // Checked at 5.9, 6.9 and 7.1 seconds: the glow goes between the first two, the brag button
    // between the last two, and then the card's own button returns.
    wait(5.9);
    EXPECT_TRUE(Shown("fx_ready.png"));
    wait(1);
    EXPECT_FALSE(Shown("fx_ready.png"));
    EXPECT_FALSE(card->GetMenuItem()->isVisible());
    wait(0.2);
    EXPECT_FALSE(Shown("icon_big_brag.png"));
    EXPECT_TRUE(card->GetMenuItem()->isVisible());
}

} // namespace
} // namespace verdantia
