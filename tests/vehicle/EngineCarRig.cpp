#include "tests/vehicle/EngineCarRig.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarBuilder.h"
#include "vehicle/VehicleInput.h"

namespace vehicle_test {

using engine::Vec3;

EngineCarRig::EngineCarRig(const vehicle::CarSetup& setup, float frameTime)
    : frameTime_(frameTime) {
    world_ = std::make_unique<engine::World>();
    physics_ = std::make_unique<engine::PhysicsWorld>();
    world_->addSubsystem(physics_.get());
    loop_ = std::make_unique<engine::GameLoop>(*world_);
    world_->addScene("Pad", [](engine::Scene&) {});
    world_->loadSceneNow(0);
    // A 1 km square of 20 m cells. (A mesh, not one huge box: casts against a box that size come
    // back centimetres off its face.)
    engine::GameObject& pad = world_->createObject("Pad");
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    const int n = 50;
    const float cell = 20.0f;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) v.emplace_back(-500.0f + x * cell, 0.0f, -500.0f + z * cell);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    auto& mesh = pad.addComponent<engine::MeshCollider>(std::move(v), std::move(idx));
    mesh.setSurface("asphalt");
    car_ = &vehicle::CarBuilder::create(setup, Vec3(0.0f), 0.0f, "TestCar");
    controller_ = car_->getComponent<vehicle::VehicleController>();
    // The scenarios drive the controller directly.
    car_->getComponent<vehicle::VehicleInput>()->enabledByBot = true;
    loop_->frame(0.0f);  // starts the components
}

EngineCarRig::~EngineCarRig() {
    world_->removeSubsystem(physics_.get());
    car_ = nullptr;
    controller_ = nullptr;
    world_.reset();
    physics_.reset();
}

void EngineCarRig::place(const Vec3& position, float yaw, float speed) {
    car_->transform().setPosition(position);
    car_->transform().setRotation(engine::yawRotation(yaw));
    controller_->setRolling(speed);
}

void EngineCarRig::step() {
    // The scenario writes the model's controls; hand them to the controller's input fields, which
    // the controller copies back at its step, as a driver's input would arrive.
    vehicle::VehicleModel& m = controller_->model();
    controller_->steerInput = m.controls.steer;
    controller_->throttleInput = m.controls.throttle;
    controller_->brakeInput = m.controls.brake;
    controller_->handbrakeInput = m.controls.handbrake;
    controller_->assists = m.assists;
    const uint64_t target = world_->clock.fixedSteps + 1;
    while (world_->clock.fixedSteps < target) loop_->frame(frameTime_);
}

vehicle::ChassisState EngineCarRig::state() const {
    const engine::Rigidbody& rb = *controller_->rigidbody();
    vehicle::ChassisState s;
    s.position = rb.worldCenterOfMass();
    s.rotation = rb.rotation();
    s.velocity = rb.velocity();
    s.angularVelocity = rb.angularVelocity();
    s.mass = rb.mass();
    s.inertia = rb.inertiaTensor();
    return s;
}

double EngineCarRig::time() const { return static_cast<double>(world_->clock.fixedSteps) / 60.0; }

}  // namespace vehicle_test
