// Particle simulation (motion, ageing, the cap, seeded emission) and per-frame gizmo lines.
#include <gtest/gtest.h>

#include "engine/render/Gizmos.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"

using namespace engine;

// Steps particle emitters by hand with fixed time steps, so positions, ages and counts can be
// worked out in advance, and checks the static list that collects gizmo lines. Emitting adds a
// particle at once, while motion, ageing, expiry and rate emission happen in simulate. The gizmo
// list and its enabled switch outlive each test, so the gizmo tests clear the list first and leave
// it empty.
TEST(ParticleEmitter, ParticlesMoveAgeAndDie) {
    World world;
    auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
    e.acceleration = {0, 0, 0};
    e.drag = 0.0f;
    e.emit({0, 0, 0}, {2, 0, 0}, 0.5f, 1.0f, {1, 1, 1, 1});
    e.emit({0, 0, 0}, {0, 1, 0}, 0.5f, 3.0f, {1, 1, 1, 1});
    for (int i = 0; i < 30; ++i) e.simulate(1.0f / 60.0f);
    ASSERT_EQ(e.particles().size(), 2u);
    // 30 steps of 1/60 s make 0.5 s, and at 2 m/s that is 1 m.
    EXPECT_NEAR(e.particles()[0].position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(e.particles()[0].age, 0.5f, 1e-4f);
    // 31 more steps make 61 in all, about 1.017 s. The extra step keeps rounding in the summed age
    // from leaving the first particle just short of its 1 s life.
    for (int i = 0; i < 31; ++i) e.simulate(1.0f / 60.0f);
    ASSERT_EQ(e.particles().size(), 1u);  // the one-second puff is gone
    EXPECT_NEAR(e.particles()[0].position.y, 61.0f / 60.0f, 1e-4f);
}

TEST(ParticleEmitter, DragSlowsAndAccelerationLifts) {
    World world;
    auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
    e.drag = 1.0f;
    e.acceleration = {0, 0.5f, 0};
    e.emit({0, 0, 0}, {4, 0, 0}, 0.5f, 10.0f, {});
    for (int i = 0; i < 60; ++i) e.simulate(1.0f / 60.0f);
    const Particle& p = e.particles()[0];
    // 4 * e^-1 is about 1.47, inside the allowed 1.2 to 1.6, which leaves room for the error of
    // stepping.
    EXPECT_LT(p.velocity.x, 4.0f * 0.4f);  // about e^-1 of the start speed
    EXPECT_GT(p.velocity.x, 4.0f * 0.3f);
    EXPECT_GT(p.velocity.y, 0.0f);
}

TEST(ParticleEmitter, FullEmitterReplacesItsOldestParticle) {
    World world;
    auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
    e.maxParticles = 3;
    for (int i = 0; i < 3; ++i) {
        e.emit({float(i), 0, 0}, {}, 0.5f, 2.0f, {});
        // Stepping after each emit spreads the ages: when the fourth particle arrives they are
        // about 0.3, 0.2 and 0.1 s, so the one at x = 0 is the oldest.
        e.simulate(0.1f);
    }
    e.emit({9, 0, 0}, {}, 0.5f, 2.0f, {});
    ASSERT_EQ(e.particles().size(), 3u);
    std::vector<float> xs;
    for (const Particle& p : e.particles()) xs.push_back(p.position.x);
    // Sorting keeps the check independent of which slot the new particle takes.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 9}));
}

TEST(ParticleEmitter, SizeGrowsAndAlphaFadesOverLife) {
    World world;
    auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
    e.endSizeFactor = 3.0f;
    Particle p{{}, {}, 1.0f, 0.0f, 2.0f, {1, 1, 1, 0.8f}};
    EXPECT_FLOAT_EQ(e.currentSize(p), 1.0f);
    EXPECT_FLOAT_EQ(e.currentColor(p).a, 0.0f);  // fades in
    p.age = 1.0f;
    // At age 1 of 2 the particle is halfway, so its size is halfway from 1 to 3 times the start:
    // 2.
    EXPECT_FLOAT_EQ(e.currentSize(p), 2.0f);
    const float mid = e.currentColor(p).a;
    p.age = 1.8f;
    EXPECT_LT(e.currentColor(p).a, mid);
    EXPECT_GT(mid, 0.0f);
    EXPECT_LE(mid, 0.8f);
}

TEST(ParticleEmitter, RateEmissionIsSeededAndRepeatable) {
    World world;
    auto run = [&](uint32_t seed) {
        auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
        e.rate = 30.0f;
        e.setSeed(seed);
        for (int i = 0; i < 60; ++i) e.simulate(1.0f / 60.0f);
        std::vector<Vec3> out;
        for (const Particle& p : e.particles()) out.push_back(p.position);
        return out;
    };
    auto a = run(7), b = run(7), c = run(8);
    // At 30 per second each step owes only half a particle, so the fraction must carry over
    // between steps; dropping it would emit nothing. The count also needs no particle to expire
    // within this second.
    EXPECT_EQ(a.size(), 30u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleEmitter, DisablingClearsTheParticles) {
    World world;
    auto& e = world.createObject("Smoke").addComponent<ParticleEmitter>();
    world.runStarts();
    e.emit({}, {}, 1.0f, 5.0f, {});
    // Deactivating the object is enough to empty the emitter; no simulate call follows.
    e.gameObject().setActive(false);
    EXPECT_TRUE(e.particles().empty());
}

TEST(Gizmos, LinesCollectUntilClearedAndNotWhileDisabled) {
    Gizmos::clear();
    Gizmos::line({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
    Gizmos::ray({0, 1, 0}, {0, 2, 0});
    ASSERT_EQ(Gizmos::lines().size(), 2u);
    // The second argument of ray is an offset, not an end point: (0, 1, 0) + (0, 2, 0) = (0, 3,
    // 0).
    EXPECT_EQ(Gizmos::lines()[1].b, Vec3(0, 3, 0));
    Gizmos::enabled = false;
    Gizmos::line({0, 0, 0}, {1, 1, 1});
    // The switch is static, so leaving it off would silently drop the lines of later tests.
    Gizmos::enabled = true;
    EXPECT_EQ(Gizmos::lines().size(), 2u);
    Gizmos::clear();
    EXPECT_TRUE(Gizmos::lines().empty());
}

TEST(Gizmos, WireBoxDrawsTwelveEdgesOfTheRightLength) {
    Gizmos::clear();
    Gizmos::wireBox({1, 1, 1}, {2, 4, 6});
    ASSERT_EQ(Gizmos::lines().size(), 12u);
    int byLength[3] = {};
    for (const GizmoLine& l : Gizmos::lines()) {
        float len = glm::distance(l.a, l.b);
        // Limits of 3 and 5 lie between the expected lengths 2, 4 and 6, so rounding cannot move
        // an edge to another group. The second wireBox argument is the full size; read as half
        // extents it would give 4, 8 and 12.
        byLength[len < 3 ? 0 : len < 5 ? 1 : 2]++;
    }
    EXPECT_EQ(byLength[0], 4);
    EXPECT_EQ(byLength[1], 4);
    EXPECT_EQ(byLength[2], 4);
    Gizmos::clear();
}
