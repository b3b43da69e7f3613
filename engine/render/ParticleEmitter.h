#pragma once
// Simple CPU particles drawn as soft camera-facing discs: tyre smoke and dust. Particles live in
// world space, so smoke stays where it was made while the car drives on. The vehicle layer calls
// emit() at the wheels; an emitter can also emit on its own at a steady rate from its object.
// Random spread uses the emitter's own seeded generator, so --headless runs repeat exactly.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float size = 1.0f;  // diameter at birth, metres
    float age = 0.0f;
    float lifetime = 1.0f;
    Color color{};
};

class ParticleEmitter : public Component {
  public:
    int maxParticles = 400;                // when full, the oldest particle makes room
    Vec3 acceleration{0.0f, 0.35f, 0.0f};  // smoke drifts upward
    float drag = 1.2f;                     // fraction of velocity lost per second
    float endSizeFactor = 3.5f;            // diameter at death relative to birth (smoke spreads)
    float fadeIn = 0.08f;                  // share of the lifetime spent fading in

    // Automatic emission from the object's position (0 = only explicit emit() calls).
    float rate = 0.0f;  // particles per second
    Vec3 startVelocity{0.0f, 0.5f, 0.0f};
    float velocitySpread = 0.4f;  // random extra velocity, metres per second
    float startSize = 0.6f;
    float startLifetime = 2.0f;
    Color startColor{0.85f, 0.85f, 0.85f, 0.55f};

    void emit(const Vec3& position, const Vec3& velocity, float size, float lifetime,
              const Color& color);
    void clear() { particles_.clear(); }
    void setSeed(uint32_t seed) { rng_ = seed ? seed : 1u; }

    // Advances every particle by dt seconds and removes the dead (update() calls it with the frame
    // time, so particles freeze while the game is paused).
    void simulate(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    // Size and colour of a particle at its current age (what is drawn).
    float currentSize(const Particle& p) const;
    Color currentColor(const Particle& p) const;

    void update() override;
    void onEnable() override;
    void onDisable() override;
    ~ParticleEmitter() override;
    // The enabled emitters on active objects, in creation order.
    static const std::vector<ParticleEmitter*>& enabled();

  private:
    float random01();

    std::vector<Particle> particles_;
    float emitCarry_ = 0.0f;
    uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace engine
