#pragma once

#include "engine/render/PictureCache.h"
#include "framework/objects/GameObject.h"
#include "support/EngineTest.h"
#include "support/TestGameManager.h"

namespace verdantia {

/// An engine and a bare game manager, with plain pictures for world objects to wear.
class WorldObjectTest : public EngineTest {
protected:
    /// A white picture of that name.
    const Picture* addPicture(const std::string& name, int width, int height) {
        const std::vector<std::uint8_t> white(static_cast<std::size_t>(width) * height * 4, 255);
        return engine->pictures().add(name, {.width = width, .height = height, .pixels = white});
    }

    TestGameManager& manager = *engine->adopt(std::make_unique<TestGameManager>());
};

/// A world object that lets a test choose its sprite and polygon, and see its steps.
class ProbeObject : public GameObject {
public:
    using GameObject::baseSprite;
    using GameObject::elapsedTime;

    void SetupPolygon(std::vector<Vec2> corners) {
        shapes[0] = {.type = CollisionShapeType::Polygon, .sourcePolygon = std::move(corners)};
    }

    bool Tick(float dt) override {
        ++ticks;
        return GameObject::Tick(dt) && !finished;
    }

    int ticks = 0;
    bool finished = false;
};

} // namespace verdantia
