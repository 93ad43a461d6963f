/*
 * Draws a sprite plainly through its base class or, once a valid shader is set, as its own strip
 * of four vertices with two sets of texture coordinates. The second texture and the uniform names
 * are stored first; building the shader then looks up their locations and decides which way `draw`
 * goes. Each draw sends the current uniform values again, so a changed value shows the next time.
 * Placement is separate from this: a flag chooses between the stored matrix and the base class's
 * transform.
 */
#include "framework/extras/MySprite.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/PictureCache.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kSecondTextureUnit = 1;

// A missing file is reported and read as empty text. The shader object is made all the same, and
// its validity is tested later.
std::string ReadSource(std::string_view fileName) {
    Files& files = Engine::get().files();
    const auto source = files.read(fileName);
    if (!source) files.reportMissing(fileName);
    return source.value_or("");
}

} // namespace

// The stored matrix starts as the identity, so until it is set or the flag is cleared, position,
// rotation and scale do not place the sprite.
Ref<MySprite> MySprite::create() {
    auto sprite = make<MySprite>();
    sprite->useMyTransform = true;
    return sprite;
}

Ref<MySprite> MySprite::create(std::string_view imageFile) {
    return createWithSpriteFrame(Engine::get().pictures().get(imageFile));
}

Ref<MySprite> MySprite::createWithSpriteFrame(const Picture* frame) {
    if (!frame) return nullptr;
    auto sprite = create();
    sprite->setPicture(frame);
    return sprite;
}

Ref<MySprite> MySprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(Engine::get().pictures().find(name));
}

// Takes x and y from the first, second and fourth columns; elements 12 and 13 are the translation.
Affine MySprite::nodeToParent() const {
    if (!useMyTransform) return Sprite::nodeToParent();
    // The scene is flat, so depth and perspective have no part in it.
    return {myTransform[0], myTransform[1], myTransform[4], myTransform[5], myTransform[12], myTransform[13]};
}

Affine MySprite::getNodeToParentAffineTransform() const {
    return useMyTransform ? myAffineTransform : Sprite::nodeToParent();
}

void MySprite::InitWithCustomShader(std::string_view fragmentFile) {
    shader = std::make_unique<Shader>(Shader::kDefaultVertexSource, ReadSource(fragmentFile));
    InitWithCustomShader();
}

void MySprite::InitWithCustomShader(std::string_view fragmentFile, std::string_view vertexFile) {
    shader = std::make_unique<Shader>(ReadSource(vertexFile), ReadSource(fragmentFile));
    InitWithCustomShader();
}

// Runs after the shader has been replaced, because locations belong to one shader and must be
// looked up again. Without a valid shader the flag goes back to false, and `draw` falls back to
// the base class.
void MySprite::InitWithCustomShader() {
    BuildCustomUniforms();
    useCustomShader = shader && shader->isValid();
}

// The picture is not owned and must outlive its use here. Its sampler location is looked up only
// in `BuildCustomUniforms`, hence the need to set it before the shader.
void MySprite::SetTexture2(std::string_view imageFile) {
    texture2 = Engine::get().pictures().get(imageFile);
    setBlend(Blend::Straight);
}

// A value that was set before the name was added is kept too; adding the name is what gets it
// sent.
void MySprite::AddCustomUniform(const std::string& name, float value) {
    uniformValues.try_emplace(name, value);
    uniformLocations.try_emplace(name, kUnknownLocation);
}

void MySprite::BuildCustomUniforms() {
    if (!shader) return;
    if (texture2) texture2Location = shader->uniformLocation(Shader::kSecondSampler);
    for (auto& [name, location] : uniformLocations) location = shader->uniformLocation(name);
}

void MySprite::SetCustomUniforms() {
    if (!shader) return;
    if (texture2) shader->setUniform(texture2Location, kSecondTextureUnit);
    // Walks the locations, not the values, so that names without a location are left out. Both
    // maps get a name together, so the look-up by `[]` finds it and inserts nothing.
    for (const auto& [name, location] : uniformLocations) shader->setUniform(location, uniformValues[name]);
}

void MySprite::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (!useCustomShader) return Sprite::draw(renderer, toWorld, opacity);
    SetCustomUniforms();
    const V3F_C4B_T2Fx2_Quad quad = MakeQuad(opacity);
    renderer.drawWithShader({.shader = shader.get(),
                             .toWorld = toWorld,
                             .strip = quad,
                             .texture = picture() ? picture()->texture : nullptr,
                             .secondTexture = texture2 ? texture2->texture : nullptr,
                             .blend = texture2 ? Blend::Straight : blend()});
}

// For a content size of 100 by 50, the corner (0, 1) lies at (0, 50). It takes the top edge of the
// first region, `first.y`, but `second.y + second.height` of the second. Without a picture the
// coordinates span 0 to 1.
V3F_C4B_T2Fx2_Quad MySprite::MakeQuad(float opacity) const {
    constexpr Rect kWhole{0, 0, 1, 1};
    constexpr Vec2 kCorners[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    const Rect first = picture() ? textureCoordinates() : kWhole;
    const Rect second = texture2 ? texture2->region : kWhole;
    Vertex tinted;
    tinted.setColor(color(), opacity);

    V3F_C4B_T2Fx2_Quad quad;
    std::ranges::transform(kCorners, quad.begin(), [&](Vec2 corner) {
        // The second coordinates count upwards, the first downwards.
        return ShaderVertex{.x = corner.x * contentSize().width,
                            .y = corner.y * contentSize().height,
                            .color = {tinted.color[0], tinted.color[1], tinted.color[2], tinted.color[3]},
                            .texCoord = {first.x + corner.x * first.width, first.y + (1 - corner.y) * first.height},
                            .texCoord2 = {second.x + corner.x * second.width, second.y + corner.y * second.height}};
    });
    return quad;
}

} // namespace verdantia
