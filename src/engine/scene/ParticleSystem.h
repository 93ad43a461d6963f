#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

namespace verdantia {

/// Emits small tinted pictures that fly, turn, grow and fade, as a property-list file describes (see
/// docs/particles.md).
class ParticleSystem : public Node {
public:
    /// What particles that are already out move with.
    enum class PositionType {
        Relative, ///< the system's parent
        Grouped,  ///< the system itself
    };

    /// False when the file cannot be read. Otherwise the system emits from when it enters the scene.
    bool load(std::string_view fileName);

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType positionType() const { return positionType_; }
    /// Drops all particles and emits from the start.
    void restart();
    /// Ends the emission; particles already out live on.
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;

protected:
    void onEnter() override;

private:
    /// A value that each particle draws from mean - variance to mean + variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Settings {
        int maxParticles = 0;
        /// Negative: for ever.
        float duration = -1;
        Vec2 gravity;
        Spread life, speed, angle, x, y, startSize, endSize, startSpin, endSpin, radial, tangential;
        Spread startColor[4], endColor[4];
        Blend blend = Blend::Premultiplied;
        const Picture* picture = nullptr;
    };

    struct Particle {
        /// Where the system stood, in its parent, when the particle left it.
        Vec2 source;
        Vec2 offset, velocity;
        float age = 0, life = 0;
        float startSize = 0, endSize = 0, startSpin = 0, endSpin = 0, radial = 0, tangential = 0;
        float startColor[4] = {}, endColor[4] = {};
    };

    float sample(Spread spread);
    void emit();

    Settings settings_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Relative;
    bool active_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
    /// A generator of its own, so that decoration does not shift the game's draws.
    std::uint32_t randomState_ = 1;
};

} // namespace verdantia
