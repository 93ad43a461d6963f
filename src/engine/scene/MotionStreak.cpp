/*
 * Lays down points as the node is moved and draws them as one textured ribbon. Points are kept in
 * the parent's coordinates, oldest first. Each update shortens their lives and drops the spent
 * ones, and drawing turns the rest into quads that share edges. Nothing shows until two points are
 * alive.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace verdantia {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                           std::string_view pictureName)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), strokeWidth_(strokeWidth),
      picture_(Engine::get().pictures().get(pictureName)) {
    setColor(color);
    scheduleUpdate();
}

void MotionStreak::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Measured from the last point laid, not the last position, so small moves add up: with a
    // minimum of 3, two moves of 2 in line lay a point at the second.
    if (points_.empty() || points_.back().position.distanceTo(position) >= minSegment_) points_.push_back({position});
}

void MotionStreak::update(float dt) {
    for (Point& point : points_) point.life -= dt / fadeSeconds_;
    std::erase_if(points_, [](const Point& point) { return point.life <= 0; });
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (!picture_ || points_.size() < 2) return;
    const Rect& region = picture_->region;
    const std::size_t last = points_.size() - 1;

    // The two vertices across the ribbon at a point, square to the line through its neighbours.
    const auto across = [&](std::size_t i) {
        // The clamped indices let each end point use itself in place of the neighbour it lacks.
        const Vec2 along = (points_[std::min(i + 1, last)].position - points_[i ? i - 1 : 0].position).normalized();
        const Vec2 side = Vec2{-along.y, along.x} * (strokeWidth_ / 2);
        // Taken relative to the node, as `toWorld` adds its current position back.
        const Vec2 centre = points_[i].position - position();
        const float v = region.y + region.height * static_cast<float>(i) / static_cast<float>(last);
        std::array<Vertex, 2> pair{
            {{toWorld.apply(centre + side), {region.x, v}}, {toWorld.apply(centre - side), {region.right(), v}}}};
        for (Vertex& vertex : pair) vertex.setColor(color(), opacity * points_[i].life);
        return pair;
    };

    auto from = across(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = across(i);
        const Vertex segment[] = {from[0], from[1], to[0], from[1], to[1], to[0]};
        renderer.drawTriangles(picture_->texture, segment);
        from = to;
    }
}

} // namespace verdantia
