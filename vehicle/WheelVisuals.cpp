#include "vehicle/WheelVisuals.h"

#include "engine/scene/GameObject.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

void WheelVisuals::onEnable() { m_vehicle = gameObject().getComponent<VehicleController>(); }

void WheelVisuals::lateUpdate() {
    const VehicleController& v = m_vehicle.require();
    const engine::Vec3 com = v.centerOfMassLocal();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* w = wheels[i].get();
        if (!w) continue;
        const WheelState& ws = v.model().wheels()[i];
        engine::Transform& t = w->transform();
        t.localPosition = com + v.model().wheelCenter(i);
        // Spin about the axle (+X), forward roll turning the top of the wheel forward (−Z).
        const engine::Quat spin = glm::angleAxis(-ws.spinAngle, engine::kRight);
        t.localRotation = engine::yawRotation(ws.steerAngle) * spin;
    }
}

}  // namespace vehicle
