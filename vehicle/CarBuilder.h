#pragma once
// Builds a complete, drivable car object from a set-up: chassis body and collider, body mesh with
// its brake-light submesh, the brake-light object, four wheels, tyre smoke, and the controller,
// sound, visual-effects, wheel and input components, all wired together. The car object's origin
// is on the ground between the wheels; forward is −Z.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"
#include "vehicle/dynamics/CarSetup.h"

namespace engine {
class GameObject;
}

namespace vehicle {

class CarBuilder {
  public:
    // Fills `root`, which should be empty.
    static void build(engine::GameObject& root, const CarSetup& setup);
    // A template for instantiate().
    static engine::Prefab prefab(const CarSetup& setup);
    // A new car in the active scene at `position` (on the ground), heading `yaw` degrees.
    static engine::GameObject& create(const CarSetup& setup, const engine::Vec3& position,
                                      float yaw, const std::string& name = "");

    // Names of the parts, for the content and the scripts.
    static constexpr const char* kBody = "Body";
    static constexpr const char* kBrakeLights = "LucesFreno";
    static constexpr const char* kSmoke = "TyreSmoke";
    static constexpr const char* kWheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
};

}  // namespace vehicle
