#pragma once
// The real thing: a car built by CarBuilder, its Rigidbody in the engine's PhysicsWorld on a flat
// static box pad, stepped by the game loop (1/60 s physics steps; frames of any length).
#include <memory>

#include "engine/app/GameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "tests/vehicle/CarRig.h"
#include "vehicle/VehicleController.h"

namespace vehicle_test {

class EngineCarRig : public CarRig {
  public:
    explicit EngineCarRig(const vehicle::CarSetup& setup, float frameTime = 1.0f / 60.0f);
    ~EngineCarRig() override;

    void place(const engine::Vec3& position, float yaw, float speed) override;
    // Runs frames until exactly one more physics step has happened.
    void step() override;
    vehicle::VehicleModel& model() override { return controller_->model(); }
    vehicle::ChassisState state() const override;
    double time() const override;

    vehicle::VehicleController& controller() { return *controller_; }
    engine::GameObject& car() { return *car_; }
    engine::World& world() { return *world_; }
    uint64_t physicsSteps() const { return world_->clock.fixedSteps; }

  private:
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::GameLoop> loop_;
    engine::GameObject* car_ = nullptr;
    vehicle::VehicleController* controller_ = nullptr;
    float frameTime_;
};

}  // namespace vehicle_test
