/*
 * Keeps a label's text and has the subclass lay it out whenever it changes.
 */
#include "engine/text/TextNode.h"

namespace verdantia {

// layOut is pure virtual and cannot be called from here, so each subclass must run its own layout
// during construction.
TextNode::TextNode(std::string_view text) : text_(text) {
    setAnchor({0.5f, 0.5f});
}

void TextNode::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

} // namespace verdantia
