/*
 * Walks a node tree in drawing order, passing the accumulated transform and clip down by value, so
 * a node's clip affects its own subtree but not its siblings.
 */
#include "engine/scene/Shown.h"

#include "engine/Engine.h"

namespace verdantia {
namespace {

using Visitor = std::function<void(Node&, const Rect&)>;

void walk(Node& node, const Affine& parentToWorld, Rect clip, const Visitor& visit) {
    // Zero opacity ends the walk here only if it cascades; otherwise the children may still show
    // and are walked.
    if (!node.isVisible() || (node.cascadesOpacity() && node.opacity() == 0)) return;
    const Affine toWorld = parentToWorld * node.nodeToParent();
    if (const Rect* region = node.clipRect()) clip = clip.intersection(toWorld.bounds(*region));

    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative z-order lie behind their parent, so they come before it. Stopping
    // at the first other child relies on the list being sorted by z-order.
    for (; child != end && (*child)->zOrder() < 0; ++child) walk(**child, toWorld, clip, visit);
    const Rect box = toWorld.bounds(node.contentRect()).intersection(clip);
    if (node.opacity() > 0 && !box.isEmpty()) visit(node, box);
    for (; child != end; ++child) walk(**child, toWorld, clip, visit);
}

} // namespace

void forEachShown(Node& root, const Visitor& visit) {
    // walk applies the root's own transform, so it must start from the parent's. Clips set above
    // the root are not taken into account.
    const Affine parentToWorld = root.parent() ? root.parent()->nodeToWorld() : Affine{};
    walk(root, parentToWorld, {0, 0, screenSize().width, screenSize().height}, visit);
}

} // namespace verdantia
