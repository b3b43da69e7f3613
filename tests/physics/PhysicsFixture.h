/*
 * Gives each physics test a headless app and a fresh PhysicsWorld, registered with the app's world
 * as a subsystem. Objects are placed through that world, while steps() drives the physics
 * directly, so a test decides exactly how many fixed steps pass and no frame work happens in
 * between. Tests that depend on the end of a frame, such as deletion, call app.frames() as well.
 */
#pragma once
// A headless world with a physics subsystem, and helpers to place bodies and colliders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/HeadlessFixture.h"

namespace physicstest {

inline constexpr float kDt = 1.0f / 60.0f;

class PhysicsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        app.loadScene("physics");
        physics = std::make_unique<engine::PhysicsWorld>();
        // Only a raw pointer is handed over; the unique_ptr keeps ownership and TearDown() ends
        // it.
        app.world.addSubsystem(physics.get());
    }
    void TearDown() override { physics.reset(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) physics->physicsStep(kDt);
    }
    engine::GameObject& object(const std::string& name, const engine::Vec3& position = {}) {
        engine::GameObject& o = app.world.createObject(name);
        o.transform().setPosition(position);
        return o;
    }
    // A dynamic box body of the given mass and size.
    engine::Rigidbody& box(const std::string& name, const engine::Vec3& position, float mass = 1.0f,
                           const engine::Vec3& size = engine::Vec3(1.0f)) {
        engine::GameObject& o = object(name, position);
        o.addComponent<engine::BoxCollider>(size);
        return o.addComponent<engine::Rigidbody>(mass);
    }

    testsupport::HeadlessFixture app;
    std::unique_ptr<engine::PhysicsWorld> physics;
};

}  // namespace physicstest
