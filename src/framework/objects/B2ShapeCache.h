#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/NameMap.h"

#include <box2d/b2_fixture.h>

#include <memory>
#include <vector>

namespace verdantia {

/// One body of a shape file, ready to be given to any number of Box2D bodies.
struct ShapeObject {
    struct Fixture {
        b2FixtureDef definition;
        std::unique_ptr<b2Shape> shape;
    };

    std::vector<Fixture> fixtures;
    Vec2 anchorPoint;
};

/// The bodies of every shape file read so far, by name. A name that no file defined is logged.
class B2ShapeCache {
public:
    static inline B2ShapeCache* Singleton = nullptr;
    static B2ShapeCache& Instance();

    B2ShapeCache() { Singleton = this; }
    ~B2ShapeCache() { Singleton = nullptr; }
    B2ShapeCache(const B2ShapeCache&) = delete;
    B2ShapeCache& operator=(const B2ShapeCache&) = delete;

    /// Adds or replaces the bodies of a property list. A file without a ratio, and any polygon that Box2D cannot hold,
    /// is logged and skipped.
    void AddShapesWithFile(std::string_view file);
    void AddFixturesToBody(b2Body* body, std::string_view name) const;
    /// The centre, for an unknown shape.
    Vec2 AnchorPointForShape(std::string_view name) const;

    float GetPointsPerMetre() const { return ptmRatio * scale; }

    /// Points per metre, from the latest file.
    float ptmRatio = 32;
    float scale = 1;

private:
    const ShapeObject* Find(std::string_view name) const;

    NameMap<ShapeObject> shapes;
};

} // namespace verdantia
