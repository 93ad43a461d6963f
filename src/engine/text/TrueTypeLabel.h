#pragma once

#include "engine/text/TextNode.h"

namespace verdantia {

class Texture;
class TrueTypeFont;

/// One line in a TrueType font, for text that players write. Any bytes are safe: what is not UTF-8, and control
/// characters, show as a replacement mark.
class TrueTypeLabel : public TextNode {
public:
    TrueTypeLabel(std::string_view text, std::string_view fontFile, float size);

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

protected:
    ~TrueTypeLabel() override;

private:
    void layOut() override;

    TrueTypeFont* font_ = nullptr;
    std::unique_ptr<Texture> texture_;
};

} // namespace verdantia
