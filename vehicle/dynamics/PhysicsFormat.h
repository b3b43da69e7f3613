#pragma once
// The number of the car step's behaviour. Raise it with any change that makes recorded inputs
// drive a different run (tyres, drivetrain, assists, step order); recordings of another number are
// refused rather than played wrong.
#include <cstdint>

namespace vehicle {

inline constexpr uint16_t kPhysicsFormat = 2;  // 2: the car step's fast arctangent

// Scales every tyre's grip; 1 in the game. Tests set it (through DRIFT_TEST_TYRE_GRIP) to show
// that a changed tyre constant is caught by the recorded runs.
float tyreGripScale();
void setTyreGripScale(float scale);

}  // namespace vehicle
