/*
 * Flattens the shown nodes of the running scene and the system overlay into one list, back to
 * front, and answers questions about it. Each question builds the list anew and searches it from
 * the end, so the topmost match wins. Items hold plain node pointers, so they should be used
 * before the scene changes.
 */
#include "drive/ShownItems.h"

#include "engine/Engine.h"
#include "engine/scene/Button.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextNode.h"
#include "framework/app/GameManagerBase.h"
#include "framework/ui/MenuScene.h"

#include <algorithm>

namespace verdantia {
namespace {

// Line breaks become spaces one for one, so a label that reads "Buy" and "now" on two lines is
// found by "Buy now".
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

int TagOf(const Sprite& sprite) {
    const auto* button = dynamic_cast<const Button*>(sprite.parent());
    // Only the sprite that is the button's current face takes over the button's tag. Other sprites
    // inside a button keep their own.
    return button && button->face() == &sprite ? button->tag() : sprite.tag();
}

template <typename Predicate>
std::optional<ShownItem> Topmost(Predicate matches) {
    const std::vector<ShownItem> items = ShownItems();
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    if (found == items.rend()) return std::nullopt;
    return *found;
}

/// The node itself or an ancestor. Screens are left out: their tags are screen ids.
Node* TaggedAround(Node* node, int tag) {
    // The walk stops before a direct child of the running scene without testing it. If that scene
    // is not among the ancestors, it goes on up to the root.
    for (; node && node->parent() != Engine::get().runningScene(); node = node->parent())
        if (node->hasTag(tag)) return node;
    return nullptr;
}

} // namespace

bool ShownItem::ShowsText(std::string_view part) const {
    // `text` was put on one line when the item was collected, so the part wanted must be treated
    // the same way to match across a break.
    return isLabel && text.find(OneLine(part)) != std::string::npos;
}

bool ShownItem::ShowsPicture(std::string_view name) const {
    // The whole name must match, though ".png" may be left out: "lion" finds "lion.png" but not
    // "lion2.png".
    return !isLabel && (text == name || text == std::string(name) + ".png");
}

std::vector<ShownItem> ShownItems() {
    std::vector<ShownItem> items;
    const auto collect = [&items](Node& node, const Rect& box) {
        if (const auto* label = dynamic_cast<const TextNode*>(&node))
            items.push_back({true, OneLine(label->text()), node.tag(), box, &node});
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
            items.push_back({false, sprite->pictureName(), TagOf(*sprite), box, &node});
    };
    if (Node* scene = Engine::get().runningScene()) forEachShown(*scene, collect);
    // The overlay is collected last, so its items count as lying above those of the scene.
    if (Node* overlay = Engine::get().systemOverlay()) forEachShown(*overlay, collect);
    return items;
}

bool IsTextShown(std::string_view part) {
    return Topmost([part](const ShownItem& item) { return item.ShowsText(part); }).has_value();
}

bool IsPictureShown(std::string_view name) {
    return Topmost([name](const ShownItem& item) { return item.ShowsPicture(name); }).has_value();
}

std::optional<Vec2> LocateText(std::string_view text) {
    // One search covers both kinds, so a picture above a matching label wins, and the other way
    // round.
    const auto item = Topmost([text](const ShownItem& it) { return it.ShowsText(text) || it.ShowsPicture(text); });
    if (!item) return std::nullopt;
    return item->box.centre();
}

std::optional<Vec2> LocateTag(int tag) {
    // An item counts when it or an ancestor has the tag, so a tagged node that draws nothing
    // itself is found through what is shown inside it.
    const auto item = Topmost([tag](const ShownItem& it) { return TaggedAround(it.node, tag) != nullptr; });
    if (!item) return std::nullopt;
    const Node* tagged = TaggedAround(item->node, tag);
    // A list row may share its tag with the picture that takes its taps.
    const auto picture = Topmost([&](const ShownItem& it) { return it.tag == tag && it.node->parent() == tagged; });
    if (picture) return picture->box.centre();
    // The item's own box is already clipped, so it is used when the item itself has the tag. It
    // also stands in for a tagged ancestor without any area, whose middle would say little about
    // where its contents are.
    const bool useShownBox = tagged == item->node || tagged->worldBox().isEmpty();
    return (useShownBox ? item->box : tagged->worldBox()).centre();
}

ScreenId OpenOverlay() {
    return GameManagerBase::Instance().menuScene->GetOverlayMenuId();
}

} // namespace verdantia
