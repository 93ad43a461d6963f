/// What a player would see on the screen right now, for scripts to list, check and tap.
#pragma once

#include "engine/base/Geometry.h"
#include "framework/app/ScreenId.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

class Node;

struct ShownItem {
    bool isLabel = false;
    /// A label's text on one line, or a sprite's picture name.
    std::string text;
    /// A button's face has its button's tag.
    int tag = -1;
    /// What is left of it after clipping, in design units from the bottom left.
    Rect box;
    Node* node = nullptr;

    bool ShowsText(std::string_view part) const;
    bool ShowsPicture(std::string_view name) const;
};

/// The labels and sprites being shown, back to front.
std::vector<ShownItem> ShownItems();

bool IsTextShown(std::string_view part);
bool IsPictureShown(std::string_view name);
/// The middle of the topmost label that contains the text, or sprite whose picture is named so.
std::optional<Vec2> LocateText(std::string_view text);
/// The middle of the topmost node with that tag of which something is shown.
std::optional<Vec2> LocateTag(int tag);
/// `ScreenId::None` when only the zoo is shown.
ScreenId OpenOverlay();

} // namespace verdantia
