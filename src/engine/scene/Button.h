#pragma once

#include "engine/scene/Sprite.h"

#include <functional>

namespace verdantia {

/// A picture button, as large as its normal picture and anchored at its centre. A `ButtonMenu` presses it.
class Button : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    /// An empty name for `selected` or `disabled` means that state shows the normal picture.
    Button(std::string_view normal, std::string_view selected, std::string_view disabled = {},
           Callback onActivate = {});

    void setPictures(std::string_view normal, std::string_view selected, std::string_view disabled = {});
    void setCallback(Callback onActivate) { onActivate_ = std::move(onActivate); }
    /// The child, at z 0, that shows the current state's picture.
    Sprite* face() const { return face_; }

    virtual void select();
    virtual void unselect();
    /// Calls the callback, if the button is enabled.
    virtual void activate();
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    bool isEnabled() const { return enabled_; }

    bool containsWorldPoint(Vec2 point) const { return contentRect().contains(toLocal(point)); }

private:
    void showState();

    const Picture* normalPicture_ = nullptr;
    const Picture* selectedPicture_ = nullptr;
    const Picture* disabledPicture_ = nullptr;
    Sprite* face_ = nullptr;
    Callback onActivate_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace verdantia
