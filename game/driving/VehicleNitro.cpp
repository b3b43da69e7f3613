/*
 * Single presses are read in update() and holding in fixedUpdate(); both end in push(), which
 * tests speed before applying force.
 */
#include "game/driving/VehicleNitro.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "touch/Keys.h"

namespace game {

void VehicleNitro::onEnable() { m_rigidbody = gameObject().getComponent<engine::Rigidbody>(); }

void VehicleNitro::push(int forceMode) {
    engine::Rigidbody& body = *m_rigidbody;
    // Direction does not matter: 30 m/s forward with 40 sideways makes 50, which blocks the push
    // at the default cap.
    const float speed = glm::length(body.velocity());
    if (speed < maxVelocity)
        body.addRelativeForce(engine::kForward * value, static_cast<engine::ForceMode>(forceMode));
}

void VehicleNitro::update() {
    if (mode == Mode::Impulse && touch::Keys::wentDown(key)) push(static_cast<int>(engine::ForceMode::VelocityChange));
}

void VehicleNitro::fixedUpdate() {
    if (mode == Mode::Acceleration && touch::Keys::held(key)) push(static_cast<int>(engine::ForceMode::Acceleration));
}

}  // namespace game
