#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <map>

namespace verdantia {

/// Top left, bottom left, top right, bottom right.
using V3F_C4B_T2Fx2_Quad = std::array<ShaderVertex, 4>;

/// A sprite that can be placed by a transform of its owner's, and drawn by a shader with a second texture and named
/// float uniforms.
class MySprite : public Sprite {
public:
    /// Column by column.
    using Matrix4 = std::array<float, 16>;

    using Sprite::Sprite;

    /// Each gives a sprite that stands by its own transform, or null when the picture is missing.
    static Ref<MySprite> create();
    static Ref<MySprite> create(std::string_view imageFile);
    static Ref<MySprite> createWithSpriteFrame(const Picture* frame);
    static Ref<MySprite> createWithSpriteFrameName(std::string_view name);

    /// The two are independent: the matrix places the sprite, the affine one is only handed back.
    void SetMyTransform(const Affine& transform) { myAffineTransform = transform; }
    void SetMyTransform(const Matrix4& transform) { myTransform = transform; }
    Affine nodeToParent() const override;
    virtual Affine getNodeToParentAffineTransform() const;

    /// The second texture and the uniforms come first. With a shader that cannot be built the sprite draws plainly.
    void InitWithCustomShader(std::string_view fragmentFile);
    void InitWithCustomShader(std::string_view fragmentFile, std::string_view vertexFile);
    void InitWithCustomShader();
    void SetTexture2(std::string_view imageFile);
    /// A name that is there already keeps its value.
    void AddCustomUniform(const std::string& name, float value);
    /// A name that was never added is never sent.
    void SetCustomUniformValue(const std::string& name, float value) { uniformValues[name] = value; }
    virtual void BuildCustomUniforms();
    virtual void SetCustomUniforms();

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

    /// Makes the stored transform place the sprite, instead of its position, rotation and scale.
    bool useMyTransform = false;

private:
    static constexpr int kUnknownLocation = -1;

    V3F_C4B_T2Fx2_Quad MakeQuad(float opacity) const;

    Matrix4 myTransform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Affine myAffineTransform;
    std::unique_ptr<Shader> shader;
    bool useCustomShader = false;
    const Picture* texture2 = nullptr;
    int texture2Location = kUnknownLocation;
    std::map<std::string, float> uniformValues;
    std::map<std::string, int> uniformLocations;
};

} // namespace verdantia
