/*
 * Checks which events the game manager passes on to the screen of the current scene, and when. The
 * fixture puts a listening screen into a menu scene and asks for that scene, but the change
 * happens only in the next frame. Tests call the manager's handlers as the platform would, run
 * frames where needed, and compare what the screen heard.
 */
#include "engine/audio/Audio.h"
#include "framework/ui/MenuScene.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

#include <gmock/gmock.h>

namespace verdantia {
namespace {

using ::testing::ElementsAre;

class Listener : public MenuLayer {
public:
    void OnHide() override { heard.push_back("hide"); }
    void OnVideoAdLoaded() override { heard.push_back("loaded"); }
    void OnVideoAdVideoCompleted(bool skipped) override { heard.push_back(skipped ? "skipped" : "watched"); }
    void OnVideoAdDidHide() override { heard.push_back("closed"); }
    void OnApplicationEnterBackground() override { heard.push_back("background"); }
    void OnApplicationEnterForeground() override { heard.push_back("foreground"); }

    std::vector<std::string> heard;
};

class SceneEvents : public EngineTest {
protected:
    SceneEvents() {
        // This must happen before any frame: until the layer is added, nothing but a plain pointer
        // refers to the screen.
        manager.menuScene = make<MenuScene>();
        manager.menuScene->AddMenuLayer(screen, ScreenId::Zoo, false);
        manager.RunSceneWithId(SceneId::Menu, ScreenId::Zoo);
    }

    TestGameManager& manager = *engine->adopt(std::make_unique<TestGameManager>());
    Listener* screen = make<Listener>();
};

TEST_F(SceneEvents, OnlyLoadReportsReachASceneThatIsNotYetRunning) {
    EXPECT_FALSE(manager.IsSceneRunning(SceneId::Menu));
    manager.OnVideoAdLoaded();
    // Dropped, as the menu is not running before the frame; the same report gets through after it.
    manager.OnVideoAdVideoCompleted(false);
    frame();
    manager.OnVideoAdVideoCompleted(true);
    EXPECT_THAT(screen->heard, ElementsAre("loaded", "skipped"));
}

TEST_F(SceneEvents, ARequestForAMissingSceneChangesNothing) {
    frame();
    manager.RunSceneWithId(SceneId::Game, ScreenId::None);
    // A number outside the known scenes must be ignored like a scene that was not made.
    manager.RunSceneWithId(static_cast<SceneId>(7), ScreenId::None);
    frame();
    EXPECT_TRUE(manager.IsSceneRunning(SceneId::Menu));
    EXPECT_FALSE(manager.IsSceneRunning(SceneId::Game));
    EXPECT_TRUE(screen->heard.empty());
}

TEST_F(SceneEvents, AVideoPausesTheGameUntilItClosesOrTheAppReturns) {
    frame();
    const int music = manager.PlayAudio("music", true, 1, true);
    // Engine and music are compared together, as both must stop and go on as one.
    const auto isPaused = [&] {
        return std::pair(engine->isPaused(), engine->audio().state(music) != Audio::State::Playing);
    };

    manager.OnVideoAdDidShow();
    manager.OnApplicationEnterForeground(); // Not after a background, so it counts for nothing.
    EXPECT_EQ(isPaused(), std::pair(true, true));
    manager.OnVideoAdDidHide();
    EXPECT_EQ(isPaused(), std::pair(false, false));

    // This time no closing report comes. The return from a real background must end the pause by
    // itself, so "closed" is heard just once, from the first video.
    manager.OnVideoAdDidShow();
    manager.OnApplicationEnterBackground();
    manager.OnApplicationEnterForeground();
    EXPECT_EQ(isPaused(), std::pair(false, false));
    EXPECT_THAT(screen->heard, ElementsAre("closed", "background", "foreground"));
}

} // namespace
} // namespace verdantia
