/// A text with a tappable rectangle and an optional nervous jitter. Only its label joins the scene.
#pragma once

#include "framework/ui/Align.h"
#include "framework/ui/NodeBuilder.h"

namespace verdantia {

class TextButton : public Node {
public:
    void update(float dt) override;

    /// `priority` is that of the per-frame step, or `GameObject::kUnscheduled` for none.
    virtual void Setup(Node* parent, int z, int priority, float x, float y, float width, float height);
    virtual void Setup(Node* parent, int z, int priority, float x, float y, float width, float height,
                       std::string_view font);
    virtual void Cleanup();

    /// Jumps to within the amplitudes of home at random intervals; an interval bound of 0 or less switches it off.
    void SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX, float amplitudeY);
    /// The same for turning around `base` degrees.
    void SetupRandomRotation(float minInterval, float maxInterval, float base, float amplitude);
    void SetPosition(Vec2 position);

    // These apply to a button that is set up.
    void SetTextAlign(EAlign align);
    void SetText(std::string_view text) { label->setText(text); }
    void SetColor(Color tint) { label->setColor(tint); }
    void SetOpacity(int opacity) { label->setOpacity(opacity); }
    void SetScale(float scale) { label->setScale(scale); }
    void SetVisible(bool visible) { label->setVisible(visible); }
    bool IsVisible() const { return label->isVisible(); }
    /// Tests the rectangle at home, wherever the text has jumped to.
    bool IsPointInside(Vec2 point) const;

private:
    struct JitterTimer {
        float minInterval = 0;
        float maxInterval = 0;
        float timeLeft = 0;

        void Restart();
        bool RunsOut(float dt);
    };

    Ref<Label> label;
    Vec2 home;
    Size size;

    JitterTimer positionTimer;
    Vec2 positionAmplitude{1, 1};
    JitterTimer rotationTimer;
    float baseRotation = 0;
    float rotationAmplitude = 1;
};

} // namespace verdantia
