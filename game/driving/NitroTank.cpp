#include "game/driving/NitroTank.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace game {

void NitroTank::used() { rest_ = 0.0f; }

bool NitroTank::drawSeconds(float seconds) {
    if (dry_ || charge <= 0.0f) return false;
    charge = std::max(0.0f, charge - seconds / std::max(boostSeconds, 0.01f));
    dry_ = charge <= 0.0f;
    used();
    return true;
}

bool NitroTank::drawPress() {
    if (dry_ || charge < pressCost) return false;
    charge -= pressCost;
    used();
    return true;
}

void NitroTank::fixedUpdate() {
    const float dt = engine::World::current().clock.fixedDeltaTime;
    rest_ += dt;
    // The boost's own step may run before or after this one; a rest shorter than one step is a
    // boost that is still going.
    if (rest_ <= refillDelay + dt) return;
    charge = std::min(1.0f, charge + dt / std::max(refillSeconds, 0.01f));
    if (charge >= restartCharge) dry_ = false;
}

}  // namespace game
