/*
 * Limits a player's name by characters, then by width, before showing it.
 */
#include "game/multiplayer/PlayerNameLabel.h"

#include "engine/text/Utf8.h"
#include "framework/ui/Layout.h"

namespace verdantia {

PlayerNameLabel::PlayerNameLabel(Vec2 position, float width)
    : TrueTypeLabel("", kPlayerNameFont, Units(kPlayerNameFontSize)), width(width) {
    setPosition(position);
}

void PlayerNameLabel::SetName(std::string_view name) {
    std::string_view rest = name;
    for (int count = 0; count < kLongestPlayerName && !rest.empty(); ++count) takeCharacter(rest);
    // What rest still holds lies past the 32nd character, so the cut falls between characters.
    name.remove_suffix(rest.size());
    setText(name);
    FitToWidth(this, width, 1);
}

} // namespace verdantia
