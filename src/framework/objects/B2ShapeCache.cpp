/*
 * Turns shape files into Box2D fixture definitions and gives them to bodies by name. Loading
 * checks the file's ratio, converts each body's points to metres and stores the result under the
 * body's key; later lookups only read that map. The cache keeps ownership of the shapes, since
 * Box2D clones a shape when a fixture is created from it.
 */
#include "framework/objects/B2ShapeCache.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <charconv>

namespace verdantia {
namespace {

/// Reads "{x,y}"; what is not a number is 0.
Vec2 ParsePoint(std::string_view text) {
    // For "{12,-3}" the first pass skips the brace, reads 12 and cuts the text after the comma;
    // the second reads -3. Without a comma the text runs out and y is left as it was.
    Vec2 point;
    for (float* coordinate : {&point.x, &point.y}) {
        // from_chars accepts neither leading spaces nor a plus sign, so they are skipped here. The
        // minimum covers a text with nothing else in it.
        text.remove_prefix(std::min(text.find_first_not_of("{ +"), text.size()));
        std::from_chars(text.data(), text.data() + text.size(), *coordinate);
        // from_chars also accepts "inf" and "nan", which must not reach the physics.
        if (!std::isfinite(*coordinate)) *coordinate = 0;
        const std::size_t comma = text.find(',');
        text.remove_prefix(comma == text.npos ? text.size() : comma + 1);
    }
    return point;
}

b2Vec2 ReadMetres(const PropertyList& point, float ptmRatio) {
    const Vec2 metres = ParsePoint(point.text) / ptmRatio;
    return {metres.x, metres.y};
}

uint16 ReadBits(const PropertyList& value) {
    constexpr double kLargest = 1e15;
    const double number = value.number();
    // Going through long long keeps the low 16 bits of a negative number, where a direct
    // conversion from double would be undefined. So -1 becomes 65535, all bits set. NaN fails the
    // comparison and gives 0.
    return std::abs(number) < kLargest ? static_cast<uint16>(static_cast<long long>(number)) : 0;
}

/// Box2D welds close corners and aborts on what then has no area, so some three must make a triangle of some thickness.
bool IsSolid(const std::vector<b2Vec2>& corners) {
    // Trying the corners in each order covers both windings, of which only one gives a positive
    // cross product. Equal corners give 0, and an empty list is not solid.
    for (const b2Vec2& a : corners) {
        for (const b2Vec2& b : corners) {
            for (const b2Vec2& c : corners) {
                const float longest = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
                // The cross product is twice the area, that is, the longest side times the height
                // over it. The test therefore asks for a height above two linear slops, however
                // long the side is.
                if (b2Cross(b - a, c - a) > 2 * b2_linearSlop * longest) return true;
            }
        }
    }
    return false;
}

std::unique_ptr<b2Shape> ReadPolygon(const PropertyList& points, float ptmRatio) {
    std::vector<b2Vec2> corners;
    for (const PropertyList& point : points.items) corners.push_back(ReadMetres(point, ptmRatio));
    // The count is tested first, which also keeps the cubic search in IsSolid short.
    if (corners.size() > b2_maxPolygonVertices || !IsSolid(corners)) return nullptr;

    auto polygon = std::make_unique<b2PolygonShape>();
    // Set builds the convex hull, so the corners may come in either winding, and a concave outline
    // loses its dents.
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

std::unique_ptr<b2Shape> ReadCircle(const PropertyList& entry, float ptmRatio) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = static_cast<float>(entry["radius"].number()) / ptmRatio;
    circle->m_p = ReadMetres(entry["position"], ptmRatio);
    return circle;
}

void AddFixture(ShapeObject& body, const PropertyList& entry, std::unique_ptr<b2Shape> shape) {
    b2FixtureDef definition;
    // The definition holds a plain pointer to the shape. Moving the unique_ptr into the fixture
    // below changes the owner but not the address, so the pointer stays valid when the vector
    // grows.
    definition.shape = shape.get();
    definition.density = static_cast<float>(entry["density"].number());
    definition.friction = static_cast<float>(entry["friction"].number());
    definition.restitution = static_cast<float>(entry["restitution"].number());
    definition.isSensor = entry["isSensor"].flag();
    definition.filter.categoryBits = ReadBits(entry["filter_categoryBits"]);
    definition.filter.maskBits = ReadBits(entry["filter_maskBits"]);
    // The cast back to a signed type restores negative groups: -1 is read as 65535 and becomes -1
    // again. In Box2D, fixtures that share a negative group never collide.
    definition.filter.groupIndex = static_cast<int16>(ReadBits(entry["filter_groupIndex"]));
    body.fixtures.push_back({definition, std::move(shape)});
}

ShapeObject ReadBody(const PropertyList& source, float ptmRatio) {
    ShapeObject body{.anchorPoint = ParsePoint(source["anchorpoint"].text)};
    for (const PropertyList& entry : source["fixtures"].items) {
        const std::string& type = entry["fixture_type"].text;
        if (type == "CIRCLE") AddFixture(body, entry, ReadCircle(entry["circle"], ptmRatio));
        if (type != "POLYGON") continue;
        // Each polygon becomes a fixture of its own with the entry's material and filter, so an
        // entry with three polygons gives three fixtures. A skipped one does not stop the rest.
        for (const PropertyList& points : entry["polygons"].items) {
            if (auto polygon = ReadPolygon(points, ptmRatio))
                AddFixture(body, entry, std::move(polygon));
            else
                logLine("Shape {}: skipped a polygon that is flat or has over {} corners", source.key,
                        b2_maxPolygonVertices);
        }
    }
    return body;
}

} // namespace

B2ShapeCache& B2ShapeCache::Instance() {
    // The constructor sets Singleton, so only the first call makes a cache, which is handed to the
    // engine.
    return Singleton ? *Singleton : *Engine::get().adopt(std::make_unique<B2ShapeCache>());
}

void B2ShapeCache::AddShapesWithFile(std::string_view file) {
    const std::string text = Engine::get().files().read(file).value_or("");
    const PropertyList root = PropertyList::parse(text).value_or(PropertyList{});
    const auto ratio = static_cast<float>(root["metadata"]["ptm_ratio"].number());
    // Written as a negation so that NaN is refused too. Nothing has been stored yet, so a refused
    // file leaves the ratio and the known bodies as they were.
    if (!(ratio > 0)) return logLine("{} is not a shape file with a ptm_ratio", file);

    ptmRatio = ratio;
    // Points are converted with their own file's ratio, so bodies from files with different ratios
    // can stand side by side. Replacing a body frees its old shapes, but fixtures already created
    // have their own clones.
    for (const PropertyList& body : root["bodies"].items) shapes[body.key] = ReadBody(body, ptmRatio);
}

const ShapeObject* B2ShapeCache::Find(std::string_view name) const {
    const auto found = shapes.find(name);
    if (found != shapes.end()) return &found->second;
    logLine("No shape file defines the body {}", name);
    return nullptr;
}

void B2ShapeCache::AddFixturesToBody(b2Body* body, std::string_view name) const {
    const ShapeObject* shape = Find(name);
    if (!shape) return;
    // Fixtures are added to those the body already has. The world must not be in the middle of a
    // step.
    for (const ShapeObject::Fixture& fixture : shape->fixtures) body->CreateFixture(&fixture.definition);
}

Vec2 B2ShapeCache::AnchorPointForShape(std::string_view name) const {
    const ShapeObject* shape = Find(name);
    return shape ? shape->anchorPoint : Vec2{0.5f, 0.5f};
}

} // namespace verdantia
