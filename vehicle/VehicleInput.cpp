#include "vehicle/VehicleInput.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/FocusNavigation.h"
#include "touch/InputAxes.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

void VehicleInput::onEnable() {
    m_vehicle = gameObject().getComponent<VehicleController>();
    assist_.reset();
}

void VehicleInput::update() {
    // The arrows and Space steer this car, not the menus' focus; a screen that stops time (pause,
    // finish, game over) gets them back.
    if (engine::Time::timeScale() > 0.0f) engine::FocusNavigation::claimKeysForPlay();
    if (enabledByBot) return;
    VehicleController& v = m_vehicle.require();
    const touch::AxisValues a = touch::InputAxes::values();
    v.steerInput = a.steer;
    v.throttleInput = a.throttle;
    if (v.assists) {
        DriftAssist::Reading r;
        r.speed = v.speed();
        r.speedAngle = v.speedAngle();
        r.dt = engine::World::current().clock.deltaTime;
        const DriftAssist::Controls out =
            assist_.route(driftAssist, v.setup().assists, r, touch::InputAxes::digitalSteer(),
                          touch::InputAxes::analogSteer(), a.throttle);
        v.steerInput = out.steer;
        v.throttleInput = out.throttle;
    }
    v.brakeInput = a.brake;
    v.handbrakeInput = a.handbrake;
}

}  // namespace vehicle
