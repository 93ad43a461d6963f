#pragma once

#include "framework/ui/MenuContentItem.h"

namespace verdantia {

/// One entry of the settings list: an icon to tap, over its caption.
class SettingsItem : public MenuContentItem {
public:
    SettingsItem(ButtonTag kind, std::string_view iconFile, std::string_view description);

    float GetItemSize() const override { return picture->contentSize().width; }
    void SetDescription(std::string_view text) { caption->setText(text); }

private:
    Sprite* picture = nullptr;
    Label* caption = nullptr;
};

} // namespace verdantia
