#pragma once
// Every number the driving bot drives by, in one place. Speeds in m/s, accelerations in m/s²,
// angles in degrees, times in seconds, lengths in metres. Figures for the stick are front slip in
// degrees (the assisted stick asks for slip, and how far full stick reaches changes with speed).
namespace app::bot_tuning {

inline constexpr float kGravity = 9.81f;

// --- Following the centre line -----------------------------------------------------------------
// How far along the route the pursuit point lies: further at speed so the steering stays calm.
inline constexpr float kLookaheadBase = 5.0f;
inline constexpr float kLookaheadPerSpeed = 0.5f;  // metres per m/s
inline constexpr float kLookaheadMin = 6.0f;
inline constexpr float kLookaheadMax = 26.0f;
// The window the bot searches for itself along the route; small enough that a part of the track
// passing close by is never mistaken for where the car is.
inline constexpr float kLocateWindow = 40.0f;
// Front slip asked per g of lateral acceleration wanted.
inline constexpr float kSlipPerG = 5.0f;
// Against a swing of the tail, in every mode: slip per degree per second of the speed angle's
// change, and (outside a slide) per degree of the angle itself.
inline constexpr float kSlipPerAngleRate = 0.05f;
inline constexpr float kSlipPerAngle = 0.15f;

// --- Speed ------------------------------------------------------------------------------------
inline constexpr float kTopSpeed = 36.0f;
// What the bot dares ask of the tyres in a bend, and how hard it plans to brake for one.
inline constexpr float kGripLateral = 0.75f * kGravity;
inline constexpr float kPlanBrake = 5.5f;
// The bends are judged by the heading change over this span, which smooths the sampled line.
inline constexpr float kCurvatureSpan = 8.0f;
inline constexpr float kCurvatureStep = 4.0f;  // metres between looks ahead
// Pedal per m/s of speed error, and the throttle that holds a speed on the level.
inline constexpr float kThrottleGain = 0.25f;
inline constexpr float kThrottleCruise = 0.2f;
inline constexpr float kBrakeGain = 0.2f;
// Sliding outside a drift zone: the throttle is cut to this share so the rear grips again.
inline constexpr float kSlideAngle = 12.0f;
inline constexpr float kSlideThrottleShare = 0.3f;
// Traction control: past this rear slip ratio the throttle's ceiling drops fast, and it climbs
// back slowly once the tyres hook up (a strong car fishtails out of slow bends otherwise).
inline constexpr float kTractionSlip = 0.12f;
inline constexpr float kTractionDropPerSecond = 4.0f;
inline constexpr float kTractionRisePerSecond = 1.0f;
inline constexpr float kTractionFloor = 0.15f;
// In a slide the rear must spin, but not so far that it lets go of the side force as well.
inline constexpr float kDriftSlipMax = 0.8f;

// --- Staying on the road ----------------------------------------------------------------------
// The bot keeps the car's centre this far inside the tarmac's edge (the kerb counts as road).
inline constexpr float kEdgeMargin = 1.8f;
// It judges where the car will be this far ahead in time from its sideways speed.
inline constexpr float kEdgePreview = 0.7f;
// Off the line by more than this share of the allowed offset, it slows to kRecoverSpeed.
inline constexpr float kOffLineShare = 0.85f;
inline constexpr float kRecoverSpeed = 12.0f;
// Heading for the edge: extra lateral acceleration asked per metre of predicted overshoot.
inline constexpr float kEdgePull = 1.5f;

// --- Drift zones ------------------------------------------------------------------------------
// Speed in a zone comes from the bend's radius with this lateral acceleration (a slide pulls
// about as hard as grip does, so a wide bend needs speed), within limits.
inline constexpr float kDriftLateral = 0.6f * kGravity;
inline constexpr float kDriftMinSpeed = 11.0f;
inline constexpr float kDriftMaxSpeed = 26.0f;
// A slide sheds speed slowly: inside a zone the bot plans with this deceleration.
inline constexpr float kDriftPlanBrake = 2.5f;
// Faster than the bend allows by this much: no slide until the brakes have brought the speed down
// (twice this, and a slide is given up).
inline constexpr float kDriftOverspeed = 3.0f;
// A bend this sharp (1/radius) or sharper, the same way all along this stretch, is worth sliding
// through.
inline constexpr float kDriftBendCurvature = 1.0f / 180.0f;
inline constexpr float kDriftBendSpan = 30.0f;
// The angle aimed at: the 36-degree scoring tier's edge; the hold swings a few degrees either
// side of it, which keeps it mostly in the 26..46 band and clear of the lock the wheels can follow.
inline constexpr float kDriftAngle = 36.0f;
// The path moves the wanted angle: more angle pulls the line in (the front leans harder, the drive
// points further inside), less lets it run out.
inline constexpr float kAnglePerG = 10.0f;
inline constexpr float kDriftAngleMin = 22.0f;
inline constexpr float kDriftAngleMax = 42.0f;
// Counts as sliding from here (the hold takes over from the kick); below it for kDriftSagSeconds
// the slide has died and the bot starts another.
inline constexpr float kDriftEngaged = 14.0f;
inline constexpr float kDriftSagSeconds = 0.4f;

// Initiation: a handbrake pull with the stick into the bend, let go once the tail is coming.
inline constexpr float kHandbrakePulse = 0.35f;
inline constexpr float kKickSteer = 0.8f;
inline constexpr float kKickRelease = 10.0f;  // degrees of slide
inline constexpr float kKickThrottle = 0.0f;  // while the handbrake is pulled
inline constexpr float kKickMinSpeed = 12.0f;
inline constexpr float kKickSteadyRate = 25.0f;  // deg/s: the car must not be swinging already
// The kick waits for a speed the bend allows within this stretch ahead.
inline constexpr float kKickSpeedSpan = 40.0f;
inline constexpr float kKickTimeout = 1.2f;  // no slide by then: drive on and try again
inline constexpr float kKickRetryPause = 0.6f;

// The hold. The stick keeps the angle (front grip against the rear's yaw), with the lean into the
// bend a steady slide needs; the throttle keeps the rear spinning, feeds the angle and, slower,
// holds the speed the bend allows.
inline constexpr float kHoldSlipLean = 2.0f;
inline constexpr float kHoldSlipPerDeg = 0.4f;
inline constexpr float kHoldThrottle = 0.5f;
inline constexpr float kHoldThrottlePerDeg = 0.04f;
inline constexpr float kHoldThrottlePerDegPerSecond = 0.01f;
inline constexpr float kHoldThrottlePerSpeed = 0.1f;    // per m/s
inline constexpr float kHoldThrottleIntegral = 0.036f;  // per m/s, per second
inline constexpr float kHoldThrottleIntegralLimit = 0.3f;
// Past this angle the front wheels can no longer follow the travel and the slide turns into a
// spin: throttle off, full counter.
inline constexpr float kSpinAngle = 45.0f;
// Beyond this the car has spun: the brakes scrub the speed off before anything else.
inline constexpr float kSpunAngle = 70.0f;
// Recovery is over once the angle is below this (or the car has all but stopped).
inline constexpr float kRecoveredAngle = 8.0f;
inline constexpr float kRecoveredSpeed = 3.0f;

// --- Getting unstuck --------------------------------------------------------------------------
// Pressing on (pedal above kPushingPedal) but slower than kStuckSpeed for kStuckSeconds: stuck.
inline constexpr float kPushingPedal = 0.2f;
inline constexpr float kStuckSpeed = 1.0f;
inline constexpr float kStuckSeconds = 1.5f;
// Creeping towards the edge nose first (slower than this, the nose this far off the road's
// direction): backing away is the only way to turn without going over.
inline constexpr float kEdgeCreepSpeed = 4.0f;
inline constexpr float kEdgeNoseAngle = 35.0f;
// Backing out slowly keeps the far edge far; pedal per m/s short of the speed.
inline constexpr float kReverseSpeed = 2.5f;
inline constexpr float kReversePedalGain = 0.3f;
// Backing out is over after this long, once the nose is this close to the road's direction, or
// once the car is back this far towards the middle (a share of the allowed offset).
inline constexpr float kReverseSeconds = 4.0f;
inline constexpr float kReverseDoneAngle = 40.0f;
inline constexpr float kReverseBackShare = 0.5f;
// After backing out, the forward turn gets this long before the edge may send it back again.
inline constexpr float kForwardGraceSeconds = 1.0f;
// Facing further than this from the road's direction: turn round first, at walking pace.
inline constexpr float kWrongWayAngle = 60.0f;
inline constexpr float kTurnSpeed = 3.0f;

}  // namespace app::bot_tuning
