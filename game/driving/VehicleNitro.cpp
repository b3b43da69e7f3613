/*
 * Turns nitro input into force on the car's rigidbody. The mode decides which step does the work:
 * update handles presses, fixedUpdate handles holding, and each returns at once in the other's
 * mode. Both go through push, whose result becomes the boosting flag.
 */
#include "game/driving/VehicleNitro.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/driving/NitroTank.h"
#include "touch/InputAxes.h"
#include "touch/input/Keys.h"

namespace game {

void VehicleNitro::onEnable() { m_rigidbody = gameObject().getComponent<engine::Rigidbody>(); }

bool VehicleNitro::pressed() const {
    const bool keyPressed = key == engine::Key::Unknown
                                ? touch::InputAxes::actionKeysWentDown(touch::Action::Nitro)
                                : touch::Keys::wentDown(key);
    return keyPressed || touch::InputAxes::nitroWentDown();
}

bool VehicleNitro::held() const {
    const bool keyHeld = key == engine::Key::Unknown
                             ? touch::InputAxes::actionKeysHeld(touch::Action::Nitro)
                             : touch::Keys::held(key);
    return keyHeld || touch::InputAxes::nitro();
}

bool VehicleNitro::push(int forceMode) {
    engine::Rigidbody& body = *m_rigidbody;
    const float speed = glm::length(body.velocity());
    // Tested before the tank is drawn on, so holding the key at the cap costs no charge.
    if (speed >= maxVelocity) return false;
    // The tank is optional: without one the boost has no limit.
    if (auto* tank = gameObject().getComponent<NitroTank>()) {
        // A press costs a fixed share of the tank, a held step its own duration: 0.02 s of a 4 s
        // tank takes 0.005.
        const bool ok = forceMode == static_cast<int>(engine::ForceMode::VelocityChange)
                            ? tank->drawPress()
                            : tank->drawSeconds(engine::World::current().clock.fixedDeltaTime);
        if (!ok) return false;
    }
    body.addRelativeForce(engine::kForward * value, static_cast<engine::ForceMode>(forceMode));
    return true;
}

void VehicleNitro::update() {
    if (mode != Mode::Impulse) return;
    boosting_ = pressed() && push(static_cast<int>(engine::ForceMode::VelocityChange));
}

void VehicleNitro::fixedUpdate() {
    if (mode != Mode::Acceleration) return;
    // Recorded before the push, so it tells what was asked for even when the cap or an empty tank
    // refuses it.
    heldLastStep_ = heldOverride >= 0 ? heldOverride == 1 : held();
    boosting_ = heldLastStep_ && push(static_cast<int>(engine::ForceMode::Acceleration));
}

}  // namespace game
