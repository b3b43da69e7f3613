#pragma once
// How a force passed to a Rigidbody turns into a change of velocity.
namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the physics step: dv = F / m * dt
    Acceleration,    // m/s^2 over the step, whatever the mass: dv = a * dt
    Impulse,         // newton-seconds, at once: dv = J / m
    VelocityChange,  // m/s, at once, whatever the mass: dv = v
};

}  // namespace engine
