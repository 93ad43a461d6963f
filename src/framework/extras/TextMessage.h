/// A floating text that drifts, fades and then returns to the game manager's pool. Only its label joins the scene.
#pragma once

#include "engine/text/Label.h"

#include <string_view>

namespace verdantia {

class TextMessage : public Node {
public:
    void update(float dt) override;

    /// Shows the text in the current language's font.
    void Setup(std::string_view text, Vec2 position, float seconds, Node* parent, int z);
    void Setup(std::string_view text, std::string_view font, Vec2 position, float seconds, Node* parent, int z);
    /// Stops the message and takes its label out of the scene.
    void Cleanup();
    /// Also lets go of the label.
    void Destroy();

    // These apply to a message that is set up.
    void SetOpacity(float opacity);
    void SetScale(float scale) { label->setScale(scale); }
    void SetColor(Color tint) { label->setColor(tint); }
    void SetColor(float red, float green, float blue);
    /// `direction` is used as given, not normalised.
    void SetMoveParams(float speed, Vec2 direction);
    void SetDuration(float seconds) { duration = seconds; }
    void SetFadeOutStartTime(float time);

private:
    Ref<Label> label;
    float duration = 0;
    float elapsed = 0;
    float fadeStart = 0;
    Vec2 moveDirection;
    float moveSpeed = 0;
    float opacityCeiling = 1;
};

} // namespace verdantia
