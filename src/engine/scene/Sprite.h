#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace verdantia {

/// Shows a picture, or a rectangle of one. Anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// A baked picture by its name ("hand.png"), or an image file. A missing one is logged and draws nothing.
    explicit Sprite(std::string_view pictureName);
    explicit Sprite(const Picture* picture);

    /// Resets the texture rectangle and the size, and keeps the rest.
    void setPicture(std::string_view name);
    void setPicture(const Picture* picture);
    /// Null when there is none, or it is missing.
    const Picture* picture() const { return picture_; }
    const std::string& pictureName() const;

    /// In design units from the picture's top left; it also becomes the sprite's size. A rectangle that reaches beyond
    /// the picture stretches what it covers of it.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return textureRect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

protected:
    /// The texture coordinates of what is shown, flips applied; y is the top edge. Needs a picture.
    Rect textureCoordinates() const;

private:
    const Picture* picture_ = nullptr;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    Blend blend_ = Blend::Premultiplied;
};

} // namespace verdantia
