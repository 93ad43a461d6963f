/*
 * Draws a tree of nodes with OpenGL ES 2, joining successive triangles of the same texture and
 * blending into one draw call. A frame runs from beginFrame() through drawTree() to endFrame().
 * Each visible node is handed the renderer, whose drawQuad() and drawTriangles() collect vertices
 * in design units until the texture, the blending or the clip changes; flush() then sends them.
 * drawWithShader() bypasses the batch and flushes it first, which keeps the painting order.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Attributes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

// The bias keeps the larger mipmap a little longer than usual, which is what keeps small text sharp.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.4);
})";

// Adding a half before the cast rounds to nearest: 127.5 becomes 128, and 255.5 is still cut to
// 255.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

void applyBlend(Blend blend) {
    glEnable(GL_BLEND);
    const GLenum source = blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE;
    const GLenum destination = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has the same factors in each mode; only the colour factors differ.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

template <class AnyVertex>
void pointAt(const AnyVertex& first, const float* position, int dimensions) {
    // The pointers lead into the caller's own array, which has to stay in place until the draw
    // call.
    glVertexAttribPointer(kPositionAttribute, dimensions, GL_FLOAT, GL_FALSE, sizeof first, position);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.color);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
}

} // namespace

// The colour is premultiplied: a red of 200 at opacity 0.5 is stored as 100, with alpha 128.
void Vertex::setColor(Color tint, float opacity) {
    color[0] = toByte(tint.r * opacity);
    color[1] = toByte(tint.g * opacity);
    color[2] = toByte(tint.b * opacity);
    color[3] = toByte(255 * opacity);
}

void Vertex::setColor(ColorF tint, float opacity) {
    setColor(Color{toByte(tint.r * 255), toByte(tint.g * 255), toByte(tint.b * 255)}, tint.a * opacity);
}

// The white pixel stands in where no texture is given, so that the shader's product leaves the
// vertex colour as it is.
Renderer::Renderer()
    : shader_(std::make_unique<Shader>(Shader::kDefaultVertexSource, kFragmentSource)),
      white_(std::make_unique<Texture>(Image{1, 1, 4, {255, 255, 255, 255}})) {
    for (const unsigned attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Viewport& viewport, Size designSize) {
    viewport_ = viewport;
    screen_ = clip_ = {0, 0, designSize.width, designSize.height};
    drawCalls_ = 0;

    // glClear obeys the scissor, so it is switched off first for the clear to reach the whole
    // surface, also outside the viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    setTransform(*shader_, {});
}

void Renderer::endFrame() {
    // Without this the last batch of the frame would not be drawn.
    flush();
}

void Renderer::drawTree(Node& root) {
    drawNode(root, {}, 1);
}

void Renderer::drawNode(Node& node, const Affine& parentToWorld, float parentOpacity) {
    if (!node.isVisible()) return;
    const Affine toWorld = parentToWorld * node.nodeToParent();
    const float opacity = parentOpacity * static_cast<float>(node.opacity()) / kOpaque;
    // A node that does not cascade passes on its parent's opacity. Under a parent at 0.5, such a
    // node at half opacity is drawn at 0.25 but its children start from 0.5.
    const float childOpacity = node.cascadesOpacity() ? opacity : parentOpacity;

    const Rect* region = node.clipRect();
    if (!region) return drawContents(node, toWorld, opacity, childOpacity);

    const Rect outer = clip_;
    // A turned region clips by its bounding box, and nested regions can only narrow the clip. An
    // empty result skips the whole subtree.
    const Rect inner = outer.intersection(toWorld.bounds(*region));
    if (inner.isEmpty()) return;
    setClip(inner);
    drawContents(node, toWorld, opacity, childOpacity);
    // Siblings drawn after this node need the outer clip back.
    setClip(outer);
}

void Renderer::drawContents(Node& node, const Affine& toWorld, float opacity, float childOpacity) {
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children have to be sorted by z order: this loop stops at the first that is not negative,
    // and the rest are drawn in front of the node.
    for (; child != end && (*child)->zOrder() < 0; ++child) drawNode(**child, toWorld, childOpacity);
    // Opacity 0 skips only the node itself, since children that do not inherit it may still show.
    if (opacity > 0) node.draw(*this, toWorld, opacity);
    for (; child != end; ++child) drawNode(**child, toWorld, childOpacity);
}

void Renderer::setClip(const Rect& clip) {
    // The waiting triangles belong to the old clip, and the scissor applies when they are drawn.
    flush();
    clip_ = clip;
    if (clip == screen_) return glDisable(GL_SCISSOR_TEST);

    const auto pixels = [&](float units) {
        return static_cast<int>(std::lround(units * static_cast<float>(viewport_.width) / screen_.width));
    };
    glEnable(GL_SCISSOR_TEST);
    // Edges are rounded, not sizes, so that adjoining clips meet without a gap. At 1.25 pixels a
    // unit, a clip from 1 to 2 covers pixels 1 to 3.
    glScissor(viewport_.x + pixels(clip.x), viewport_.y + pixels(clip.y), pixels(clip.right()) - pixels(clip.x),
              pixels(clip.top()) - pixels(clip.y));
}

void Renderer::drawQuad(Texture& texture, const Affine& toWorld, const Rect& area, const Rect& texCoords, Color tint,
                        float opacity, Blend blend) {
    if (!isInView(toWorld.bounds(area))) return;
    // Blending can be left off where nothing behind the quad would show through.
    joinBatch(texture, blend, texture.isOpaque() && opacity >= 1 && blend != Blend::Additive);

    Vertex vertex;
    // Straight blending multiplies by alpha in the GPU, so the colour stays whole here. That call
    // sets alpha to 255, which is why the next line sets it again.
    vertex.setColor(tint, blend == Blend::Straight ? 1 : opacity);
    vertex.color[3] = toByte(255 * opacity);
    const auto corner = [&](float x, float y) {
        vertex.position = toWorld.apply({area.x + x * area.width, area.y + y * area.height});
        // World y points up but texture y points down, hence 1 - y: the bottom corners take the
        // lower edge of the region.
        vertex.texCoord = {texCoords.x + x * texCoords.width, texCoords.y + (1 - y) * texCoords.height};
        return vertex;
    };
    const Vertex bottomRight = corner(1, 0);
    const Vertex topLeft = corner(0, 1);
    batch_.insert(batch_.end(), {corner(0, 0), bottomRight, topLeft, bottomRight, corner(1, 1), topLeft});
}

// The vertices must already be in design units, three to a triangle. They may be translucent, so
// the batch is not solid.
void Renderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    joinBatch(texture ? *texture : *white_, blend, false);
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
}

void Renderer::joinBatch(Texture& texture, Blend blend, bool solid) {
    if (&texture == batchTexture_ && blend == batchBlend_ && solid == batchSolid_) return;
    flush();
    batchTexture_ = &texture;
    batchBlend_ = blend;
    batchSolid_ = solid;
}

void Renderer::flush() {
    if (batch_.empty()) return;
    // Without a GL name the batch is dropped undrawn, and it is still cleared below.
    if (const unsigned texture = batchTexture_->glName()) {
        shader_->use();
        glBindTexture(GL_TEXTURE_2D, texture);
        if (batchSolid_)
            glDisable(GL_BLEND);
        else
            applyBlend(batchBlend_);
        pointAt(batch_[0], &batch_[0].position.x, 2);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
        ++drawCalls_;
    }
    batch_.clear();
}

void Renderer::drawWithShader(const ShaderDraw& command) {
    if (!command.shader->isValid() || command.strip.empty()) return;
    flush();

    const unsigned texture = (command.texture ? *command.texture : *white_).glName();
    const ShaderVertex& first = command.strip.front();
    // The second texture sits on unit 1, where the shader's sampler has to look for it. Unit 0 is
    // made active again because flush() binds without choosing a unit.
    if (command.secondTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, command.secondTexture->glName());
        glActiveTexture(GL_TEXTURE0);
        glEnableVertexAttribArray(kTexCoord2Attribute);
        glVertexAttribPointer(kTexCoord2Attribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord2);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    setTransform(*command.shader, command.toWorld);
    applyBlend(command.blend);
    pointAt(first, &first.x, 3);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(command.strip.size()));
    // Left enabled, this array would make later batches read through an old pointer.
    glDisableVertexAttribArray(kTexCoord2Attribute);
    ++drawCalls_;
}

void Renderer::setTransform(Shader& shader, const Affine& toWorld) const {
    // Maps design units to GL's range of -1 to 1: with a width of 800, x 0 becomes -1, 400 becomes
    // 0 and 800 becomes 1.
    const Affine m = Affine{2 / screen_.width, 0, 0, 2 / screen_.height, -1, -1} * toWorld;
    const float columns[4][4] = {{m.a, m.b, 0, 0}, {m.c, m.d, 0, 0}, {0, 0, 1, 0}, {m.tx, m.ty, 0, 1}};
    // glUniform calls act on the program in use, so this one has to come first.
    shader.use();
    glUniformMatrix4fv(shader.uniformLocation("u_transform"), 1, GL_FALSE, &columns[0][0]);
}

// Triangles still waiting in the batch are not flushed here and would be absent from the image.
Image Renderer::readPixels() {
    const auto [left, bottom, width, height] = viewport_;
    Image rgba{width, height, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels.data());

    Image rgb{width, height, 3, std::vector<std::uint8_t>(rgba.pixels.size() / 4 * 3)};
    std::uint8_t* out = rgb.pixels.data();
    // GL delivers the bottom row first and Image wants the top one first, so rows are copied in
    // reverse, without alpha.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) out = std::copy_n(rgba.pixel(x, y), 3, out);
    return rgb;
}

} // namespace verdantia
