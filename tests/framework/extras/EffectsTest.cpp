/*
 * Runs shader sprites, particle effects and bursts of debris in a real scene and judges them
 * mostly by pixels read from the captured screen. The fixture writes shader and particle files
 * into its folder and keeps one burst and one particle effect, which the tests set up, advance in
 * time and sometimes set up again. An effect that has finished must be marked as trashed and leave
 * the scene without children.
 */
#include "framework/extras/ExplodePartsEffect.h"
#include "framework/extras/MySprite.h"
#include "support/WorldObjectTest.h"

namespace verdantia {
namespace {

constexpr Color kRed{255, 0, 0};

class Effects : public WorldObjectTest {
protected:
    Effects() { addPicture("block.png", 40, 40); }

    std::string file(const std::string& name, const std::string& content) {
        writeFile(folder.path() + name, content);
        return folder.path() + name;
    }

    // The argument is a GLSL expression and not a colour value. The file name is fixed, so each
    // call replaces the previous shader.
    std::string fragmentShader(const std::string& color) {
        return file("tint.fsh",
                    "precision mediump float; uniform float u_amount; uniform sampler2D u_texture, u_texture2;"
                    "varying vec2 v_texCoord; void main() { gl_FragColor = " +
                        color + "; }");
    }

    /// Red particles that stand still for a second.
    std::string embers() {
        // Green and blue are zero at both the start and the end of life, so the white picture
        // stays red throughout.
        return file("embers.plist", R"(<plist><dict>
            <key>maxParticles</key><integer>30</integer> <key>life</key><real>1</real>
            <key>startSize</key><real>40</real> <key>picture</key><string>block.png</string>
            <key>startGreen</key><real>0</real> <key>startBlue</key><real>0</real>
            <key>endGreen</key><real>0</real> <key>endBlue</key><real>0</real></dict></plist>)");
    }

    Color colorNow(Vec2 point) { return colorAt(engine->captureScreen(), point); }

    // The fixture holds both effects itself, so a test can still query them after the scene is
    // empty.
    const Ref<ExplodePartsEffect> burst = make<ExplodePartsEffect>();
    const Ref<ParticleEffect> particles = make<ParticleEffect>();
};

TEST_F(Effects, AShaderSpriteDrawsWithItsUniformsWhereItsTransformPutsIt) {
    EXPECT_EQ(MySprite::create("nowhere.png"), nullptr);
    MySprite* sprite = scene->addChild(MySprite::create("block.png"));
    sprite->setPosition({900, 900});
    // Uniforms may be added before or after the shader is loaded, and names the shader lacks must
    // not disturb the drawing.
    sprite->AddCustomUniform("u_amount", 1);
    sprite->AddCustomUniform("u_unknown", 0.5f);
    sprite->InitWithCustomShader(fragmentShader("texture2D(u_texture, v_texCoord) * vec4(u_amount, 0, 0, 1)"));
    sprite->AddCustomUniform("u_yet_to_be_found", 0.5f);
    // While the sprite's own transform is in use, the position {900, 900} doesn't count, so the
    // block appears at the origin.
    EXPECT_EQ(colorNow({20, 20}), kRed);

    // Column-major: scale 2 and a shift by {500, 300}. The local point {35, 35} lands on {570,
    // 370}, which the unscaled 40-pixel block would not reach.
    sprite->SetMyTransform(MySprite::Matrix4{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 500, 300, 0, 1});
    sprite->SetCustomUniformValue("u_amount", 0.2f);
    // 0.2 * 255 = 51.
    EXPECT_EQ(colorNow({570, 370}), (Color{51, 0, 0}));

    sprite->useMyTransform = false;
    sprite->InitWithCustomShader(fragmentShader("does not compile"));
    // A shader that fails to compile falls back to plain drawing, here at the sprite's position
    // again.
    EXPECT_EQ(colorNow({900, 900}), kWhite);
}

TEST_F(Effects, AShaderSpriteSamplesASecondTextureAndLeavesOtherSpritesAlone) {
    engine->pictures().add("mask.png", {.width = 1, .height = 2, .channels = 3, .pixels = {255, 0, 0, 0, 0, 255}});
    MySprite* sprite = scene->addChild(MySprite::create("block.png"));
    sprite->SetTexture2("mask.png");
    sprite->InitWithCustomShader(
        fragmentShader("texture2D(u_texture2, v_texCoord)"),
        file("second.vsh", "attribute vec4 a_position; attribute vec2 a_texCoord2; uniform mat4 u_transform;"
                           "varying vec2 v_texCoord;"
                           "void main() { gl_Position = u_transform * a_position; v_texCoord = a_texCoord2; }"));
    // This plain sprite must stay white, which shows that the shader and second texture don't leak
    // into other drawing.
    scene->addChild(make<Sprite>("block.png"))->setPosition({300, 300});

    // The heights 4 and 36 are 0.1 and 0.9 of the block, beyond the texel centres at 0.25 and
    // 0.75, so clamped filtering wouldn't mix the two colours.
    EXPECT_EQ(colorNow({20, 4}), kRed);
    EXPECT_EQ(colorNow({20, 36}), (Color{0, 0, 255}));
    EXPECT_EQ(colorNow({300, 300}), kWhite);
}

TEST_F(Effects, ParticlesStayBehindUnlessGroupedAndOutliveTheirStoppedEffect) {
    for (const bool grouped : {false, true}) {
        particles->Setup(scene, 0, embers(), grouped, nullptr, {300, 300}, 0, 0);
        wait(0.5);
        particles->SetPosition({800, 300}, true);
        wait(0.1);
        particles->Stop(true);
        wait(0.1);
        // The oldest particles are about 0.7 of their 1 second old. Ungrouped ones remain where
        // they were emitted, while grouped ones have moved along with the effect.
        EXPECT_EQ(colorNow({300, 300}), grouped ? kBlack : kRed);
        EXPECT_EQ(colorNow({800, 300}), kRed);

        wait(1);
        EXPECT_TRUE(particles->isTrashed);
        EXPECT_TRUE(scene->children().empty());
        particles->Destroy();
    }
}

TEST_F(Effects, AParticleEffectTurnsItsOffsetWithItsTargetAndCanRunAgain) {
    const Ref<ProbeObject> target = make<ProbeObject>();
    target->SetPosition({100, 50}, false);
    target->SetRotation(90);
    particles->Setup(scene, 0, embers(), true, target, {10, 0}, 0, 0);
    particles->SetRotatePositionWithTargetRotation(true);
    // Turning the offset {10, 0} by 90 degrees clockwise gives {0, -10}, so y falls from 50 to 40.
    // The inverted rotation gives {0, 10} and 60.
    EXPECT_LT(particles->GetPosition().distanceTo({100, 40}), 0.01f);
    particles->SetInvertTargetRotation(true);
    EXPECT_LT(particles->GetPosition().distanceTo({100, 60}), 0.01f);

    particles->Cleanup();
    particles->Setup(scene, 0, "", true, nullptr, {500, 500}, 0, 0);
    wait(0.2);
    EXPECT_EQ(colorNow({500, 500}), kRed);
}

TEST_F(Effects, DebrisBouncesSlowerRestsFadesAndIsCleanedUpWithItsTrail) {
    burst->world.groundHeight = 100;
    burst->SetSpeedRange(1000, 2);
    burst->SetAngleRange(90, 0);
    burst->SetBounceRange(1, 1);
    // The pieces are created before Setup, which then launches them.
    ExplodePart* part = burst->CreateExplodePartWithFileName("block.png", {50, 0}, true);
    burst->Setup(scene, 0, 0, 0, {500, 100});
    particles->Setup(scene, 0, embers(), false, nullptr, {}, 0, 0);
    part->AttachParticleEffect(particles);

    // Returns the greatest height above the ground at 100. The height is read before each frame
    // advances, so the second call continues where the first ended.
    const auto highestWithin = [&](int frames) {
        float highest = 0;
        for (int i = 0; i < frames; ++i, frame()) highest = std::max(highest, part->GetPositionY());
        return highest - 100;
    };
    // Height grows with the square of speed: 160 / 250 = 0.64, so the bounce starts at 0.8 of the
    // launch speed.
    EXPECT_NEAR(highestWithin(60), 250, 10);
    EXPECT_NEAR(highestWithin(60), 160, 10);
    // With one bounce allowed, the piece now rests at 500 + 50 on the ground, not yet fading.
    EXPECT_LT(part->GetPosition().distanceTo({550, 100}), 0.01f);
    EXPECT_EQ(particles->GetPosition(), part->GetPosition());
    EXPECT_EQ(part->GetRotationSpeed(), 0);
    EXPECT_EQ(part->GetBaseSprite()->opacity(), kOpaque);

    wait(3.5);
    EXPECT_TRUE(burst->isTrashed);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Effects, ABurstEndsAlsoWithoutGroundOrWhenAPieceLeavesTheScreen) {
    for (const bool noGround : {true, false}) {
        burst->world.noGround = noGround;
        // The first round has no ground to rest on, and the second drives the piece off sideways.
        burst->world.baseVelocity = {noGround ? 0.f : -5000.f, 0};
        burst->CreateExplodePartWithFileName("block.png", {}, false);
        burst->Setup(scene, 0, 0, 0, {500, 500});
        wait(3.5);
        EXPECT_TRUE(burst->isTrashed);
        EXPECT_TRUE(scene->children().empty());
    }
}

} // namespace
} // namespace verdantia
