/*
 * Shows one of three pictures on a child sprite, according to two flags. Each change of a flag or
 * of the pictures ends in `showState`, which picks the one to show. The button does not watch
 * touches itself: its owner calls `select`, `unselect` and `activate`.
 */
#include "engine/scene/Button.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"

namespace verdantia {

Button::Button(std::string_view normal, std::string_view selected, std::string_view disabled, Callback onActivate)
    : face_(addChild(make<Sprite>())), onActivate_(std::move(onActivate)) {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    face_->setAnchor({0, 0});
    setPictures(normal, selected, disabled);
}

void Button::setPictures(std::string_view normal, std::string_view selected, std::string_view disabled) {
    PictureCache& pictures = Engine::get().pictures();
    normalPicture_ = pictures.get(normal);
    selectedPicture_ = selected.empty() ? normalPicture_ : pictures.get(selected);
    disabledPicture_ = disabled.empty() ? normalPicture_ : pictures.get(disabled);
    // The size follows the normal picture alone, so the area that can be touched stays the same in
    // every state.
    setContentSize(normalPicture_ ? normalPicture_->size : Size{});
    showState();
}

void Button::select() {
    selected_ = true;
    showState();
}

void Button::unselect() {
    selected_ = false;
    showState();
}

void Button::activate() {
    // A copy, as the callback may replace itself.
    if (const Callback callback = onActivate_; enabled_ && callback) callback(this);
}

// `selected_` is kept, so a button enabled again while selected shows its selected picture.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void Button::showState() {
    face_->setPicture(!enabled_ ? disabledPicture_ : selected_ ? selectedPicture_ : normalPicture_);
}

} // namespace verdantia
