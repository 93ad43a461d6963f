/// A running menu scene whose base screen and host stand in for the zoo and note what they are told.
#pragma once

#include "engine/audio/Audio.h"
#include "framework/ui/MenuScene.h"
#include "framework/ui/OverlayHost.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

#include <fmt/core.h>

#include <utility>

namespace verdantia {

using Events = std::vector<std::string>;

// Answers the menus with fixed values and turns many of their requests into short strings in
// events, which tests compare in order. Tests change gems or allowSwipe to steer the answers.
class FakeHost : public OverlayHost {
public:
    void ShowOverlayMenu(ScreenId id, ScreenId returnId, int returnTab) override {
        events.push_back(fmt::format("open {} back to {} tab {}", int(id), int(returnId), returnTab));
    }
    void SetupGameLink(PromotedGame game) override { linkedGame = game; }
    void IgnoreNextTouch() override { ignoreNextTouch = true; }
    bool AllowListSwipe() const override { return allowSwipe; }
    // Gems come from the field so that a test can change them; any other kind counts 12.
    int GetCount(CounterKind kind) const override { return kind == CounterKind::Gems ? gems : 12; }
    std::string FormatShortCount(int count) const override { return fmt::format("~{}", count); }
    int GetAnimalPlotsUnlocked() const override { return 3; }
    void AddScore(int points) override { events.push_back(fmt::format("score {}", points)); }
    void AddGems(int count) override { events.push_back(fmt::format("gems {}", count)); }
    void AddMythicalCoins(int count) override { events.push_back(fmt::format("coins {}", count)); }
    void SpawnItemCollect(Node*, Vec2 position, std::string_view text, std::string_view icon) override {
        events.push_back(fmt::format("{} {}", text, icon));
        rewardPosition = position;
    }
    void VideoAdWatchedNow(std::string_view itemName) override {
        events.push_back(fmt::format("watched {}", itemName));
    }
    int GetBragRewardCount(BragReward) const override { return 3; }
    void OnRewardStatsBragNow() override { events.push_back("stats brag"); }
    std::string GetAppLinkToShare() const override { return "link"; }
    void OnShareBegin() override {}

    Events events;
    bool ignoreNextTouch = false;
    bool allowSwipe = true;
    int gems = 7;
    Vec2 rewardPosition;
    std::optional<PromotedGame> linkedGame;
};

/// Takes touches by the zoo's rule: none under an overlay, and not the one that closed it.
class FakeZoo : public MenuLayer {
public:
    explicit FakeZoo(FakeHost& host) : host(host) {}

    void OnShow() override {
        MenuLayer::OnShow();
        registerTouchEventListener();
    }

    bool OnTouchBegan(const Touch&) override {
        if (GameManagerBase::Instance().menuScene->IsOverlayMenuVisible()) return false;
        // The flag is spent by the first touch that finds no overlay; one made under an overlay
        // returns earlier and leaves it set.
        if (std::exchange(host.ignoreNextTouch, false)) return false;
        ++taps;
        return true;
    }

    FakeHost& host;
    int taps = 0;
};

class UiTest : public EngineTest {
protected:
    static constexpr ScreenId kWindowId = ScreenId::Pawboxes;

    // The members are ready by now, made in the order of their declaration. The scene has to be
    // the manager's menuScene before anything is touched, since FakeZoo asks it about overlays.
    UiTest() {
        // Cuts the name at its first dot; a name without one is kept whole.
        engine->audio().onPlay = [this](std::string_view file) { sounds.emplace_back(file.substr(0, file.find('.'))); };
        manager->menuScene = menu;
        menu->AddMenuLayer(zoo, ScreenId::Zoo, false);
        manager->RunSceneWithId(SceneId::Menu, ScreenId::Zoo);
        frame();
    }

    /// Registers an overlay, opens it and lets it slide in.
    template <typename Window>
    Window* Open(ScreenId id = kWindowId) {
        Window* window = make<Window>();
        menu->AddMenuLayer(window, id, true);
        menu->ShowMenu(id);
        // Tests may read positions straight away, so the slide is over before the window is
        // returned.
        wait(0.3);
        return window;
    }

    // Touches the middle of the node as it is at this moment, whatever may lie over it. The node
    // must not be null, which is what Shown returns when it finds nothing.
    void TapOn(const Node* node) { tap(node->worldBox().centre()); }

    /// The topmost label with this text, or sprite with this picture, that is on screen.
    const Node* Shown(std::string_view name) const {
        const Node* found = nullptr;
        Find(*engine->runningScene(), name, found);
        return found;
    }

    // Empties the list too, so the next comparison sees new events alone.
    static Events Take(Events& events) { return std::exchange(events, {}); }

    Events sounds;
    // Declared before zoo, which keeps a reference to it.
    FakeHost host;
    TestGameManager* manager = engine->adopt(std::make_unique<TestGameManager>());
    MenuScene* menu = make<MenuScene>();
    FakeZoo* zoo = make<FakeZoo>(host);

private:
    // Visits a node before its children and lets later matches overwrite earlier ones, so the last
    // one found wins. A hidden node hides its whole subtree from the search.
    static void Find(const Node& node, std::string_view name, const Node*& found) {
        if (!node.isVisible()) return;
        if (auto* label = dynamic_cast<const Label*>(&node); label && label->text() == name) found = label;
        if (auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->pictureName() == name) found = sprite;
        for (const Node* child : node.children()) Find(*child, name, found);
    }
};

} // namespace verdantia
