#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

#include <memory>
#include <span>

namespace verdantia {

class Node;
class Shader;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    std::uint8_t color[4] = {255, 255, 255, 255};

    /// Stores the colour premultiplied.
    void setColor(Color tint, float opacity);
    void setColor(ColorF tint, float opacity);
};

/// A vertex for a custom shader, with a second pair of texture coordinates.
struct ShaderVertex {
    float x = 0, y = 0, z = 0;
    std::uint8_t color[4] = {};
    Vec2 texCoord;
    Vec2 texCoord2;
};

/// A triangle strip drawn with a program of the caller's.
struct ShaderDraw {
    Shader* shader = nullptr;
    Affine toWorld;
    std::span<const ShaderVertex> strip;
    Texture* texture = nullptr;
    Texture* secondTexture = nullptr;
    Blend blend = Blend::Premultiplied;
};

/// The part of the window, in pixels from its bottom left, that shows the design area.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Draws node trees in order, joining neighbours that share a texture, blend and clip into one call.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void beginFrame(const Viewport& viewport, Size designSize);
    void drawTree(Node& root);
    void endFrame();
    /// What has been drawn, as RGB.
    Image readPixels();
    /// Of the last frame.
    int drawCalls() const { return drawCalls_; }

    /// Whether anything of a box of the screen would be drawn now.
    bool isInView(const Rect& box) const { return !box.isEmpty() && box.intersects(clip_); }
    /// `area` is in the node's coordinates; `texCoords` has its y at the top edge.
    void drawQuad(Texture& texture, const Affine& toWorld, const Rect& area, const Rect& texCoords, Color tint,
                  float opacity, Blend blend = Blend::Premultiplied);
    /// Three vertices each, in the coordinates of the screen. Without a texture they are plain colour.
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, Blend blend = Blend::Premultiplied);
    void drawWithShader(const ShaderDraw& command);

private:
    void drawNode(Node& node, const Affine& parentToWorld, float parentOpacity);
    void drawContents(Node& node, const Affine& toWorld, float opacity, float childOpacity);
    void joinBatch(Texture& texture, Blend blend, bool solid);
    void flush();
    void setClip(const Rect& clip);
    void setTransform(Shader& shader, const Affine& toWorld) const;

    std::unique_ptr<Shader> shader_;
    std::unique_ptr<Texture> white_;
    Viewport viewport_;
    Rect screen_;
    Rect clip_;

    std::vector<Vertex> batch_;
    Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Premultiplied;
    bool batchSolid_ = false;
    int drawCalls_ = 0;
};

} // namespace verdantia
