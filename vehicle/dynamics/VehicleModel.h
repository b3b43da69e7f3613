#pragma once
// The car's dynamics, run once per physics step as an action on the chassis rigid body: per-wheel
// ground casts, then 8 substeps of suspension, tyres, wheel spin and drivetrain, each feeding its
// forces into the chassis velocity. Plain C++: the engine side reads and writes a ChassisState.
#include <array>

#include "vehicle/dynamics/CarSetup.h"
#include "vehicle/dynamics/ChassisState.h"
#include "vehicle/dynamics/Drivetrain.h"
#include "vehicle/dynamics/DrivingAssists.h"
#include "vehicle/dynamics/GroundProbe.h"
#include "vehicle/dynamics/SurfaceTable.h"
#include "vehicle/dynamics/TyreModel.h"
#include "vehicle/dynamics/WheelState.h"

namespace vehicle {

struct VehicleControls {
    float steer = 0.0f;      // −1..1, + right
    float throttle = 0.0f;   // 0..1
    float brake = 0.0f;      // 0..1
    float handbrake = 0.0f;  // 0..1
};

// Speed along the heading and the angle of travel against it, from the velocity's forward and
// right components: the sign conventions every read-out of the car uses.
struct TravelReadout {
    float speed = 0.0f;  // m/s, negative backwards
    float angle = 0.0f;  // deg −180..180, + when the velocity points to the car's right
    static TravelReadout of(float forward, float right);
};

class VehicleModel {
  public:
    explicit VehicleModel(const CarSetup& setup);

    VehicleControls controls;
    bool assists = true;
    int substeps = 8;
    const SurfaceTable* surfaces = &SurfaceTable::defaults();

    // One physics step of dt seconds: changes body.velocity and body.angularVelocity (gravity
    // included), leaves the pose to the caller's integrator.
    void step(ChassisState& body, GroundProbe& ground, float dt);

    const CarSetup& setup() const { return setup_; }
    // The steering lock, deg; the assist layer follows it.
    void setMaxSteerAngle(float degrees);
    const TyreModel& tyre() const { return tyre_; }
    const std::array<WheelState, 4>& wheels() const { return wheels_; }
    const Drivetrain& drivetrain() const { return drivetrain_; }
    Drivetrain& drivetrain() { return drivetrain_; }
    const DrivingAssists& assistLayer() const { return assistLayer_; }

    // After the last step.
    float speed() const { return readout_.speed; }
    float speedAngle() const { return readout_.angle; }
    float yawRate() const { return yawRate_; }  // rad/s, + clockwise from above
    engine::Vec3 tyreForceTotal() const { return tyreForceTotal_; }  // world, N
    float loadTotal() const { return loadTotal_; }                   // N
    float targetSteerAngle() const { return targetSteer_; }

    // Sets the wheels rolling at `speed` m/s with the gear and engine rpm that go with it (for
    // placing a car that is already moving).
    void setRolling(float speed);

    // Where the wheel centre sits, body axes relative to the centre of mass.
    engine::Vec3 wheelCenter(int i) const;
    float restSuspensionLength(bool front) const;

  private:
    // What one step holds fixed over its substeps, world axes.
    struct StepFrame {
        engine::Vec3 fwd{0.0f}, up{0.0f};
        glm::mat3 invInertia{1.0f};
        float invMass = 0.0f;
        std::array<engine::Vec3, 4> armHardpoint{}, wheelFwd{}, wheelLat{};
    };
    // The pedals as the wheels see them: in reverse the brake pedal drives and the throttle brakes.
    struct Pedals {
        float throttle = 0.0f, brakePedal = 0.0f, handbrake = 0.0f;
        float drive = 0.0f, brake = 0.0f;
    };
    // One wheel's contact patch over one substep, from before the spin solve to after it.
    struct ContactSlip {
        float vx = 0.0f, vy = 0.0f;  // patch velocity along and across the wheel, m/s
        float vden = 0.0f;           // the speed slip is measured against, m/s
        float kx = 0.0f;             // longitudinal stiffness, N per m/s of slip speed
        float alpha = 0.0f;          // slip angle, rad
        engine::Vec3 armContact{0.0f};
    };
    // The force and torque on the chassis over one substep, world axes.
    struct SubstepLoads {
        engine::Vec3 force{0.0f}, torque{0.0f};
        engine::Vec3 tyreForce{0.0f};  // the tyres' share of force
        float load = 0.0f;             // the struts' total, N
    };

    void castWheels(const ChassisState& body, GroundProbe& ground);
    void updateSteering(const ChassisState& body, float dt);
    StepFrame stepFrame(const ChassisState& body) const;
    // `throttle`: the pedal after traction control.
    Pedals readPedals(float throttle) const;
    // The throttle after traction control, from the last step's slide and driven-wheel slip.
    float tractionControlled(float throttle, float dt);
    void updateDrivetrainControls(const ChassisState& body, const StepFrame& frame,
                                  const Pedals& pedals, float dt);
    // The stages of one substep, in order.
    std::array<float, 4> suspensionLoads(const ChassisState& body, const StepFrame& frame) const;
    void prepareWheelSpins(const ChassisState& body, const StepFrame& frame, const Pedals& pedals,
                           const std::array<float, 4>& spring, std::array<WheelSpin, 4>& spins,
                           std::array<ContactSlip, 4>& slips);
    float antiLockBrakeCap(const WheelState& w, float brakeCap, float slipRatio) const;
    void applyTyreForces(const StepFrame& frame, const std::array<WheelSpin, 4>& spins,
                         const std::array<ContactSlip, 4>& slips, SubstepLoads& loads);
    void addDragAndYawDamping(const ChassisState& body, const StepFrame& frame,
                              SubstepLoads& loads) const;
    void integrate(ChassisState& body, const StepFrame& frame, const SubstepLoads& loads, float h);
    void finishStep(const ChassisState& body, const StepFrame& frame, const SubstepLoads& lastLoads,
                    float dt);

    CarSetup setup_;
    TyreModel tyre_;
    Drivetrain drivetrain_;
    DrivingAssists assistLayer_;
    std::array<WheelState, 4> wheels_{};
    float restLength_[2] = {0.1f, 0.1f};  // front, rear
    TravelReadout readout_;
    float yawRate_ = 0.0f;
    float targetSteer_ = 0.0f;
    engine::Vec3 tyreForceTotal_{0.0f};
    float loadTotal_ = 0.0f;
    float tractionScale_ = 1.0f;  // what traction control lets through of the throttle
};

}  // namespace vehicle
