/*
 * Creates sprites, labels and plain nodes, applies their options and adds them to the current
 * build parent. All of them pass through Attach, which also records the node when the builder
 * belongs to a NodeGroup. The group can then hide or remove everything it built together.
 */
#include "framework/ui/NodeBuilder.h"

namespace verdantia {

namespace {

constexpr std::string_view kSolidPicture = "empty_texture.png";

} // namespace

Sprite* NodeBuilder::AddPicture(std::string_view file, Vec2 position, const PictureOptions& options) {
    Sprite* picture = Add(make<Sprite>(file), options.z);
    picture->setPosition(position);
    picture->setScale(options.scale);
    picture->setAnchor(options.anchor);
    picture->setColor(options.color);
    picture->setOpacity(options.opacity);
    picture->setRotation(options.rotation);
    picture->setTag(options.tag);
    picture->setVisible(options.visible);
    return picture;
}

Sprite* NodeBuilder::AddPlate(Vec2 position, std::string_view file, Color tint) {
    return AddPicture(file, position, {.color = tint});
}

Sprite* NodeBuilder::AddBlock(Size size, Vec2 position, const PictureOptions& options) {
    Sprite* block = AddPicture(kSolidPicture, position, options);
    // The size comes from the texture rectangle, so a scale in the options multiplies it.
    block->setTextureRect({0, 0, Units(size.width), Units(size.height)});
    return block;
}

Sprite* NodeBuilder::AddVeil(Color tint, int opacity, int z) {
    // Anchored at the bottom left of the parent's origin, the veil covers the window only if that
    // origin is the window's own corner.
    Sprite* veil =
        AddPicture(kSolidPicture, {}, {.anchor = anchor::kBottomLeft, .color = tint, .opacity = opacity, .z = z});
    veil->setTextureRect({0, 0, WindowSize().width, WindowSize().height});
    return veil;
}

Label* NodeBuilder::AddLabel(std::string_view text, Vec2 position, const TextOptions& options) {
    const bool wraps = options.width > 0;
    Label* label = Add(make<Label>(text, options.font), options.z);
    label->setPosition(position);
    label->setScale(options.scale);
    // Has to follow setScale, since WrapAt reads the label's scale.
    if (wraps) WrapAt(label, options.width);
    label->setAlignment(options.align.value_or(wraps ? TextAlign::Centre : TextAlign::Left));
    label->setAnchor(options.anchor.value_or(anchor::kCentre));
    label->setColor(options.color);
    label->setOpacity(options.opacity);
    label->setVisible(options.visible);
    return label;
}

Label* NodeBuilder::AddParagraph(std::string_view text, Vec2 position, const TextOptions& options) {
    TextOptions paragraph = options;
    // Filled in before AddLabel applies its own defaults, so a paragraph is centred even without a
    // wrap width, and values the caller gave still win.
    paragraph.align = options.align.value_or(TextAlign::Centre);
    paragraph.anchor = options.anchor.value_or(anchor::kTop);
    return AddLabel(text, position, paragraph);
}

Node* NodeBuilder::AddNode(Vec2 position, int z) {
    Node* node = Add(make<Node>(), z);
    node->setPosition(position);
    return node;
}

void NodeBuilder::Attach(const Ref<Node>& node, int z) {
    // A NodeGroup may be made without a parent; SetBuildParent has to give it one before anything
    // is built.
    buildParent->addChild(node, z);
    if (buildGroup) buildGroup->nodes.push_back(node);
}

void NodeGroup::SetVisible(bool visible) {
    for (const Ref<Node>& node : nodes) node->setVisible(visible);
}

void NodeGroup::Clear() {
    // The group's references keep the nodes alive through this loop; clearing the list then lets
    // go of them.
    for (const Ref<Node>& node : nodes) node->removeFromParent();
    nodes.clear();
}

void WrapAt(Label* label, float width) {
    // The limit applies before scaling: for 800 on screen at scale 0.5 it is 800 / 0.5 = 1600. The
    // scale must not be zero, and a later change of scale needs another call.
    label->setMaxLineWidth(Units(width) / label->scaleX());
}

} // namespace verdantia
