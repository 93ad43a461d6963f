/// Builders for the pictures and texts that screens are made of, so that a screen reads like its layout.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/ui/ButtonTag.h"
#include "framework/ui/Colors.h"
#include "framework/ui/Layout.h"

#include <optional>
#include <string_view>
#include <vector>

namespace verdantia {

class NodeGroup;

constexpr std::string_view kFont = "font.fnt";
constexpr std::string_view kOutlinedFont = "font_outlined.fnt";

// Z orders of a window's content, which the builders default to, and of the buttons above it.
constexpr int kPictureZ = 66;
constexpr int kTextZ = 67;
constexpr int kButtonsZ = 77;
/// What stands on a button, such as the gem beside a price.
constexpr int kAboveButtonsZ = kButtonsZ + 1;

struct PictureOptions {
    float scale = 1;
    Vec2 anchor = anchor::kCentre;
    Color color = kWhite;
    int opacity = kOpaque;
    float rotation = 0;
    ButtonTag tag = ButtonTag::None;
    bool visible = true;
    int z = kPictureZ;
};

struct TextOptions {
    std::string_view font = kFont;
    float scale = 1;
    float width = 0;                  ///< Lines wrap at this width on screen, in layout units; 0 for no wrapping.
    std::optional<TextAlign> align{}; ///< By default wrapped text is centred and other text left-aligned.
    std::optional<Vec2> anchor{};     ///< By default a label's centre and a paragraph's top.
    Color color = kWhite;
    int opacity = kOpaque;
    bool visible = true;
    int z = kTextZ;
};

/// Adds new children to one parent. Screens, lists and rows are builders for themselves; `Into` serves other nodes.
class NodeBuilder {
public:
    explicit NodeBuilder(Node* parent, NodeGroup* group = nullptr) : buildParent(parent), buildGroup(group) {}

    /// The same builder with another parent: what a group builds this way still belongs to the group.
    NodeBuilder Into(Node* parent) const { return NodeBuilder(parent, buildGroup); }

    Sprite* AddPicture(std::string_view file, Vec2 position, const PictureOptions& options = {});
    /// The blue strip that a pop-up's key line stands on.
    Sprite* AddPlate(Vec2 position, std::string_view file = "label.png", Color tint = color::kPlateBlue);
    /// A solid rectangle of the options' colour; `size` is in layout units.
    Sprite* AddBlock(Size size, Vec2 position, const PictureOptions& options = {});
    /// A solid colour over the whole window.
    Sprite* AddVeil(Color tint, int opacity, int z);

    Label* AddLabel(std::string_view text, Vec2 position, const TextOptions& options = {});
    /// Centred lines that hang from `position`.
    Label* AddParagraph(std::string_view text, Vec2 position,
                        const TextOptions& options = {.scale = 0.6f, .width = 800});

    /// An empty node to build into.
    Node* AddNode(Vec2 position = {}, int z = kPictureZ);

    template <typename T>
    T* Add(const Ref<T>& node, int z) {
        Attach(node, z);
        return node.get();
    }

    void SetBuildParent(Node* parent) { buildParent = parent; }

private:
    void Attach(const Ref<Node>& node, int z);

    Node* buildParent = nullptr;
    NodeGroup* buildGroup = nullptr;
};

/// A builder that remembers what it built, to hide or remove it all at once.
class NodeGroup : public NodeBuilder {
public:
    explicit NodeGroup(Node* parent = nullptr) : NodeBuilder(parent, this) {}
    NodeGroup(const NodeGroup&) = delete;
    NodeGroup& operator=(const NodeGroup&) = delete;

    bool IsEmpty() const { return nodes.empty(); }
    void SetVisible(bool visible);
    /// Removes the nodes from their parents. The pointers that the builders returned are void afterwards.
    void Clear();

private:
    friend class NodeBuilder;

    std::vector<Ref<Node>> nodes;
};

inline NodeBuilder Into(Node* parent) {
    return NodeBuilder(parent);
}

/// Makes the label's lines wrap at `width` layout units on screen, at its present scale.
void WrapAt(Label* label, float width);

} // namespace verdantia
