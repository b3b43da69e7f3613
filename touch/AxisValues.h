#pragma once
// The four driving inputs: steer −1 (full left) .. 1 (full right), pedals and handbrake 0..1.
namespace touch {

struct AxisValues {
    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;
    bool operator==(const AxisValues&) const = default;
};

}  // namespace touch
