// The wheel objects follow the model: front wheels turn with the road-wheel angle, rear ones stay
// straight, and every wheel rolls about its axle as the car moves, top forward.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"
#include "vehicle/CarBuilder.h"

namespace {

using engine::Vec3;
using vehicle_test::EngineCarRig;

// Heading of the wheel's rolling direction against the car's, degrees, + right.
float wheelYaw(const engine::GameObject& w) {
    const Vec3 f = w.transform().localRotation * engine::kForward;
    return glm::degrees(std::atan2(f.x, -f.z));
}

// Where the top of the wheel points, as an angle about the axle: 0 up, + towards the front.
float topAngle(const engine::GameObject& w) {
    const engine::Quat straight = glm::inverse(engine::yawRotation(wheelYaw(w)));
    const Vec3 top = straight * (w.transform().localRotation * engine::kUp);
    return std::atan2(-top.z, top.y);
}

struct SteerCase {
    const char* name;
    float steer;
};

class WheelVisualsTest : public ::testing::TestWithParam<SteerCase> {
  protected:
    EngineCarRig rig{vehicle_test::loadCar(vehicle_test::kStarterCar)};
    engine::GameObject& wheel(int i) {
        engine::GameObject* w = rig.car().findChild(vehicle::CarBuilder::kWheelNames[i]);
        EXPECT_NE(w, nullptr) << vehicle::CarBuilder::kWheelNames[i];
        return *w;
    }
};

TEST_P(WheelVisualsTest, FrontWheelsSteerAndEveryWheelRollsWithTheCar) {
    rig.place(Vec3(0.0f), 0.0f, 10.0f);
    rig.controls().steer = GetParam().steer;
    rig.controls().throttle = 0.2f;
    rig.run(0.4f);
    for (int i = 0; i < 4; ++i) {
        const float modelAngle = rig.model().wheels()[i].steerAngle;
        EXPECT_NEAR(wheelYaw(wheel(i)), modelAngle, 0.5f) << "wheel " << i;
        if (i < 2) {
            EXPECT_GT(modelAngle * GetParam().steer, 2.0f) << "front wheel " << i << " turns";
        } else {
            EXPECT_NEAR(modelAngle, 0.0f, 0.5f) << "rear wheel " << i << " stays straight";
        }
    }
    // One physics step at about 10 m/s rolls a 0.31 m wheel by about half a radian.
    float before[4];
    for (int i = 0; i < 4; ++i) before[i] = topAngle(wheel(i));
    rig.step();
    const float speed = glm::length(rig.state().velocity);
    const float radius = rig.model().setup().wheels.radius;
    for (int i = 0; i < 4; ++i) {
        float turned = topAngle(wheel(i)) - before[i];
        if (turned > 3.14159265f) turned -= 6.2831853f;
        if (turned < -3.14159265f) turned += 6.2831853f;
        EXPECT_NEAR(turned, speed / radius / 60.0f, 0.15f) << "wheel " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Steer, WheelVisualsTest,
                         ::testing::Values(SteerCase{"Right", 1.0f}, SteerCase{"Left", -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
