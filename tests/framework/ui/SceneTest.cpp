/*
 * Checks how the menu scene tells its screens of changes, how the loading scene hands over to the
 * game, how pages are swiped, and how the ad rotation and its layer behave. Witness layers write
 * into one shared list, so the order across screens can be compared as well as the calls
 * themselves. The swipe tests read an Album's page and offset, and the rotation is tested through
 * what it leaves in the engine's saved values.
 */
#include "UiTest.h"
#include "engine/io/SavedValues.h"
#include "framework/ui/LoadingScene.h"
#include "framework/ui/QLMAdLayer.h"

namespace verdantia {
namespace {

class Witness : public MenuLayer {
public:
    Witness(std::string name, Events& events) : name(std::move(name)), events(events) {}

    void OnShow() override {
        MenuLayer::OnShow();
        Note("show");
    }
    void OnHide() override {
        MenuLayer::OnHide();
        Note("hide");
    }
    void OnOverlayMenuShow(ScreenId id) override { Note(fmt::format("opened {}", int(id))); }
    void OnOverlayMenuHide(ScreenId id) override { Note(fmt::format("closed {}", int(id))); }
    void OnOverlayMenuHideAndShowOther(ScreenId id) override { Note(fmt::format("replaced {}", int(id))); }
    void OnApplicationEnterForeground() override { Note("foreground"); }
    void OnVideoAdLoaded() override { Note("video"); }
    void OnBannerAdLoaded() override {
        // Noted first, because leaving the parent may free this object and its name.
        Note("banner");
        removeFromParent();
    }

private:
    void Note(const std::string& what) { events.push_back(name + " " + what); }

    std::string name;
    Events& events;
};

class ScreenStackTest : public UiTest {
protected:
    static constexpr ScreenId kBase{100}, kFirst{101}, kSecond{102};

    ScreenStackTest() {
        menu->AddMenuLayer(make<Witness>("base", events), kBase, false);
        menu->AddMenuLayer(make<Witness>("first", events), kFirst, true);
        menu->AddMenuLayer(make<Witness>("second", events), kSecond, true);
        menu->ShowMenu(kBase);
        events.clear();
    }

    Events events;
};

TEST_F(ScreenStackTest, ScreensAreToldOfEachChangeInOrder) {
    // The screens watched here have the ids 100 to 102, so 21 names none of them, and no overlay
    // is open to hide.
    menu->ShowMenu(ScreenId{21});
    menu->HideOverlayMenu(false);
    EXPECT_EQ(events, Events{});

    menu->ShowMenu(kFirst);
    EXPECT_EQ(Take(events), (Events{"first show", "base opened 101"}));
    menu->ShowMenu(kSecond);
    // The id passed is that of the screen being replaced, not of the one coming.
    EXPECT_EQ(Take(events), (Events{"first hide", "first replaced 101", "base replaced 101", "second show"}));
    // Showing the base again leaves the overlay open: the second screen hears nothing until it is
    // hidden below.
    menu->ShowMenu(kBase);
    EXPECT_EQ(Take(events), (Events{"base hide", "base show"}));
    menu->HideOverlayMenu(false);
    EXPECT_EQ(Take(events), (Events{"second hide", "base closed 102"}));

    menu->ShowMenu(kFirst);
    events.clear();
    menu->HideOverlayMenu(true);
    EXPECT_EQ(events, Events{"first hide"});
}

TEST_F(ScreenStackTest, HiddenScreensHearSomeEventsAndHandlersMayRemoveScreens) {
    menu->OnApplicationEnterForeground();
    EXPECT_EQ(Take(events), Events{"base foreground"});
    menu->OnVideoAdLoaded();
    EXPECT_EQ(Take(events), (Events{"base video", "first video", "second video"}));
    // Each witness removes itself while the event is still being passed round, and those after it
    // have to be reached all the same.
    menu->OnBannerAdLoaded();
    EXPECT_EQ(events, (Events{"base banner", "first banner", "second banner"}));
}

TEST_F(EngineTest, TheLoadingSceneStartsTheGameOnceOnItsSecondFrame) {
    struct Manager : TestGameManager {
        bool Init() override {
            ++inits;
            menuScene = make<MenuScene>();
            return true;
        }
        int inits = 0;
    };
    Manager* manager = engine->adopt(std::make_unique<Manager>());
    engine->runScene(make<LoadingScene>());
    frame();
    frame();
    EXPECT_EQ(manager->inits, 0);
    // This call has run Init and switched scenes; the count after a further 0.1 seconds shows that
    // it ran just once.
    frame();
    EXPECT_EQ(engine->runningScene(), manager->menuScene.get());
    wait(0.1);
    EXPECT_EQ(manager->inits, 1);
}

class Album : public MenuLayer {
public:
    void OnShow() override {
        EnableSwipePages(3, 900, 0);
        MenuLayer::OnShow();
        registerTouchEventListener();
    }
    void HandleOnTouchEndedWithoutPagesSwipe(const Touch&) override { ++taps; }

    using MenuLayer::currentPage, MenuLayer::swipePagesLayer, MenuLayer::swipePagesWrap;
    int taps = 0;
};

class SwipePagesTest : public UiTest {
protected:
    /// Swipes, lets the pages settle, and returns the page with the pages' x.
    std::pair<int, float> Swipe(float dx) {
        press({1000, 600});
        move({1000 + dx, 600});
        release();
        wait(2);
        return {album->currentPage, album->swipePagesLayer->position().x};
    }

    Album* album = Open<Album>();
};

TEST_F(SwipePagesTest, ASwipeTurnsOnePageAndNeverPassesTheEnds) {
    // A move of 31 is too short to turn the page and counts as a tap.
    EXPECT_EQ(Swipe(-31), std::pair(1, 0.0f));
    EXPECT_EQ(album->taps, 1);
    EXPECT_EQ(Swipe(800), std::pair(1, 0.0f));
    EXPECT_EQ(Swipe(-500), std::pair(2, -900.0f));
    // Page n rests at -900 times n - 1. A move of 990, more than a page's width, still turns just
    // one page.
    EXPECT_EQ(Swipe(-990), std::pair(3, -1800.0f));
    EXPECT_EQ(Swipe(-800), std::pair(3, -1800.0f));
    EXPECT_EQ(Swipe(500), std::pair(2, -900.0f));
    EXPECT_EQ(album->taps, 1);
}

TEST_F(SwipePagesTest, WithWrapTheEndsLeadToEachOther) {
    album->swipePagesWrap = true;
    EXPECT_EQ(Swipe(950), std::pair(3, -1800.0f));
    EXPECT_EQ(Swipe(-950), std::pair(1, 0.0f));
}

TEST_F(EngineTest, TheAdRotationCarriesOnAfterARestartAndStartsAfreshWhenItsSavedFormIsWrong) {
    const std::vector<int> games{6, 7, 8};
    const auto showAfterRestart = [&] {
        // A new rotation object stands for a restart, so whatever carries over does so through the
        // saved values.
        QLMAdRotation rotation;
        rotation.Load(games);
        return rotation.Next().value_or(-1);
    };
    const auto showsEachGameOnce = [&] {
        const std::vector<int> shown{showAfterRestart(), showAfterRestart(), showAfterRestart()};
        return std::is_permutation(shown.begin(), shown.end(), games.begin());
    };
    EXPECT_TRUE(showsEachGameOnce());
    EXPECT_EQ(engine->savedValues().getInt("QLMAdNext", -1), 0);

    // Three games have the indices 0 to 2, so 3 and -1 are both out of range; 99 is no listed
    // game, and 1 << 30 is far more than there are.
    for (const auto& [key, value] :
         {std::pair{"QLMAdNext", 3}, {"QLMAdNext", -1}, {"QLMAdCount", 1 << 30}, {"QLMAdListItem1", 99}}) {
        engine->savedValues().setInt(key, value);
        EXPECT_TRUE(showsEachGameOnce()) << key << " = " << value;
    }
}

TEST_F(UiTest, TheAdSwallowsTouchesAndCanBeClosedAfterASecondEvenWithNothingToShow) {
    manager->qlmAdLayer = make<QLMAdLayer>();
    zoo->ShowQLMAd(5);
    tap(FromCentre(0, 0));
    EXPECT_TRUE(manager->qlmAdLayer->isVisible());

    wait(1);
    tap({10, 10});
    // Covers both taps so far, the early one that was too soon to close the ad and the one in the
    // corner.
    EXPECT_EQ(zoo->taps, 0);
    tap(FromCentre(0, 0));
    EXPECT_FALSE(manager->qlmAdLayer->isVisible());
}

} // namespace
} // namespace verdantia
