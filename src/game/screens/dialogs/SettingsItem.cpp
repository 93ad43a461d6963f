/*
 * Builds an entry whose item and icon share one tag, so a tap and a lookup by tag find the same
 * setting.
 */
#include "game/screens/dialogs/SettingsItem.h"

namespace verdantia {

SettingsItem::SettingsItem(ButtonTag kind, std::string_view iconFile, std::string_view description) {
    setTag(kind);
    picture = AddPicture(iconFile, {}, {.tag = kind, .z = 63});
    caption = AddParagraph(description, Units(0, -120), {.scale = 0.5f, .width = 230, .z = 66});
}

} // namespace verdantia
