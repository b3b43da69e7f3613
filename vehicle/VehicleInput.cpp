/*
 * Copies the combined axes unchanged to the controller found on enable; the controller clamps them
 * in its physics step, so no range check is needed here.
 */
#include "vehicle/VehicleInput.h"

#include "engine/scene/GameObject.h"
#include "touch/InputAxes.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

void VehicleInput::onEnable() { m_vehicle = gameObject().getComponent<VehicleController>(); }

void VehicleInput::update() {
    if (enabledByBot) return;
    VehicleController& v = m_vehicle.require();
    const touch::AxisValues a = touch::InputAxes::values();
    v.steerInput = a.steer;
    v.throttleInput = a.throttle;
    v.brakeInput = a.brake;
    v.handbrakeInput = a.handbrake;
}

}  // namespace vehicle
