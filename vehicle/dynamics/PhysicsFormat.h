#pragma once
// The number of the car step's behaviour. Raise it with any change that makes recorded inputs
// drive a different run (tyres, drivetrain, assists, step order); recordings of another number are
// refused rather than played wrong.
#include <cstdint>

namespace vehicle {

inline constexpr uint16_t kPhysicsFormat =
    3;  // 2: the fast arctangent; 3: portable sin, atan2, hypot

// Scales every tyre's grip; 1 in the game. Tests set it (through DRIFT_TEST_TYRE_GRIP) to show
// that a changed tyre constant is caught by the recorded runs.
float tyreGripScale();
void setTyreGripScale(float scale);

}  // namespace vehicle
