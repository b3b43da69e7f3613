#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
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
        const float angle =
            glm::degrees(std::acos(glm::dot(glm::normalize(toCar), camObj.transform().forward())));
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

float yawOf(const engine::Vec3& f) { return glm::degrees(std::atan2(f.x, -f.z)); }

// A wall across the road 3 m behind a parked car stands where the camera wants to be: the camera
// comes in front of it at once and nothing solid is left between it and the car.
TEST(ChaseCamera, PullsInFrontOfAWallBehindTheCar) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kSportsCar));
    rig.place(engine::Vec3(0), 0.0f, 0.0f);
    auto& wall = rig.world().createObject("Wall");
    wall.transform().setPosition(engine::Vec3(0.0f, 2.0f, 4.5f));  // the car faces -z
    wall.addComponent<engine::BoxCollider>(engine::Vec3(20.0f, 8.0f, 0.6f));
    auto& camObj = rig.world().createObject("Camera");
    auto& cam = camObj.addComponent<vehicle::ChaseCamera>();
    cam.target = &rig.car();
    for (int i = 0; i < 30; ++i) {
        rig.step();
        const engine::Vec3 look =
            rig.car().transform().position() + engine::Vec3(0.0f, cam.lookHeight, 0.0f);
        const engine::Vec3 eye = camObj.transform().position();
        ASSERT_LT(eye.z, 4.5f - 0.3f) << "step " << i << ": the camera is in or behind the wall";
        engine::QueryFilter filter;
        filter.ignoreBody = rig.car().getComponent<engine::Rigidbody>();
        engine::RaycastHit hit;
        EXPECT_FALSE(engine::PhysicsWorld::current()->raycast(look, eye - look,
                                                              glm::length(eye - look), hit, filter))
            << "step " << i;
    }
    // Once the wall goes, the camera eases back out to its chase distance.
    wall.setActive(false);
    for (int i = 0; i < 180; ++i) rig.step();
    EXPECT_GT(camObj.transform().position().z, 5.5f);
}

// A handbrake spin turns the car far faster than a viewer can follow; the camera's heading keeps
// to its cap.
TEST(ChaseCamera, TurnsNoFasterThanItsCapInASpin) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kSportsCar));
    rig.place(engine::Vec3(0), 0.0f, 90.0f / 3.6f);
    auto& camObj = rig.world().createObject("Camera");
    auto& cam = camObj.addComponent<vehicle::ChaseCamera>();
    cam.target = &rig.car();
    rig.step();
    float fastestCar = 0.0f, fastestCamera = 0.0f;
    float carYaw = yawOf(rig.car().transform().forward()),
          camYaw = yawOf(camObj.transform().forward());
    for (int i = 0; i < 240; ++i) {
        rig.controls().steer = 1.0f;
        rig.controls().handbrake = i < 90 ? 1.0f : 0.0f;
        rig.controls().throttle = i < 90 ? 0.0f : 1.0f;
        rig.step();
        const float c = yawOf(rig.car().transform().forward()),
                    m = yawOf(camObj.transform().forward());
        fastestCar = std::max(fastestCar, std::abs(std::remainder(c - carYaw, 360.0f)) * 60.0f);
        fastestCamera =
            std::max(fastestCamera, std::abs(std::remainder(m - camYaw, 360.0f)) * 60.0f);
        carYaw = c;
        camYaw = m;
    }
    EXPECT_GT(fastestCar, 1.5f * cam.maxTurnRate);  // the car really spun
    EXPECT_LE(fastestCamera, cam.maxTurnRate * 1.25f) << "car " << fastestCar << " deg/s";
}

}  // namespace
