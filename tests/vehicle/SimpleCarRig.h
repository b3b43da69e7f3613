#pragma once
// The vehicle model on a bare rigid-body integrator over the plane y = 0: no engine, for the
// model's own unit tests.
#include "tests/vehicle/CarRig.h"

namespace vehicle_test {

class PlaneProbe : public vehicle::GroundProbe {
  public:
    std::string surface;
    bool cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance,
              vehicle::GroundHit& hit) override;
};

class SimpleCarRig : public CarRig {
  public:
    explicit SimpleCarRig(const vehicle::CarSetup& setup);
    void place(const engine::Vec3& position, float yaw, float speed) override;
    void step() override;
    vehicle::VehicleModel& model() override { return model_; }
    vehicle::ChassisState state() const override { return body_; }
    double time() const override { return time_; }
    PlaneProbe& ground() { return ground_; }

  private:
    vehicle::VehicleModel model_;
    vehicle::ChassisState body_;
    PlaneProbe ground_;
    double time_ = 0.0;
};

}  // namespace vehicle_test
