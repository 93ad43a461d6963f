/// Shows a player's name, which may come from the server and be any bytes of any length.
#pragma once

#include "engine/text/TrueTypeLabel.h"

namespace verdantia {

constexpr std::string_view kPlayerNameFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kPlayerNameFontSize = 40;
/// In characters.
constexpr int kLongestPlayerName = 32;

class PlayerNameLabel : public TrueTypeLabel {
public:
    /// `width` is the room for the name, in layout units.
    PlayerNameLabel(Vec2 position, float width);

    /// Cuts the name to the longest that a player can type, and shrinks it to fit.
    void SetName(std::string_view name);

private:
    float width = 0;
};

} // namespace verdantia
