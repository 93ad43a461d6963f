/*
 * Loads an emitter's settings from a property list, then simulates and draws its particles. Each
 * particle samples its own values once, when emitted, and afterwards depends only on those, its
 * age and the shared gravity. An update moves the particles, removes the expired ones and then
 * emits into the room that is left. Offsets are kept relative to the system; the parent position
 * stored at emission lets drawing leave particles behind when the system moves.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace verdantia {
namespace {

constexpr double kMostParticles = 10'000;
constexpr float kShortestLife = 0.001f;
/// After the game's own steps, which move the system.
constexpr int kStepPriority = 1;

} // namespace

bool ParticleSystem::load(std::string_view fileName) {
    const auto text = Engine::get().files().read(fileName);
    const auto parsed = text ? PropertyList::parse(*text) : std::nullopt;
    // A file without this key counts as unreadable. Returning here leaves the earlier settings and
    // particles untouched.
    if (!parsed || !parsed->has("maxParticles")) {
        Engine::get().files().reportMissing(fileName);
        return false;
    }

    const PropertyList& file = *parsed;
    const auto number = [&](const std::string& key, double absent = 0) {
        return static_cast<float>(file[key].number(absent));
    };
    // Each of these has a second, optional key that ends in "Variance".
    const auto spread = [&](const std::string& key, double absent = 0) {
        return Spread{number(key, absent), number(key + "Variance")};
    };

    // The end size falls back to the mean start size, without its variance, so particles that vary
    // at the start still end alike.
    settings_ = {
        .maxParticles = static_cast<int>(std::clamp(file["maxParticles"].number(), 0.0, kMostParticles)),
        .duration = number("duration", -1),
        .gravity = {number("gravityX"), number("gravityY")},
        .life = spread("life", 1),
        .speed = spread("speed"),
        .angle = spread("angle"),
        .x = spread("sourceX"),
        .y = spread("sourceY"),
        .startSize = spread("startSize"),
        .endSize = spread("endSize", number("startSize")),
        .startSpin = spread("startSpin"),
        .endSpin = spread("endSpin"),
        .radial = spread("radialAcceleration"),
        .tangential = spread("tangentialAcceleration"),
        .startColor = {spread("startRed", 1), spread("startGreen", 1), spread("startBlue", 1), spread("startAlpha", 1)},
        .endColor = {spread("endRed", 1), spread("endGreen", 1), spread("endBlue", 1), spread("endAlpha", 1)},
        .blend = file["additive"].flag() ? Blend::Additive : Blend::Premultiplied,
        .picture = Engine::get().pictures().get(file["picture"].text),
    };
    // Emission stops at this count, so the vector does not have to grow while the system runs.
    particles_.reserve(settings_.maxParticles);
    restart();
    return true;
}

// The random state is kept, so a second run does not repeat the first.
void ParticleSystem::restart() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::onEnter() {
    // Entering again is harmless, as a step that is already scheduled at this priority is not
    // listed twice.
    scheduleUpdate(kStepPriority);
}

float ParticleSystem::sample(Spread spread) {
    randomState_ = randomState_ * 1664525u + 1013904223u;
    // The low 8 bits, the least random of such a generator, are dropped; the other 24 fit a float
    // exactly. Scaling maps them to -1 up to just below 1: a shifted value of 2^22 gives -0.5, so
    // mean 10 with variance 2 yields 9.
    return spread.mean + spread.variance * (static_cast<float>(randomState_ >> 8) * 0x1p-23f - 1);
}

void ParticleSystem::emit() {
    Particle& particle = particles_.emplace_back();
    particle.source = position();
    particle.offset = {sample(settings_.x), sample(settings_.y)};
    const float speed = sample(settings_.speed);
    particle.velocity = Vec2{speed, 0}.rotated(sample(settings_.angle) * kRadiansPerDegree);
    // Kept above zero because drawing divides the age by it.
    particle.life = std::max(sample(settings_.life), kShortestLife);
    particle.startSize = std::max(sample(settings_.startSize), 0.f);
    particle.endSize = std::max(sample(settings_.endSize), 0.f);
    particle.startSpin = sample(settings_.startSpin);
    particle.endSpin = sample(settings_.endSpin);
    particle.radial = sample(settings_.radial);
    particle.tangential = sample(settings_.tangential);
    for (int i = 0; i < 4; ++i) {
        particle.startColor[i] = sample(settings_.startColor[i]);
        particle.endColor[i] = sample(settings_.endColor[i]);
    }
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) {
        // The radial pull acts along the line from the emission point to the particle, and the
        // tangential one a quarter turn from it.
        const Vec2 outwards = particle.offset.normalized();
        const Vec2 sideways{-outwards.y, outwards.x};
        particle.velocity += (settings_.gravity + outwards * particle.radial + sideways * particle.tangential) * dt;
        particle.offset += particle.velocity * dt;
        particle.age += dt;
    }
    // Done before emission to free places, and it ensures that age divided by life stays below 1
    // when drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!active_) return;

    // At the rate that keeps the system just full.
    owed_ += dt * static_cast<float>(settings_.maxParticles) / std::max(settings_.life.mean, kShortestLife);
    // The fraction is carried over: 100 particles living 2 seconds make 50 a second, so a step of
    // 0.05 owes 2.5, emits 2 and keeps 0.5.
    for (; owed_ >= 1 && particleCount() < settings_.maxParticles; --owed_) emit();
    // While the system is full the debt would pile up and come out later as a burst.
    owed_ = std::min(owed_, 1.f);

    elapsed_ += dt;
    // A duration of 0 still gets one update's worth of particles, since the check follows the
    // emission.
    if (settings_.duration >= 0 && elapsed_ > settings_.duration) stop();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (!settings_.picture) return;
    const Affine parentToWorld = parent() ? parent()->nodeToWorld() : Affine{};
    const Vec2 here = parentToWorld.apply(position());

    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const auto channel = [&](int i) {
            // Clamped after mixing, as samples may lie outside 0 to 1: a channel going from 1.5 to
            // 0.5 stays full until halfway.
            return std::clamp(mix(particle.startColor[i], particle.endColor[i], t), 0.f, 1.f);
        };
        const auto byte = [&](int i) { return static_cast<std::uint8_t>(channel(i) * 255); };

        // The quad drawn below is one unit wide and centred, so the length of this axis is the
        // particle's size.
        const Vec2 axis = Vec2{mix(particle.startSize, particle.endSize, t), 0}.rotated(
            -mix(particle.startSpin, particle.endSpin, t) * kRadiansPerDegree);
        Affine placed = toWorld * Affine{axis.x, axis.y, -axis.y, axis.x, particle.offset.x, particle.offset.y};
        if (positionType_ == PositionType::Relative) {
            // `toWorld` places the particle by where the system stands now, so this shifts it back
            // to where it was emitted. Emitted at x 10 with the system now at 30, under an unmoved
            // parent, it shifts by -20. Both points go through the parent's current transform, so
            // the particle still follows the parent.
            const Vec2 leftBehind = parentToWorld.apply(particle.source) - here;
            placed.tx += leftBehind.x;
            placed.ty += leftBehind.y;
        }
        renderer.drawQuad(*settings_.picture->texture, placed, {-0.5f, -0.5f, 1, 1}, settings_.picture->region,
                          {byte(0), byte(1), byte(2)}, opacity * channel(3), settings_.blend);
    }
}

} // namespace verdantia
