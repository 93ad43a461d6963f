// The sprite group, the seekable animation and the texture wrapper.
#include "framework/extras/MyAnimate.h"
#include "framework/extras/SpriteAtlas.h"
#include "framework/extras/TextureProxy.h"
#include "support/WorldObjectTest.h"

#include <GLES2/gl2.h>

namespace verdantia {
namespace {

using SpriteExtensionsTest = WorldObjectTest;

TEST_F(SpriteExtensionsTest, AGroupMovesAndMeasuresItsSpritesAsOne) {
    addPicture("tile.png", 100, 40);
    const auto group = make<SpriteAtlas>();
    EXPECT_EQ(group->GetSizeX(), 0);

    group->Setup(scene, 3);
    group->AddSprite("tile.png", -50, 0);
    Sprite* second = group->AddSpriteWithSpriteFrameName("tile.png", 0, 0);
    // Indices start at 0, so 1 names the second sprite. The group stands at (300, 300), which puts
    // that sprite at (350, 310). Index 2 is past the end and must change nothing, or the sizes
    // below would show it.
    group->SetSpriteRelativePosition(1, 50, 10);
    group->SetSpriteRelativePosition(2, 999, 999);
    group->setPosition({300, 300});
    EXPECT_EQ(second->position(), (Vec2{350, 310}));
    // In group coordinates the sprites span x -100..0 and 0..100, so the width is 200. They span y
    // -20..20 and -10..30, so the height is 50.
    EXPECT_EQ(group->GetSizeX(), 200);
    EXPECT_EQ(group->GetSizeY(), 50);
    EXPECT_EQ(group->GetSprite(-1), nullptr);

    const auto other = make<Node>();
    // A second Setup must move the sprites already in the group to the new parent and give them
    // its z-order.
    group->Setup(other, 7);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(other->children().size(), 2u);
    EXPECT_EQ(second->zOrder(), 7);
}

TEST_F(SpriteExtensionsTest, AGroupLetsGoOfItsSpritesWhenItGoes) {
    frame();
    const int before = RefCounted::liveCount();
    // Nothing holds the group after this statement, so a leaked reference to the sprite would
    // raise the live count.
    make<SpriteAtlas>()->AddSprite(make<Sprite>(), 0, 0);
    frame();
    EXPECT_EQ(RefCounted::liveCount(), before);
}

TEST_F(SpriteExtensionsTest, AnAnimationKeepsItsPlaceThroughASeekAndANewDuration) {
    Animation animation{.delayPerUnit = 0.125f};
    for (int i = 0; i < 8; ++i) animation.frames.push_back({addPicture(std::to_string(i), 1, 1)});
    Sprite* sprite = scene->addChild(make<Sprite>());
    auto* action = static_cast<MyAnimate*>(sprite->runAction(MyAnimate::create(animation)));
    EXPECT_EQ(action->GetCurrentFrame(), 0);

    action->SetCurrentFrame(4, 0.5f);
    // Eight frames of 0.125 seconds last one second. Frame 8 is past the last index, 7, so this
    // call is ignored and "4" stays on show.
    action->SetCurrentFrame(8, 0.9f);
    EXPECT_EQ(sprite->pictureName(), "4");
    // Doubling the duration scales the elapsed time from 0.5 to 1 and makes a frame last 0.25
    // seconds. After 0.6 more, 1.6 / 0.25 falls in frame 6, and another 0.5 passes the end at 2.
    action->SetAnimationDuration(2);
    EXPECT_FLOAT_EQ(action->elapsed(), 1);
    wait(0.6);
    EXPECT_EQ(sprite->pictureName(), "6");
    wait(0.5);
    EXPECT_FALSE(sprite->hasRunningActions());
}

GLuint MakeGLTexture(Color color) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps. With level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    const GLubyte pixel[] = {color.r, color.g, color.b, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return name;
}

TEST_F(SpriteExtensionsTest, AProxyShowsTheLatestGLTextureAndDeletesTheOneBefore) {
    engine->drawFrame();
    constexpr Color kGreen{0, 255, 0};
    const GLuint first = MakeGLTexture(kWhite);
    TextureProxy proxy;
    proxy.initWithGLTexture(first, Texture::Format::Rgba8888, 1, 1);
    // The proxy owns the texture name it is given, so taking a new one must delete the first.
    proxy.initWithGLTexture(MakeGLTexture(kGreen), Texture::Format::Rgba8888, 1, 1);
    EXPECT_FALSE(glIsTexture(first));

    scene->addChild(make<Sprite>(proxy.GetPicture()))->setScale(400);
    EXPECT_EQ(colorAt(engine->captureScreen(), {100, 100}), kGreen);
}

} // namespace
} // namespace verdantia
