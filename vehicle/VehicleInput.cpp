#include "vehicle/VehicleInput.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/FocusNavigation.h"
#include "touch/InputAxes.h"
#include "vehicle/RoadAhead.h"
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
}

// Read in each fixed step, before the physics step that uses it: this frame's keys drive this
// frame's step (read in update, they would reach the car a frame late).
void VehicleInput::fixedUpdate() {
    if (enabledByBot) return;
    VehicleController& v = m_vehicle.require();
    const touch::AxisValues a = touch::InputAxes::values();
    v.steerInput = a.steer;
    v.throttleInput = a.throttle;
    if (v.assists) {
        DriftAssist::Reading r;
        r.speed = v.speed();
        r.speedAngle = v.speedAngle();
        r.dt = engine::World::current().clock.fixedDeltaTime;
        r.yawRate = v.model().yawRate();
        if (RoadAhead* road = RoadAhead::current()) {
            if (engine::Rigidbody* rb = v.rigidbody().get())
                r.road = RoadAhead::wantedCurvature(*road, rb->worldCenterOfMass(), rb->velocity(),
                                                    r.roadCurvature);
        }
        const DriftAssist::Controls out =
            assist_.route(driftAssist, v.setup().assists, r, touch::InputAxes::digitalSteer(),
                          touch::InputAxes::digitalHeld(), touch::InputAxes::analogSteer(),
                          a.throttle, a.handbrake);
        v.steerInput = out.steer;
        v.throttleInput = out.throttle;
    }
    v.brakeInput = a.brake;
    v.handbrakeInput = a.handbrake;
}

}  // namespace vehicle
