#include "game/app/ScreenRegistry.h"

#include "framework/ui/MenuScene.h"
#include "framework/ui/MessageBoxLayer.h"
#include "game/actors/HotdogLayer.h"
#include "game/actors/ZooPartyLayer.h"
#include "game/screens/progression/MainMenuLayer.h"
#include "game/zoo/MainLayer.h"

namespace verdantia {
namespace {

struct Registration {
    ScreenId id;
    Ref<MenuLayer> (*create)();
};

template <typename Screen>
Ref<MenuLayer> Create() {
    return make<Screen>();
}

/// Events reach the screens in this order. The zoo is the base screen; all others are overlays.
constexpr Registration kScreens[] = {
    {ScreenId::Zoo, Create<MainLayer>},
    {ScreenId::MainMenu, Create<MainMenuLayer>},
    {ScreenId::Hotdog, Create<HotdogLayer>},
    {ScreenId::ZooParty, Create<ZooPartyLayer>},
    {ScreenId::MessageBox, Create<MessageBoxLayer>},
};

} // namespace

void RegisterScreens(MenuScene& scene) {
    for (const auto& [id, create] : kScreens) scene.AddMenuLayer(create(), id, id != ScreenId::Zoo);
}

} // namespace verdantia
