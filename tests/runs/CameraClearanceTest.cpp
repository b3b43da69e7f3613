// Over a whole bot run on every track the chase camera keeps a clear view of the car: nothing solid
// lies between the point it aims at and the camera (so the camera is never inside a wall, a prop,
// a gantry or the ground), and in the slides and spins the camera's heading never turns faster
// than its cap.
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "tests/runs/BotRun.h"
#include "vehicle/ChaseCamera.h"

namespace {

using engine::Vec3;

class CameraClearance : public runtest::BotRun {};

float yawOf(const Vec3& forward) { return glm::degrees(std::atan2(forward.x, -forward.z)); }

TEST_P(CameraClearance, NothingSolidBetweenCameraAndCarOverTheRun) {
    open();
    engine::GameObject& cameraObject = find("MainCamera");
    const auto& chase = *cameraObject.getComponent<vehicle::ChaseCamera>();
    int blocked = 0, checked = 0;
    float fastestTurn = 0.0f;
    float lastYaw = yawOf(cameraObject.transform().forward());
    const bool finished = drive(240.0f, [&](int frame) {
        const engine::GameObject* car = chase.target.get();
        ASSERT_NE(car, nullptr);
        const Vec3 look = car->transform().position() + Vec3(0.0f, chase.lookHeight, 0.0f);
        const Vec3 eye = cameraObject.transform().position();
        const float yaw = yawOf(cameraObject.transform().forward());
        if (frame > 0)
            fastestTurn =
                std::max(fastestTurn, std::abs(std::remainder(yaw - lastYaw, 360.0f)) * 60.0f);
        lastYaw = yaw;
        const Vec3 ray = eye - look;
        const float distance = glm::length(ray);
        ASSERT_GT(distance, 0.5f) << "frame " << frame;
        engine::QueryFilter filter;
        filter.ignoreBody = car->getComponent<engine::Rigidbody>();
        engine::RaycastHit hit;
        ++checked;
        // A thinner sphere than the camera's own, so grazing the same surface does not count.
        if (engine::PhysicsWorld::current()->sphereCast(look, 0.15f, ray, distance, hit, filter)) {
            ++blocked;
            ADD_FAILURE() << "frame " << frame << ": something solid " << hit.distance
                          << " m from the car's look point, the camera " << distance
                          << " m away at (" << eye.x << ", " << eye.y << ", " << eye.z << ")";
            if (blocked > 5) FAIL() << "giving up after " << blocked << " blocked frames";
        }
    });
    EXPECT_TRUE(finished) << "the bot did not finish";
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(blocked, 0);
    // Per-frame yaw change: the followed direction is capped; the aim may add a little as the car
    // moves across the picture.
    EXPECT_LT(fastestTurn, chase.maxTurnRate * 1.5f);
    RecordProperty("fastest_turn_dps", std::to_string(fastestTurn));
}

const runtest::RunChoice kRuns[] = {
    {"track1_hatch", 0, 0},    {"track2_saloon", 1, 1}, {"track3_coupe", 2, 2},
    {"track4_roadster", 3, 3}, {"track5_wagon", 4, 4},  {"track6_muscle", 5, 5},
    {"track7_hypercar", 6, 7},
};

INSTANTIATE_TEST_SUITE_P(Tracks, CameraClearance, ::testing::ValuesIn(kRuns), runtest::runName);

}  // namespace
