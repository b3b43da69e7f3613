/*
 * Keeps a capped pool of particles that age, drift and die. Each update() runs simulate() with the
 * frame time, which moves the living, removes the dead and then feeds new ones through the same
 * emit() that outside callers use. Size and colour are not stored per step but derived from age
 * when asked for.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/EnabledSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

ParticleEmitter::~ParticleEmitter() { EnabledSet<ParticleEmitter>::remove(*this); }
const std::vector<ParticleEmitter*>& ParticleEmitter::enabled() {
    return EnabledSet<ParticleEmitter>::items();
}
void ParticleEmitter::onEnable() { EnabledSet<ParticleEmitter>::add(*this); }
void ParticleEmitter::onDisable() {
    clear();
    EnabledSet<ParticleEmitter>::remove(*this);
}

void ParticleEmitter::emit(const Vec3& position, const Vec3& velocity, float size, float lifetime,
                           const Color& color) {
    if (maxParticles <= 0 || lifetime <= 0.0f) return;
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        // Oldest out: the particle with the largest share of its life used.
        auto oldest = std::max_element(particles_.begin(), particles_.end(),
                                       [](const Particle& a, const Particle& b) {
                                           // Compares shares, not seconds: 1 s of 2 (0.5) goes
                                           // before 1.5 s of 6 (0.25). The division is safe from
                                           // zero because emit() turns such lifetimes away.
                                           return a.age / a.lifetime < b.age / b.lifetime;
                                       });
        *oldest = particles_.back();
        // The last particle fills the gap, so nothing shifts, but the pool is not in order of
        // birth.
        particles_.pop_back();
    }
    particles_.push_back({position, velocity, size, 0.0f, lifetime, color});
}

float ParticleEmitter::random01() {
    // xorshift32: tiny, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but never 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0.0f) return;
    // At drag 1.2 a step of 1/60 s keeps 0.98 of the velocity; the floor at 0 stops a long step
    // from reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + acceleration * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (rate > 0.0f) {
        // Carries fractions between steps: rate 30 at 1/60 s adds 0.5, so one particle leaves
        // every second step. Emitting after the ageing loop lets newcomers start at age 0.
        emitCarry_ += rate * dt;
        const Vec3 origin = transform().position();
        while (emitCarry_ >= 1.0f) {
            emitCarry_ -= 1.0f;
            Vec3 jitter{random01() * 2.0f - 1.0f, random01() * 2.0f - 1.0f,
                        random01() * 2.0f - 1.0f};
            emit(origin, startVelocity + jitter * velocitySpread, startSize, startLifetime,
                 startColor);
        }
    }
}

float ParticleEmitter::currentSize(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Size 0.6 with factor 3.5 is 1.35 at half life and 2.1 at the end.
    return p.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

Color ParticleEmitter::currentColor(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float in = fadeIn > 0.0f ? std::min(1.0f, t / fadeIn) : 1.0f;
    float out = 1.0f - t;
    Color c = p.color;
    c.a *= in * out * out * (3.0f - 2.0f * out);  // eases out instead of popping
    return c;
}

void ParticleEmitter::update() { simulate(World::current().clock.deltaTime); }

}  // namespace engine
