/*
 * Checks how objects get Box2D bodies from a shape file, follow them as the world steps, and
 * answer point and overlap tests. The fixture loads the shapes and registers the pictures before
 * it makes the world, and the helper then creates an object whose sprite carries the body. Lengths
 * in the file and the scene are pixels, and 32 of them make one metre in the world. The last test
 * leaves objects out and follows a bare contact from the world to the game manager.
 */
#include "framework/objects/B2DebugDrawLayer.h"
#include "framework/objects/B2ShapeCache.h"
#include "framework/objects/PhysicsSprite.h"
#include "support/WorldObjectTest.h"

#include <box2d/box2d.h>

namespace verdantia {
namespace {

/// A 64-point crate whose last three polygons Box2D cannot hold, and a ball of the same width.
constexpr std::string_view kShapes = R"(<plist version="1.0"><dict>
<key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
<key>bodies</key><dict>
  <key>crate</key><dict><key>anchorpoint</key><string>{ 0,0 }</string><key>fixtures</key><array>
    <dict><key>fixture_type</key><string>BOX</string></dict>
    <dict><key>fixture_type</key><string>POLYGON</string><key>density</key><real>2</real>
      <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
      <key>filter_groupIndex</key><integer>-3</integer><key>polygons</key><array>
      <array><string>{0,0}</string><string>{64,0}</string><string>{ 64.0, 64.0 }</string></array>
      <array><string>{0,0}</string><string>{64,64}</string><string>{0,64}</string></array>
      <array><string>{0,0}</string><string>{64,0}</string></array>
      <array><string>{0,0}</string><string>{32,32}</string><string>{64,64}</string></array>
      <array><string>{0,0}</string><string>{9,1}</string><string>{18,4}</string><string>{27,9}</string>
        <string>{36,16}</string><string>{45,25}</string><string>{54,36}</string><string>{63,49}</string>
        <string>{0,64}</string></array>
    </array></dict></array></dict>
  <key>ball</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string><key>fixtures</key><array>
    <dict><key>fixture_type</key><string>CIRCLE</string><key>density</key><real>1</real>
      <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
      <key>circle</key><dict><key>radius</key><real>32</real><key>position</key><string>{0,0}</string></dict>
    </dict></array></dict>
</dict></dict></plist>)";

// The shape cache is one shared instance, so the shapes are loaded into it again for every test.
// The ghost picture has no entry in the shape file, which gives the tests a body without a shape.
class PhysicsTest : public WorldObjectTest {
protected:
    PhysicsTest() {
        const std::string file = engine->files().writablePath() + "shapes.plist";
        writeFile(file, kShapes);
        B2ShapeCache::Instance().AddShapesWithFile(file);
        for (const char* name : {"crate.png", "ball.png", "ghost.png"}) addPicture(name, 64, 64);
        manager.CreateBox2DWorld({0, -10});
    }

    // The caller must keep the returned reference for as long as it uses the object. Only the
    // sprite is held by the scene.
    Ref<ProbeObject> objectAt(std::string_view picture, Vec2 position) {
        auto object = make<ProbeObject>();
        object->baseSprite = scene->addChild(object->CreatePhysicsSpriteWithFileName(picture));
        object->Setup(scene, 0);
        object->SetPosition(position, false);
        return object;
    }

    void simulate(int frames) {
        for (; frames > 0; --frames) {
            // The world steps before the frame, so that the objects are updated after their bodies
            // have moved.
            manager.UpdateBox2DWorld(kFrameSeconds, 8, 3);
            frame();
        }
    }
};

TEST_F(PhysicsTest, BodiesGetTheSoundFixturesOfTheirShape) {
    const auto crate = objectAt("crate.png", {});
    const b2Body* body = crate->GetB2Body();
    EXPECT_FLOAT_EQ(body->GetMass(), 8) << "2 x 2 metres at density 2";
    // Of the five polygons only the two triangles that make up the square become fixtures. The
    // others have two points, three points on one line, and nine points where Box2D takes at most
    // eight. The BOX entry adds nothing either.
    EXPECT_EQ(body->GetFixtureList()->GetNext()->GetNext(), nullptr);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().groupIndex, -3);
    EXPECT_TRUE(logged("crate: skipped a polygon"));

    // A picture without a shape still gets a body, only with no fixtures, and the missing name is
    // logged.
    EXPECT_EQ(objectAt("ghost.png", {})->GetB2Body()->GetFixtureList(), nullptr);
    EXPECT_TRUE(logged("body ghost"));
    // A file that cannot be loaded must leave the ratio from the last good one in place.
    B2ShapeCache::Instance().AddShapesWithFile("nowhere.plist");
    EXPECT_EQ(B2ShapeCache::Instance().ptmRatio, 32);
}

TEST_F(PhysicsTest, AnObjectFollowsItsBodyUntilItLands) {
    const auto crate = objectAt("crate.png", {100, 100});
    // The crate is anchored at its lower left corner, so it covers 100 to 164 on both axes. Being
    // static, it neither falls nor gives way when the ball lands.
    crate->GetB2Body()->SetType(b2_staticBody);
    const auto ball = objectAt("ball.png", {132, 400});
    ball->SetRotation(30);
    simulate(120);

    // The ball comes to rest one radius above the crate's top, at 164 + 32 = 196. It falls on the
    // middle of the crate, so it keeps its x and its rotation.
    EXPECT_NEAR(ball->GetPosition().distanceTo({132, 196}), 0, 1);
    EXPECT_NEAR(ball->GetRotation(), 30, 0.1);
    const Image shot = engine->captureScreen();
    EXPECT_EQ(colorAt(shot, {132, 196}), kWhite);
    EXPECT_EQ(colorAt(shot, {132, 400}), kBlack);
}

TEST_F(PhysicsTest, PointsAndOverlapsAreTestedAgainstTheFixtures) {
    const auto ball = objectAt("ball.png", {100, 100});
    EXPECT_TRUE(ball->IsPointInPhysicsSprite({120, 120}));
    // The point is 39.6 from the centre, outside the radius of 32, although the picture reaches to
    // 132.
    EXPECT_FALSE(ball->IsPointInPhysicsSprite({128, 128})) << "in the picture's corner";
    const auto crate = objectAt("crate.png", {100, 100});
    EXPECT_FALSE(crate->IsPointInPhysicsSprite({160, 160})) << "beyond the outer radius";

    // Two balls overlap below a distance of 64, so 60 passes and 70.7 does not, though their
    // pictures overlap in both cases. The crate's corner is 28.3 from the ball's centre in the
    // first mixed case and 39.6 in the second. The crates overlap by 4 pixels at 160 and are 6
    // apart at 170.
    const struct {
        GameObject* first;
        const char* second;
        Vec2 at;
        bool overlap;
    } cases[] = {
        {ball, "ball.png", {160, 100}, true},   {ball, "ball.png", {150, 150}, false},
        {ball, "crate.png", {120, 120}, true},  {ball, "crate.png", {128, 128}, false},
        {crate, "crate.png", {160, 100}, true}, {crate, "crate.png", {170, 100}, false},
    };
    for (const auto& [first, second, at, overlap] : cases) {
        const auto other = objectAt(second, at);
        EXPECT_EQ(first->IsPhysicsSpriteOverlap(other), overlap) << second << " at " << at.x;
        EXPECT_EQ(other->IsPhysicsSpriteOverlap(first), overlap) << second << " at " << at.x;
    }
    // An object without a physics sprite has nothing to overlap with, so the answer is false.
    EXPECT_FALSE(ball->IsPhysicsSpriteOverlap(make<ProbeObject>()));
}

TEST_F(PhysicsTest, ABodyGoesWithItsSpriteAndNoneIsMadeWithoutAWorld) {
    const auto kept = objectAt("ball.png", {});
    objectAt("ball.png", {})->Destroy();
    frame();
    EXPECT_EQ(manager.box2DWorld->GetBodyCount(), 1);

    // Destroying the world frees its bodies while the kept sprite still exists. The object must
    // then report no body, since the old pointer would dangle.
    manager.box2DWorld.reset();
    frame();
    EXPECT_EQ(kept->GetB2Body(), nullptr);
    EXPECT_EQ(kept->CreatePhysicsSpriteWithFrameName("ball.png").get(), nullptr);
}

TEST_F(PhysicsTest, TheDebugLayerDrawsBodiesAtItsRatio) {
    const auto ball = objectAt("ball.png", {200, 200});
    // With the sprite hidden, whatever shows on the screen comes from the debug layer.
    ball->GetBaseSprite()->setVisible(false);
    // At 64 pixels a metre the layer draws the ball at twice its scene coordinates, centred on
    // (400, 400) with radius 64. The point (370, 370) is 42.4 from there and inside, while the
    // ball's own place at (200, 200) stays black.
    scene->addChild(B2DebugDrawLayer::create(manager.box2DWorld.get(), 64));
    const Image shot = engine->captureScreen();
    EXPECT_NE(colorAt(shot, {370, 370}), kBlack);
    EXPECT_EQ(colorAt(shot, {200, 200}), kBlack);
}

using ContactTest = EngineTest;

TEST_F(ContactTest, EveryStageOfAContactReachesTheManager) {
    struct Manager : TestGameManager {
        void OnBox2DBeginContact(b2Contact*) override { events += "begin "; }
        void OnBox2DPreSolve(b2Contact*, const b2Manifold*) override { events += "pre "; }
        void OnBox2DPostSolve(b2Contact*, const b2ContactImpulse*) override { events += "post "; }
        void OnBox2DEndContact(b2Contact*) override { events += "end"; }
        std::string events;
    } manager;
    manager.CreateBox2DWorld({0, 0});

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2CircleShape circle;
    circle.m_radius = 1;
    // Both bodies start at the origin, so the circles overlap from the first step and need no
    // gravity to meet.
    for (int i = 0; i < 2; ++i) manager.box2DWorld->CreateBody(&definition)->CreateFixture(&circle, 1);
    manager.UpdateBox2DWorld(kFrameSeconds, 8, 3);
    // Destroying a body that is still touching another ends their contact at once, so the last
    // event needs no further step.
    manager.box2DWorld->DestroyBody(manager.box2DWorld->GetBodyList());
    EXPECT_EQ(manager.events, "begin pre post end");
}

} // namespace
} // namespace verdantia
