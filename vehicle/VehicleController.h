#pragma once
// The car's driving component: runs the vehicle model on the Rigidbody of its object as a step
// action of the physics world (8 substeps per physics step), and carries the driver's inputs and
// the values the game reads (speed along the heading, speed angle). The Rigidbody's gravity is
// switched off while this runs: the model applies gravity itself inside its substeps.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "vehicle/dynamics/CarSetup.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

class StepInputTap;

class VehicleController : public engine::Component {
  public:
    VehicleController() : VehicleController(CarSetup{}) {}
    explicit VehicleController(const CarSetup& setup);
    ~VehicleController() override;

    // m/s along the heading, negative backwards; updated every physics step.
    float speed() const { return model_->speed(); }
    // deg −180..180 between heading and travel, + when the velocity points to the car's right,
    // 0 at standstill.
    float speedAngle() const { return model_->speedAngle(); }

    float maxSteerAngle = 32.0f;  // deg at the road wheels
    float steerInput = 0.0f;      // −1..1, + right; the correction of a heading hold adds to it
    float throttleInput = 0.0f;   // 0..1
    float brakeInput = 0.0f;      // 0..1 (drives backwards once the gearbox is in reverse)
    float handbrakeInput = 0.0f;  // 0..1
    bool assists = true;          // speed-sensitive steering, counter-steer, yaw damping
    // Sees and may change the controls of every physics step (recording, playback); not owned.
    StepInputTap* inputTap = nullptr;

    // Replaces the car's set-up (and resets its drivetrain and wheels).
    void configure(const CarSetup& setup);
    const CarSetup& setup() const { return model_->setup(); }
    VehicleModel& model() { return *model_; }
    const VehicleModel& model() const { return *model_; }
    engine::Ref<engine::Rigidbody> rigidbody() const { return m_rigidbody; }
    // Where the model's centre of mass sits in the object's own axes (the object's origin is on
    // the ground between the wheels).
    engine::Vec3 centerOfMassLocal() const;

    // Sets the car rolling straight ahead at `speed` m/s now (placing a moving car).
    void setRolling(float speed);

    void onEnable() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    // One physics step: the physics world's step action calls it.
    void physicsStep(float dt);

  private:
    void attach();
    void detach();
    void applyBodySettings();

    std::unique_ptr<VehicleModel> model_;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    bool attached_ = false;
    bool warned_ = false;
};

}  // namespace vehicle
