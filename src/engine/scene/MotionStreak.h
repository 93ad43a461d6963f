#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace verdantia {

/// A ribbon that trails the positions it is given and fades behind them.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, std::string_view pictureName);

    /// Moves the ribbon's head; what is already laid stays where it is.
    void setPosition(Vec2 position) override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

private:
    struct Point {
        Vec2 position;
        /// From 1 when laid down to 0.
        float life = 1;
    };

    float fadeSeconds_ = 0;
    float minSegment_ = 0;
    float strokeWidth_ = 0;
    const Picture* picture_ = nullptr;
    std::vector<Point> points_;
};

} // namespace verdantia
