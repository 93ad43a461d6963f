/*
 * Draws a rectangle of a picture as one textured quad. Choosing a picture resets the texture
 * rectangle, which in turn sets the node's size; drawing then maps that rectangle into the
 * picture's region of its texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace verdantia {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view pictureName) : Sprite() {
    setPicture(pictureName);
}

Sprite::Sprite(const Picture* picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(Engine::get().pictures().get(name));
}

void Sprite::setPicture(const Picture* picture) {
    picture_ = picture;
    // With no picture the rectangle is empty, so the size becomes zero as well.
    setTextureRect(picture ? Rect{0, 0, picture->size.width, picture->size.height} : Rect{});
}

const std::string& Sprite::pictureName() const {
    static const std::string kNone;
    return picture_ ? picture_->name : kNone;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size());
}

Rect Sprite::textureCoordinates() const {
    const Rect& region = picture_->region;
    const Size size = picture_->size;
    const Rect covered = textureRect_.intersection({0, 0, size.width, size.height});
    // Converts design units to texture units. For a picture 100 wide whose region starts at 0.5
    // and is 0.25 wide, a unit is 0.0025, so a rectangle at x 20 and 40 wide gives x 0.55 and
    // width 0.1.
    const Vec2 perUnit{region.width / size.width, region.height / size.height};

    Rect result{region.x + covered.x * perUnit.x, region.y + covered.y * perUnit.y, covered.width * perUnit.x,
                covered.height * perUnit.y};
    // A flip starts at the opposite edge and runs backwards: x 0.55 with width 0.1 becomes x 0.65
    // with width -0.1.
    if (flippedX_) result = {result.right(), result.y, -result.width, result.height};
    if (flippedY_) result = {result.x, result.top(), result.width, -result.height};
    return result;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (!picture_ || textureRect_.isEmpty()) return;
    // Premultiplied blending needs colours already multiplied by alpha. For a texture without them
    // Straight is used instead; other blend modes pass unchanged.
    const bool straight = blend_ == Blend::Premultiplied && !picture_->texture->isPremultiplied();
    renderer.drawQuad(*picture_->texture, toWorld, contentRect(), textureCoordinates(), color(), opacity,
                      straight ? Blend::Straight : blend_);
}

} // namespace verdantia
