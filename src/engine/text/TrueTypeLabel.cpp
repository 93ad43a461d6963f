/*
 * Measures its text at once but renders it to a texture only when first drawn in view, and keeps
 * that texture until the text changes.
 */
#include "engine/text/TrueTypeLabel.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace verdantia {

// The size is cut to a whole number, so 24.7 loads the font at 24.
TrueTypeLabel::TrueTypeLabel(std::string_view text, std::string_view fontFile, float size)
    : TextNode(text), font_(&Engine::get().fonts().trueType(fontFile, static_cast<int>(size))) {
    TrueTypeLabel::layOut();
}

// Defined here, where Texture is a complete type, since unique_ptr needs that to delete it.
TrueTypeLabel::~TrueTypeLabel() = default;

void TrueTypeLabel::layOut() {
    // Discards the image of the old text, so the next visible draw renders the new one.
    texture_.reset();
    setContentSize(font_->measure(text()));
}

void TrueTypeLabel::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    // Most rows of a long list are never scrolled into view.
    if (!renderer.isInView(toWorld.bounds(contentRect()))) return;
    // If nothing is rendered, an empty image still makes a texture, so rendering is not repeated
    // on each draw.
    if (!texture_) texture_ = std::make_unique<Texture>(font_->render(text()).value_or(Image{}));
    renderer.drawQuad(*texture_, toWorld, contentRect(), {0, 0, 1, 1}, color(), opacity);
}

} // namespace verdantia
