#include <gtest/gtest.h>

#include <cmath>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"
#include "vehicle/ChaseCamera.h"

namespace {

// Through a handbrake slide the car stays near the middle of the picture, at a chase distance.
TEST(ChaseCamera, KeepsASlidingCarInView) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kSportsCar));
    rig.place(engine::Vec3(0), 0.0f, 60.0f / 3.6f);
    auto& camObj = rig.world().createObject("Camera");
    auto& cam = camObj.addComponent<vehicle::ChaseCamera>();
    cam.target = &rig.car();
    rig.step();
    float worstAngle = 0.0f, nearest = 1e9f, farthest = 0.0f, maxSlide = 0.0f;
    for (int i = 0; i < 150; ++i) {
        rig.controls().steer = 0.7f;
        rig.controls().handbrake = i < 40 ? 1.0f : 0.0f;
        rig.controls().throttle = i < 40 ? 0.0f : 0.6f;
        rig.step();
        const engine::Vec3 toCar = rig.car().transform().position() - camObj.transform().position();
        const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(toCar), camObj.transform().forward())));
        worstAngle = std::max(worstAngle, angle);
        nearest = std::min(nearest, glm::length(toCar));
        farthest = std::max(farthest, glm::length(toCar));
        maxSlide = std::max(maxSlide, std::fabs(rig.model().speedAngle()));
    }
    EXPECT_GT(maxSlide, 30.0f);    // the car really was sideways
    EXPECT_LT(worstAngle, 20.0f);  // well inside a 60 degree view
    EXPECT_GT(nearest, 3.0f);
    EXPECT_LT(farthest, 12.0f);
}

}  // namespace
