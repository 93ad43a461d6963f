/*
 * Reads button tags from nodes, and filters a tap's sender by its type first.
 */
#include "framework/ui/ButtonTag.h"

#include "framework/ui/MyMenuItem.h"

namespace verdantia {

ButtonTag TagOf(const Node* node) {
    return node->tagAs<ButtonTag>();
}

ButtonTag TappedTag(const Node* sender) {
    // A null sender fails both casts and so gives None.
    const bool tappable = dynamic_cast<const Sprite*>(sender) || dynamic_cast<const MyMenuItem*>(sender);
    return tappable ? TagOf(sender) : ButtonTag::None;
}

} // namespace verdantia
