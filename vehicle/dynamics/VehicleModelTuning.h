#pragma once
// The fixed numbers of the car's dynamics that are not part of a car's set-up. Speeds in m/s,
// lengths in metres, forces in N, torques in N·m, angles in degrees unless a name says radians.
namespace vehicle::model_tuning {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadToDeg = 180.0f / kPi;
// Only for the static load that sets each strut's rest length; the steps use the body's gravity.
inline constexpr float kGravity = 9.81f;  // m/s²

// --- Set-up ------------------------------------------------------------------------------------
// A strut never rests closer to its bump stop than this, however soft the spring.
inline constexpr float kRestClearanceOverBumpStop = 0.01f;
// The steering lock the assist layer may be given, deg.
inline constexpr float kMinSteerLock = 1.0f;
inline constexpr float kMaxSteerLock = 80.0f;
// Placing a moving car: below this speed it starts in neutral at idle; otherwise in the lowest
// gear that keeps the engine under this share of the redline.
inline constexpr float kRollingStandstill = 0.1f;
inline constexpr float kRollingRedlineShare = 0.75f;

// --- Ground casts and suspension ----------------------------------------------------------------
// A wheel off the ground drops towards full droop by this much per step instead of snapping.
inline constexpr float kDroopPerStep = 0.02f;

// --- Tyres and anti-lock ------------------------------------------------------------------------
// Below this ground speed slip is measured against it instead, so standing still does not divide
// by zero and the tyre acts as a stiff damper that holds the car in place.
inline constexpr float kSlipSpeedFloor = 1.0f;
// The slip ratio the secant stiffness is taken at when the wheel is (almost) rolling freely.
inline constexpr float kMinStiffnessSlip = 1e-3f;
// Drag on a wheel in the air, so it spins down.
inline constexpr float kAirborneWheelDrag = 2.0f;  // N·m
// Anti-lock works only above this speed of the contact patch along the wheel.
inline constexpr float kAntiLockMinSpeed = 1.0f;
// Share of what the tyre can pass that anti-lock asks of it, staying just below the peak.
inline constexpr float kAntiLockPeakShare = 0.97f;
// The least share of the friction ellipse left to braking however hard the car corners.
inline constexpr float kAntiLockMinEllipse = 0.05f;
// The peak force a lateral share is measured against never goes below this.
inline constexpr float kAntiLockMinPeak = 1.0f;  // N

// --- Steering and the body ----------------------------------------------------------------------
// The front axle's forward speed in the travel-angle read-out never drops below this.
inline constexpr float kSteerMinForwardSpeed = 1e-3f;
// A steered heading flattened onto the ground shorter than this (a wheel on a wall) is replaced
// by the body's forward axis.
inline constexpr float kMinHeadingLength = 1e-6f;
inline constexpr float kAirDensity = 1.225f;  // kg/m³
// Horizontal speed below which the travel angle reads 0.
inline constexpr float kStandstill = 0.05f;

}  // namespace vehicle::model_tuning
