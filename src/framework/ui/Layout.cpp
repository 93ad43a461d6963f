/*
 * Computes positions from layout lengths. Lengths are scaled by the game manager's unit factor;
 * edge positions then add the inset, and far edges subtract the result from the window size. The
 * single-edge functions take one axis from a corner and the other from the centre.
 */
#include "framework/ui/Layout.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/app/GameManagerBase.h"

namespace verdantia {

namespace {

// Added as it stands, without going through Units.
constexpr Vec2 kNotchInset{100, 60};

} // namespace

float Units(float length) {
    return GameManagerBase::Instance().ScaleUnit(length);
}

Vec2 Units(float x, float y) {
    return {Units(x), Units(y)};
}

Size WindowSize() {
    return screenSize();
}

Vec2 ContentInset() {
    return GameManagerBase::Instance().isNotchedScreen ? kNotchInset : Vec2{};
}

Vec2 FromCentre(float x, float y) {
    return WindowSize().centre() + Units(x, y);
}

Vec2 From(const Node* node, float x, float y) {
    return node->position() + Units(x, y);
}

Vec2 FromBottomLeft(float x, float y) {
    return ContentInset() + Units(x, y);
}

Vec2 FromTopRight(float x, float y) {
    const Size window = WindowSize();
    // With a 1000 by 600 window, a unit factor of 1 and no notch, (20, 30) gives (980, 570); the
    // notch inset makes it (880, 510).
    return Vec2{window.width, window.height} - FromBottomLeft(x, y);
}

Vec2 FromTopLeft(float x, float y) {
    return {FromBottomLeft(x, y).x, FromTopRight(x, y).y};
}

Vec2 FromBottomRight(float x, float y) {
    return {FromTopRight(x, y).x, FromBottomLeft(x, y).y};
}

Vec2 FromLeft(float x, float y) {
    return {FromBottomLeft(x, y).x, FromCentre(x, y).y};
}

Vec2 FromRight(float x, float y) {
    return {FromTopRight(x, y).x, FromCentre(x, y).y};
}

Vec2 FromTop(float x, float y) {
    return {FromCentre(x, y).x, FromTopRight(x, y).y};
}

Vec2 FromBottom(float x, float y) {
    return {FromCentre(x, y).x, FromBottomLeft(x, y).y};
}

float ScaledWidth(const Node* node) {
    return node->scaledSize().width;
}

float ScaledHeight(const Node* node) {
    return node->scaledSize().height;
}

float HalfWidth(const Node* node) {
    return ScaledWidth(node) / 2;
}

float HalfHeight(const Node* node) {
    return ScaledHeight(node) / 2;
}

void FitToWidth(Node* node, float width, float scale) {
    const float natural = node->contentSize().width;
    // At a unit factor of 1, a node 400 wide with scale 1 and a limit of 300 gets 300 / 400 =
    // 0.75.
    node->setScale(natural * scale > Units(width) ? Units(width) / natural : scale);
}

void CentreInRow(std::initializer_list<Node*> nodes, Vec2 centre, float gap) {
    // Starting one gap short leaves no gap after the last node: widths 100 and 50 with gap 10 give
    // 160, so a centre at 200 starts the row at 120.
    float width = -Units(gap);
    for (const Node* node : nodes) width += ScaledWidth(node) + Units(gap);

    float left = centre.x - width / 2;
    for (Node* node : nodes) {
        // A node's position is that of its anchor, so the first node of that row, anchored at 0.5,
        // stands at 120 + 50 = 170.
        node->setPosition({left + ScaledWidth(node) * node->anchor().x, centre.y});
        left += ScaledWidth(node) + Units(gap);
    }
}

void SetNodesVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) {
        if (node) node->setVisible(visible);
    }
}

} // namespace verdantia
