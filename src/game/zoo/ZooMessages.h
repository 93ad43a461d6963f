#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string_view>

namespace verdantia {

/// The ways the zoo talks to the player: the message panel at the top, a speech bubble and the tutorial's text box.
class ZooMessages {
public:
    /// An empty text hides its part of the panel. With a duration of 0 the panel stays until it is hidden.
    void ShowMessage(std::string_view title, std::string_view text, std::string_view status, float duration);
    /// Shows or replaces the short-lived status line alone.
    void UpdateMessageStatus(std::string_view status);
    void HideMessage();

    void ShowMessageBubble(Vec2 at, std::string_view text);
    void HideMessageBubble();

    void FadeOutTutorialMessage();
    void HideTutorialMessage();

    Sprite* HUDMessage = nullptr;
    Label* HUDMessageTitle = nullptr;
    Label* HUDMessageText = nullptr;
    Sprite* HUDMessageStatusBack = nullptr;
    Label* HUDMessageStatusLabel = nullptr;

    // Null until the bubble is first shown.
    Sprite* MessageBubble = nullptr;
    Label* MessageBubbleLabel = nullptr;

    // Null in a game that was loaded with its tutorial finished.
    Sprite* TutorialMessageBox = nullptr;
    Label* TutorialMessageLabel = nullptr;

protected:
    explicit ZooMessages(Node* screen) : screen(screen) {}
    ~ZooMessages() = default;

    void CreateMessagePanel();
    /// Counts down the panel's and the status line's time.
    void UpdateMessageTimes(float dt);

    /// Does nothing when the box exists.
    void CreateTutorialMessage();
    void PopUpTutorialMessage(std::string_view text);
    /// The text stands there in full, neither fading in nor out.
    bool IsTutorialMessageAtRest() const;

private:
    void HideMessageStatus();

    Node* screen = nullptr;
    // Seconds left.
    float MessageTime = 0;
    float MessageStatusTime = 0;
};

} // namespace verdantia
