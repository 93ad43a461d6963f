/// Turns layout numbers into positions, with the scale unit factor and the insets of a notched screen applied.
#pragma once

#include "engine/base/Geometry.h"

#include <initializer_list>

namespace verdantia {

class Node;

float Units(float length);
Vec2 Units(float x, float y);

Size WindowSize();
/// How far whatever stands against an edge keeps clear of it.
Vec2 ContentInset();

Vec2 FromCentre(float x, float y);
/// The node's position moved by (x, y).
Vec2 From(const Node* node, float x, float y);

// Distances from an edge count inwards. The forms that name one edge measure the other axis from the centre.
Vec2 FromLeft(float x, float y);
Vec2 FromRight(float x, float y);
Vec2 FromTop(float x, float y);
Vec2 FromBottom(float x, float y);
Vec2 FromTopLeft(float x, float y);
Vec2 FromTopRight(float x, float y);
Vec2 FromBottomLeft(float x, float y);
Vec2 FromBottomRight(float x, float y);

// A node's size as drawn, its own scale included.
float ScaledWidth(const Node* node);
float ScaledHeight(const Node* node);
float HalfWidth(const Node* node);
float HalfHeight(const Node* node);

/// Gives the node `scale`, or less if it would then be wider than `width`.
void FitToWidth(Node* node, float width, float scale);
/// Stands the nodes side by side, `gap` apart and together centred on `centre`, whatever their anchors.
void CentreInRow(std::initializer_list<Node*> nodes, Vec2 centre, float gap = 10);

/// Shows or hides several nodes at once; null ones are skipped.
void SetNodesVisible(std::initializer_list<Node*> nodes, bool visible);

namespace anchor {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomLeft{0, 0};
} // namespace anchor

} // namespace verdantia
