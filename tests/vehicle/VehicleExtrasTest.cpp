// Nitro, heading hold and the brake lights on real objects in a headless world.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/FollowHeading.h"
#include "game/driving/VehicleNitro.h"
#include "tests/support/HeadlessFixture.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleVisualEffects.h"

namespace {

using engine::Vec3;

// A world with physics and a fresh scene for each test. Input is shared static state, so it is
// reset on both sides of a test to keep a held key from reaching the next one.
class Extras : public testing::Test, public testsupport::HeadlessFixture {
  protected:
    Extras() {
        world.addSubsystem(&physics);
        loadScene("Extras");
        engine::Input::reset();
    }
    ~Extras() override {
        engine::Input::reset();
        // The physics member is destroyed before the base that holds the world, so the world has
        // to let go of it here.
        world.removeSubsystem(&physics);
    }
    // Keys injected between two calls take effect in the later one, so tests inject first and then
    // run a frame.
    void frame() {
        engine::Input::beginFrame();
        frames(1);
    }
    // A free body without gravity, so only the nitro changes its velocity.
    engine::Rigidbody& body(engine::GameObject& o, const Vec3& velocity) {
        auto& rb = o.addComponent<engine::Rigidbody>(1000.0f);
        rb.setUseGravity(false);
        rb.setVelocity(velocity);
        return rb;
    }
    engine::PhysicsWorld physics;
};

// The cap is on total speed, whatever its direction. Sliding sideways at 50.5 m/s gets no push
// although the forward speed is zero, while 49 m/s backwards still does. The limit itself, 50,
// already counts as reached.
TEST_F(Extras, AccelerationNitroStopsAtTheCap) {
    struct Case {
        Vec3 velocity;
        bool pushed;
    } cases[] = {{{0, 0, -49.9f}, true},
                 {{0, 0, -50.0f}, false},
                 {{50.5f, 0, 0}, false},
                 {{0, 0, 49.0f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::length(c.velocity));
        auto& car = world.createObject("Car");
        auto& rb = body(car, c.velocity);
        auto& nitro = car.addComponent<game::VehicleNitro>();
        // A frame with the key up lets the new components start, so that the next frame holds the
        // only push measured.
        frame();
        engine::Input::injectKey(engine::Key::N, true);
        frame();  // one physics step with the key held
        // The nitro's value acts as an acceleration here: one step of 1/60 s adds value / 60 to
        // the forward speed.
        const Vec3 dv = rb.velocity() - c.velocity;
        if (c.pushed)
            EXPECT_NEAR(glm::dot(dv, engine::kForward), nitro.value / 60.0f, 1e-3f);
        else
            EXPECT_NEAR(glm::length(dv), 0.0f, 1e-5f);
        // A key still down would push the next case's car during its start-up frame and spoil the
        // measured change.
        engine::Input::injectKey(engine::Key::N, false);
        frame();
        engine::destroy(car);
        frame();
    }
}

// In this mode value is a whole change of speed in m/s, given when the key goes down. Twenty held
// frames add it once, and only a release followed by a new press adds it again.
TEST_F(Extras, ImpulseNitroPushesOncePerPress) {
    auto& car = world.createObject("Car");
    auto& rb = body(car, Vec3(0));
    auto& nitro = car.addComponent<game::VehicleNitro>();
    nitro.mode = game::VehicleNitro::Mode::Impulse;
    frame();
    engine::Input::injectKey(engine::Key::N, true);
    for (int i = 0; i < 20; ++i) frame();  // held
    EXPECT_NEAR(glm::dot(rb.velocity(), engine::kForward), nitro.value, 1e-3f);
    engine::Input::injectKey(engine::Key::N, false);
    frame();
    engine::Input::injectKey(engine::Key::N, true);
    frame();
    EXPECT_NEAR(glm::dot(rb.velocity(), engine::kForward), 2.0f * nitro.value, 1e-3f);
}

TEST_F(Extras, NitroWithoutBodyStopsOnlyItsCallback) {
    auto& car = world.createObject("Car");
    car.addComponent<game::VehicleNitro>();
    frame();
    // The world counts callbacks that it had to stop. Comparing with a count taken just before the
    // key press ties the increase to the nitro's attempt to push a missing body.
    const auto before = world.stoppedCallbacks();
    engine::Input::injectKey(engine::Key::N, true);
    frame();
    EXPECT_GT(world.stoppedCallbacks(), before);
}

TEST_F(Extras, HeadingHoldTakesTheShorterWayAndAdds) {
    // The result is heading minus yaw, brought into the half-turn range: -170 - 170 = -340 becomes
    // 20, and 0 - 190 becomes 170. An exact half turn comes out as +180, so the car then turns
    // right.
    EXPECT_FLOAT_EQ(game::FollowHeading::headingDifference(90, 80), 10);
    EXPECT_FLOAT_EQ(game::FollowHeading::headingDifference(-170, 170), 20);
    EXPECT_FLOAT_EQ(game::FollowHeading::headingDifference(0, 190), 170);
    EXPECT_FLOAT_EQ(game::FollowHeading::headingDifference(0, 180), 180);
    EXPECT_FLOAT_EQ(game::FollowHeading::headingDifference(0, 10), -10);

    // The correction is the heading difference over the 40 degree steering limit, held to ±1, and
    // is added to the 0.1 already there. From 190 to 0 the difference of 170 gives 4.25, cut to 1,
    // so the sum is 1.1: the sum itself is not clamped.
    struct Case {
        float heading, yaw, expected;
    } cases[] = {{90, 80, 0.1f + 10.0f / 40.0f},
                 {-170, 170, 0.1f + 20.0f / 40.0f},
                 {0, 190, 0.1f + 1.0f},
                 {0, 180, 0.1f + 1.0f},
                 {0, 20, 0.1f - 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " from " << c.yaw);
        auto& car = world.createObject("Car");
        car.transform().setRotation(engine::yawRotation(c.yaw));
        auto& v = car.addComponent<vehicle::VehicleController>();
        v.maxSteerAngle = 40.0f;
        auto& hold = car.addComponent<game::FollowHeading>();
        hold.heading = c.heading;
        frame();  // activation (no Rigidbody: the car itself stays put)
        v.steerInput = 0.1f;
        // Called by hand so that exactly one correction lands on the steering value set just
        // before.
        hold.fixedUpdate();
        EXPECT_NEAR(v.steerInput, c.expected, 1e-5f);
        engine::destroy(car);
        frame();
    }
}

TEST_F(Extras, HeadingHoldWithoutControllerAppliesNothing) {
    auto& car = world.createObject("Car");
    car.addComponent<game::FollowHeading>();
    frame();
    // Counted after the first frame, so the increase shows that the callback is stopped again in a
    // later frame.
    const auto before = world.stoppedCallbacks();
    frame();
    EXPECT_GT(world.stoppedCallbacks(), before);
}

// A car whose body has two materials, the second being the brake light, plus a separate light
// object. Both begin in the off state, and one frame has run before a test changes the brake.
class BrakeLights : public Extras {
  protected:
    BrakeLights() {
        car = &world.createObject("Car");
        controller = &car->addComponent<vehicle::VehicleController>();
        fx = &car->addComponent<vehicle::VehicleVisualEffects>();
        fx->tyreMarksEnabled = false;
        auto& bodyObj = world.createObject("Body", car);
        off = std::make_shared<engine::Material>(engine::Color(0.3f, 0, 0), "off");
        on = std::make_shared<engine::Material>(engine::Color(1, 0, 0), "on");
        renderer = &bodyObj.addComponent<engine::MeshRenderer>(
            nullptr, std::vector<std::shared_ptr<engine::Material>>{
                         std::make_shared<engine::Material>(), off});
        lights = &world.createObject("LucesFreno", car);
        lights->setActive(false);
        fx->brakeRenderer = renderer;
        fx->brakeMaterialIndex = 1;
        fx->brakeOnMaterial = on;
        fx->brakeOffMaterial = off;
        fx->lucesFreno = lights;
        frame();
    }
    engine::GameObject* car;
    vehicle::VehicleController* controller;
    vehicle::VehicleVisualEffects* fx;
    engine::MeshRenderer* renderer;
    engine::GameObject* lights;
    std::shared_ptr<engine::Material> on, off;
};

TEST_F(BrakeLights, SwitchAboveOneTenth) {
    struct Case {
        float brake;
        bool lit;
    } cases[] = {{0.1f, false}, {0.11f, true}, {0.0f, false}, {1.0f, true}};
    // The order matters because the swap count runs on through the cases: 0.11 switches on, 0
    // switches off and 1 switches on again, making three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brake);
        controller->brakeInput = c.brake;
        frame();
        EXPECT_EQ(lights->activeSelf(), c.lit);
        EXPECT_EQ(renderer->sharedMaterial(1), c.lit ? on : off);
    }
    EXPECT_EQ(fx->brakeSwaps(), 3);  // 0.1 changed nothing
}

// Without the light object the material still changes, but braking() stays false. The next frame
// therefore sees a change to make once more, and three frames count three swaps.
TEST_F(BrakeLights, MissingBrakeLightObjectRepeatsTheSwap) {
    fx->lucesFreno.reset();
    controller->brakeInput = 0.5f;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(fx->brakeSwaps(), 3);
    EXPECT_FALSE(fx->braking());
    EXPECT_EQ(renderer->sharedMaterial(1), on);
}

TEST_F(BrakeLights, IndexOutsideTheMaterialsNeverSwitches) {
    // The renderer has materials 0 and 1, so 2 is the first index past the end. The light object
    // must stay off as well, not just the material.
    fx->brakeMaterialIndex = 2;
    controller->brakeInput = 1.0f;
    frame();
    EXPECT_EQ(fx->brakeSwaps(), 0);
    EXPECT_FALSE(lights->activeSelf());
}

}  // namespace
