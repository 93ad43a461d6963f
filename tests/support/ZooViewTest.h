#pragma once

#include "framework/ui/MenuScene.h"
#include "framework/ui/SharedMenuLayer.h"
#include "game/zoo/AnimalPlot.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

namespace verdantia {

/// The game on the zoo screen, with short ways to start it from a fixture and to open and close its windows.
class ZooViewTest : public GameTest {
protected:
    /// `staged` is more `stage` commands.
    MainLayer& Start(const std::string& fixture, const std::string& staged = "") {
        play("include fixtures/" + fixture + ".txt\n" + staged + "\nrelaunch");
        FillScreenRegistry();
        game.Wait(0.5);
        return zoo();
    }

    static ScreenId OpenScreen() { return MainLayer::GetMenuScene().GetOverlayMenuId(); }
    static void CloseScreen() { MainLayer::GetMenuScene().HideOverlayMenu(false); }

private:
    class BlankWindow : public SharedMenuLayer {
        void SelectTab(int tab) override { selectedTab = tab; }
    };

    /// The zoo routes by id alone, so any window will do for an id that has no screen.
    static void FillScreenRegistry() {
        MenuScene& scene = MainLayer::GetMenuScene();
        for (int number = 1; number <= static_cast<int>(ScreenId::GameLink); ++number) {
            const auto id = static_cast<ScreenId>(number);
            if (!scene.GetMenuLayer(id)) scene.AddMenuLayer(make<BlankWindow>(), id, true);
        }
    }
};

} // namespace verdantia
