#pragma once
// Heading hold: every physics step adds to the car's steering a correction towards a fixed compass
// heading, the full correction once the car is off by its maximum steering angle or more. It adds
// to whatever the steering already holds rather than replacing it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vehicle {
class VehicleController;
}

namespace game {

class FollowHeading : public engine::Component {
  public:
    float heading = 0.0f;  // degrees, the car's yaw measure; the editor keeps it within −180..180

    // The signed turn from `yaw` to `heading`, the shorter way: −180 < d <= 180.
    static float headingDifference(float heading, float yaw);

    void onEnable() override;
    void fixedUpdate() override;

  private:
    engine::Ref<vehicle::VehicleController> m_vehicle;
};

}  // namespace game
