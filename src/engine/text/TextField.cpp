/*
 * Edits a UTF-8 string and shows it through a child label with a cursor beside it. The input
 * system's focus is the only record of which field is attached. Edits go through append or
 * deleteBackward, then refresh brings label, size and cursor in line with the text, and only then
 * is the event reported, so a callback sees the finished state.
 */
#include "engine/text/TextField.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/ShapeNode.h"
#include "engine/text/Utf8.h"

#include <cmath>

namespace verdantia {
namespace {

constexpr int kPlaceholderOpacity = 140;
constexpr float kBlinkSeconds = 1;
constexpr float kCursorGap = 4;

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontFile, float size)
    : placeholder_(placeholder), label_(addChild(make<TrueTypeLabel>("", fontFile, size))) {
    setAnchor({0.5f, 0.5f});
    label_->setAnchor({0, 0});

    ShapeNode* cursor = addChild(make<ShapeNode>());
    cursor->addLine({0, 0}, {0, label_->contentSize().height}, {});
    cursor->setVisible(false);
    cursor_ = cursor;
    refresh();
}

void TextField::setText(std::string_view text) {
    text_.clear();
    append(text);
}

void TextField::attach() {
    if (isAttached()) return;
    Input& input = Engine::get().input();
    // The other field must detach before the focus moves: detach does nothing for a field without
    // focus, so its cursor and updates would stay on.
    if (TextField* other = input.focus()) other->detach();
    input.setFocus(this);
    scheduleUpdate();
    refresh();
    report(Event::Attached);
}

void TextField::detach() {
    if (!isAttached()) return;
    Engine::get().input().setFocus(nullptr);
    unscheduleUpdate();
    cursor_->setVisible(false);
    report(Event::Detached);
}

bool TextField::isAttached() const {
    return Engine::get().input().focus() == this;
}

void TextField::insertText(std::string_view text) {
    append(text);
    report(Event::Inserted);
}

// Stops at the length limit and drops malformed and control characters, which do not count towards
// it. With a limit of 5 and 3 characters present, "abc" adds "ab".
void TextField::append(std::string_view text) {
    for (int length = countCharacters(text_); !text.empty() && (maxLength_ <= 0 || length < maxLength_);) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        if (character == kReplacementCharacter || isControlCharacter(character)) continue;
        // Copies exactly the bytes that takeCharacter has just consumed.
        text_ += before.substr(0, before.size() - text.size());
        ++length;
    }
    refresh();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    while ((text_.back() & 0xc0) == 0x80) text_.pop_back();
    // The loop has removed the continuation bytes, and this removes the lead byte: for "é" (C3
    // A9), first A9, then C3. append admits only whole characters, so a lead byte is there to stop
    // the loop.
    text_.pop_back();
    refresh();
    report(Event::Deleted);
}

void TextField::update(float dt) {
    // Keeps the time within one period: 0.9 + 0.2 wraps to 0.1. The cursor shows during the first
    // half.
    blinkTime_ = std::fmod(blinkTime_ + dt, kBlinkSeconds);
    cursor_->setVisible(blinkTime_ < kBlinkSeconds / 2);
}

void TextField::refresh() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColor(color());
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : kOpaque);
    setContentSize(label_->contentSize());
    // Text 50 wide puts the cursor at 54. In an empty field it stands at -4, to the left of the
    // placeholder.
    cursor_->setPositionX(text_.empty() ? -kCursorGap : contentSize().width + kCursorGap);
    // Restarts the blink in its visible half, so the cursor stays in sight during typing.
    blinkTime_ = 0;
}

void TextField::report(Event event) {
    if (onEvent_) onEvent_(event);
}

} // namespace verdantia
