/// The maker's other games that pop-up windows link to.
#pragma once

#include <string_view>

namespace verdantia {

/// The values are the games' indexes in the table of store pages.
enum class PromotedGame { Orchard = 1, Mine = 3, Bakery = 4 };

constexpr std::string_view PromotedGameIcon(PromotedGame game) {
    switch (game) {
    case PromotedGame::Orchard: return "game_icon_orchard.png";
    case PromotedGame::Mine: return "game_icon_mine.png";
    case PromotedGame::Bakery: return "game_icon_bakery.png";
    }
    return {};
}

} // namespace verdantia
