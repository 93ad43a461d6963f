/*
 * Runs game objects through setup, frames, trashing and cleanup, and checks their sprites,
 * collision shapes and debug box. The fixture's helpers build objects that already run in the
 * scene, and the tests then change fields directly and step time with frame or wait. Trashed
 * objects and collision boxes are read back from the shared manager, so the number of frames run
 * before a check matters. Shapes sit in numbered slots and are placed relative to the object's
 * position.
 */
#include "engine/actions/Actions.h"
#include "framework/extras/MyAnimate.h"
#include "framework/objects/CollisionBox.h"
#include "support/WorldObjectTest.h"

namespace verdantia {
namespace {

// The helpers return plain pointers that stay valid for the whole test, because the vector of
// references below keeps the objects alive even after they are trashed or cleaned up.
class GameObjectTest : public WorldObjectTest {
protected:
    /// A running object without a sprite. The fixture keeps it, as a pool would.
    ProbeObject* objectAt(Vec2 position) {
        ProbeObject* object = objects.emplace_back(make<ProbeObject>());
        object->Setup(scene, 0);
        object->SetPosition(position, false);
        return object;
    }

    /// Its sprite is 100 x 40.
    ProbeObject* spriteObjectAt(Vec2 position) {
        ProbeObject* object = objectAt(position);
        object->baseSprite = scene->addChild(make<Sprite>(block));
        return object;
    }

    ProbeObject* circle(Vec2 centre, float radius) {
        ProbeObject* object = objectAt(centre);
        object->SetupCollisionShapeCircle(radius, 0);
        return object;
    }

    ProbeObject* square(Vec2 centre, float side) {
        ProbeObject* object = objectAt(centre);
        object->SetupCollisionShapeRect(side, side, 0);
        return object;
    }

    ProbeObject* triangle(Vec2 corner) {
        ProbeObject* object = objectAt(corner);
        // The corner (100, 0) is given twice on purpose. The repeat makes an edge of zero length,
        // which the polygon tests must cope with. The points are relative to the object, so the
        // shape is a right triangle with its square corner at the object's position.
        object->SetupPolygon({{0, 0}, {100, 0}, {100, 0}, {0, 100}});
        return object;
    }

    const Picture* block = addPicture("block.png", 100, 40);
    std::vector<Ref<ProbeObject>> objects;
};

TEST_F(GameObjectTest, StepsOutsideTheSceneWithACappedTimeUnlessTheGameIsPaused) {
    ProbeObject* object = spriteObjectAt({});
    object->SetRotation(359);
    object->SetRotationSpeed(40);
    // The step of 0.2 seconds is capped at 0.05. At 40 degrees a second that turns the sprite by
    // 2, from 359 to 361, which wraps to 1.
    clock.advance(0.2);
    frame();
    EXPECT_FLOAT_EQ(object->elapsedTime, 0.05f);
    EXPECT_FLOAT_EQ(object->GetBaseSprite()->rotation(), 1);

    manager.gamePaused = true;
    // A paused game still runs the frame, but the object must not tick again, so the count stays
    // at 1.
    frame();
    EXPECT_EQ(object->ticks, 1);
}

TEST_F(GameObjectTest, IsHandedBackOncePerRunAndKeepsItsIdForTheNext) {
    // This first object uses up an id, so the next one gets 1. Were a new id handed out by the
    // second Setup, the check on uniqueId would fail.
    objectAt({});
    ProbeObject* object = spriteObjectAt({});
    object->finished = true;
    frame();
    // The frame has already handed the finished object back. A second request in the same run must
    // not list it twice, or a pool would give the same object out to two users.
    object->MoveToTrash();
    EXPECT_EQ(manager.trashed.size(), 1u);
    object->Cleanup();
    EXPECT_EQ(object->GetBaseSprite()->parent(), nullptr);

    object->Setup(scene, 0);
    // A request made before the frame is served without a tick, so the list grows to 2 while the
    // tick count stays at 1.
    object->trashRequested = true;
    frame();
    EXPECT_EQ(manager.trashed.size(), 2u);
    EXPECT_EQ(object->ticks, 1);
    EXPECT_EQ(object->uniqueId, 1);

    object->Cleanup();
    // An object set up as unscheduled gets no updates, so the frame leaves the tick count alone.
    object->Setup(nullptr, GameObject::kUnscheduled);
    frame();
    EXPECT_EQ(object->ticks, 1);
}

TEST_F(GameObjectTest, EndsOnceItsRightEdgeHasLeftTheScreen) {
    // The sprite is 100 wide and centred, so at -50 its right edge is exactly at 0 and still
    // counts as on the screen. At -60 the edge is at -10, just within the margin of 10. At -50.5
    // it is at -0.5, and with no margin the object goes.
    spriteObjectAt({-50, 0});
    spriteObjectAt({-60, 0})->offscreenMargin = 10;
    spriteObjectAt({-500, 0})->offscreenAutoTrash = false;
    GameObject* gone = spriteObjectAt({-50.5f, 0});
    frame();
    EXPECT_EQ(manager.trashed, std::vector{gone});
}

TEST_F(GameObjectTest, PlacesAndMeasuresItsSprite) {
    ProbeObject* object = spriteObjectAt({1, 2});
    object->SetSpriteRelativePosition({100, 200});
    object->SetPosition(10.7f, -3.2f, true);
    // The flag true drops the fraction towards zero before the offset is added: 10.7 becomes 10
    // and -3.2 becomes -3, giving (110, 197). Rounding down would give 196 for y.
    EXPECT_EQ(object->GetBaseSprite()->position(), (Vec2{110, 197}));
    object->SetPositionX(20, false);
    // The object itself keeps the fraction, so the old x is 10.7. SetPositionX leaves the old y
    // alone, which is still the 2 from before the last full move.
    EXPECT_EQ(object->GetOldPosition(), (Vec2{10.7f, 2}));

    object->SetPositionY(50, false);
    object->GetBaseSprite()->setAnchor({0, 1});
    object->GetBaseSprite()->setScale(0.6f, 2);
    // The sprite now measures 60 x 80 and hangs from its top left corner. These measures start
    // from the object's position (20, 50) without the sprite's offset, so the centre is (20 + 30,
    // 50 - 40) and the foot is at 50 - 80.
    EXPECT_NEAR(object->GetSpriteCenteredPosition().distanceTo({50, 10}), 0, 1e-4);
    EXPECT_FLOAT_EQ(object->GetFootPositionY(), -30);
    // The outer radius is half the diagonal of 60 x 80, which is 100 / 2. The inner one is half
    // the longer side, 80 / 2.
    EXPECT_FLOAT_EQ(object->GetOuterRadius(), 50);
    EXPECT_FLOAT_EQ(object->GetInnerRadius(), 40);

    object->Destroy();
    EXPECT_EQ(object->GetOuterRadius(), 0);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(GameObjectTest, SeeksALoopingFrameAnimation) {
    constexpr int kWalk = 3;
    ProbeObject* object = spriteObjectAt({});
    Sprite* sprite = object->GetBaseSprite();
    const Animation walk{{{block}, {addPicture("b", 1, 1)}, {addPicture("c", 1, 1)}}, 1};
    sprite->runAction(act::forever(MyAnimate::create(walk)), kWalk);

    // The last argument is the elapsed time. At 1.8 seconds frame 1 has 0.2 left, so 0.3 later
    // frame 2 shows. The paused second does not count, and one more second reaches 3.1, which
    // loops back to frame 0.
    GameObject::SetSpriteAnimCurrentFrame(sprite, kWalk, 1, 1.8f);
    EXPECT_TRUE(object->IsFrameDisplayed(walk.frames[1].picture));
    wait(0.3);
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(sprite, kWalk), 2);
    object->OnGamePaused(true);
    wait(1);
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(sprite, kWalk), 2);
    object->OnGamePaused(false);
    wait(1);
    EXPECT_TRUE(object->IsFrameDisplayed(block));
    // A tag with no running action gives -1 and not frame 0.
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(sprite, kWalk + 1), -1);
}

TEST_F(GameObjectTest, PairsOfShapesCollideInEitherOrder) {
    // Circles and squares that just touch their own kind collide, but a circle touching a square
    // needs real overlap. The circle at (14, 14) is 5.66 from the corner (10, 10), more than its
    // radius of 5. The one at (253, 53) has its centre outside the triangle but only 4.24 from the
    // long edge. A square or a second polygon does not collide with a polygon, even when it lies
    // over it.
    const struct {
        const char* what;
        GameObject *a, *b;
        bool collide;
    } cases[] = {
        {"touching circles", circle({0, 0}, 10), circle({20, 0}, 10), true},
        {"circles apart", circle({0, 0}, 10), circle({20.001f, 0}, 10), false},
        {"touching squares", square({0, 0}, 20), square({20, 20}, 20), true},
        {"circle touching a square", circle({-15, 0}, 5), square({0, 0}, 20), false},
        {"circle cutting a square", circle({-14.99f, 0}, 5), square({0, 0}, 20), true},
        {"circle off a corner", circle({14, 14}, 5), square({0, 0}, 20), false},
        {"circle within a polygon", circle({230, 30}, 5), triangle({200, 0}), true},
        {"circle on an edge", circle({253, 53}, 5), triangle({200, 0}), true},
        {"circle left of a polygon", circle({190, 30}, 5), triangle({200, 0}), false},
        {"square and polygon", square({30, 30}, 20), triangle({0, 0}), false},
        {"two polygons", triangle({0, 0}), triangle({0, 0}), false},
    };
    for (const auto& [what, a, b, collide] : cases) {
        EXPECT_EQ(a->IsCollidingWith(b), collide) << what;
        EXPECT_EQ(b->IsCollidingWith(a), collide) << what;
    }
}

TEST_F(GameObjectTest, CollisionsFollowMovesSlotsAndFlags) {
    GameObject* probe = circle({30, 30}, 5);
    ProbeObject* mover = triangle({0, 0});
    EXPECT_TRUE(mover->IsCollidingWith(probe));
    mover->SetPositionX(500, false);
    EXPECT_FALSE(mover->IsCollidingWith(probe));
    // The rectangle of a polygon slot is its bounding box, moved along with the object.
    EXPECT_EQ(mover->GetCollisionRect(0), (Rect{500, 0, 100, 100}));

    mover->SetupCollisionShapeCircle(5, 2);
    // The mover stands at (500, 0), so this puts the circle of slot 2 at (30, 30), right on the
    // probe. Slot 1 is still empty and ends the search before slot 2 is reached.
    mover->SetCollisionShapeCenterDelta(-470, 30, 2);
    EXPECT_FALSE(mover->IsCollidingWith(probe)) << "a slot after an empty one does not count";
    // This small square is far from the probe. It only fills the gap, so that the circle in slot 2
    // starts to count.
    mover->SetupCollisionShapeRect(1, 1, 1);
    EXPECT_TRUE(mover->IsCollidingWith(probe));

    probe->ignoreCollisions = true;
    EXPECT_FALSE(mover->IsCollidingWith(probe));
    // The ignore flag stops tests between objects but not the test against a plain rectangle. A
    // pending trash request stops that one too.
    EXPECT_TRUE(probe->IsCollidingWith(Rect{0, 0, 50, 50}));
    probe->trashRequested = true;
    EXPECT_FALSE(probe->IsCollidingWith(Rect{0, 0, 50, 50}));
}

TEST_F(GameObjectTest, TellsWhetherItsShapesAreOnTheScreen) {
    EXPECT_TRUE(circle({10, 10}, 10)->IsCollisionAreaInScreen(true));
    // With true, one unit past the left edge is enough to fail. With false, as below, a height of
    // 9000 does not matter, but lying wholly to the left still does.
    EXPECT_FALSE(circle({9, 10}, 10)->IsCollisionAreaInScreen(true));
    EXPECT_TRUE(square({100, 9000}, 20)->IsCollisionAreaInScreen(false));
    EXPECT_FALSE(square({-100, 9000}, 20)->IsCollisionAreaInScreen(false));
}

TEST_F(GameObjectTest, ItsDebugBoxDrawsTheShapesUntilTheRunEnds) {
    ProbeObject* object = square({500, 500}, 200);
    object->showCollisionBox = true;
    // The helper ran Setup before the flag was set, so Setup has to run again to make the debug
    // box. The manager only collects the box, and the test puts it into the scene itself.
    object->Setup(scene, 0);
    ASSERT_EQ(manager.collisionBoxes.size(), 1u);
    scene->addChild(manager.collisionBoxes[0]);

    const Image shot = engine->captureScreen();
    // The square covers 400 to 600 on both axes, so 590 is inside and 610 is outside.
    EXPECT_NEAR(colorAt(shot, {590, 590}).r, 102, 2);
    EXPECT_EQ(colorAt(shot, {610, 590}), kBlack);
    object->Cleanup();
    EXPECT_TRUE(scene->children().empty());
}

} // namespace
} // namespace verdantia
