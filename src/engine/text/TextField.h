#pragma once

#include "engine/text/TrueTypeLabel.h"

#include <functional>

namespace verdantia {

/// One editable line with a placeholder and a blinking cursor. It takes typed text between `attach` and `detach`.
class TextField : public Node {
public:
    enum class Event { Attached, Detached, Inserted, Deleted, Submitted };

    TextField(std::string_view placeholder, std::string_view fontFile, float size);

    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setEventCallback(std::function<void(Event)> callback) { onEvent_ = std::move(callback); }

    void attach();
    void detach();
    bool isAttached() const;

    void insertText(std::string_view text);
    void deleteBackward();
    /// The Enter key. The field stays attached.
    void submit() { report(Event::Submitted); }

    void update(float dt) override;

protected:
    void onExit() override { detach(); }

private:
    void append(std::string_view text);
    void refresh();
    void report(Event event);

    std::string placeholder_;
    std::string text_;
    int maxLength_ = 0;
    float blinkTime_ = 0;
    TrueTypeLabel* label_ = nullptr;
    Node* cursor_ = nullptr;
    std::function<void(Event)> onEvent_;
};

} // namespace verdantia
