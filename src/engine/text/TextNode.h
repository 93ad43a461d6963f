#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace verdantia {

/// What all labels share: a UTF-8 text, and a size that is right as soon as the text is set. Anchored at its centre.
class TextNode : public Node {
public:
    /// Setting the text it already has costs nothing.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

protected:
    explicit TextNode(std::string_view text);
    virtual void layOut() = 0;

private:
    std::string text_;
};

} // namespace verdantia
