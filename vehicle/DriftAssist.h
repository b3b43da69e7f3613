#pragma once
// Drift assist for keys, the on-screen arrows and the on-screen wheel. A key is either full lock or
// nothing, and at a person's reaction time that over-rotates a slide or kills it. While the car
// slides, the steering stops meaning "turn the front wheels" and starts meaning "the slide I
// want": no arrow (the wheel centred) holds a slide that follows the road ahead, into the slide
// asks for more angle, away from it takes angle off at once and in proportion, and held away the
// car drives out; the held arrow then steers as it always does. It only steers and eases the
// throttle through the car's own controls, and with the throttle released it fades out within
// two seconds: a help, not an autopilot.
#include "vehicle/dynamics/CarSetup.h"

namespace vehicle {

class DriftAssist {
  public:
    enum class Level { Off = 0, Normal = 1, Strong = 2 };

    struct Reading {
        float speed = 0.0f;       // m/s along the heading
        float speedAngle = 0.0f;  // deg, + when the velocity points to the car's right
        float dt = 1.0f / 60.0f;
        float yawRate = 0.0f;  // rad/s, + turning right
        // The road ahead: the curvature (1/m, + right) of the line onto the centre line ahead.
        bool road = false;
        float roadCurvature = 0.0f;
    };
    struct Controls {
        float steer = 0.0f;      // −1..1
        float throttle = 0.0f;   // 0..1
        float handbrake = 0.0f;  // 0..1, as held (the assist never changes it)
        // The steering as the hand holds it, before any ramp (keys: −1/0/1); NaN: as `steer`.
        float held = kSameAsSteer;
    };
    static constexpr float kSameAsSteer = -2.0f;

    // Degrees of speed angle where the arrows change meaning: soon after the handbrake (a slide
    // asked for), later without (a wiggle of the tail while driving the road stays plain
    // steering, with the car's own counter-steer).
    static constexpr float kSlideStart = 12.0f;
    static constexpr float kSlideStartUnasked = 24.0f;
    static constexpr float kAskedFor = 1.0f;  // s after the handbrake a slide counts as asked for
    static constexpr float kSlideEnd = 7.0f;  // and where they go back to plain steering
    static constexpr float kMinSpeed = 6.0f;  // m/s
    static constexpr float kFadeSeconds = 2.0f;  // off the throttle, the help is gone in this
    // Into the slide adds up to this many degrees to the angle held.
    static constexpr float kMoreSpan = 10.0f;
    // Just after a drive-out the swing is caught for this long, fading, before the arrow steers;
    // while that arrow stays held, the car swinging on into a slide the other way is countered
    // (in full from kCounterFull degrees).
    static constexpr float kCounterFull = 12.0f;
    static constexpr float kCatchSeconds = 0.4f;
    static constexpr float kMaxAngle = 50.0f;
    // Degrees of angle per 1/m the road bends tighter (+) or wider (−) than the slide's path.
    static constexpr float kLineGain = 300.0f;
    static constexpr float kLineSmoothing = 0.1f;  // s, of the path's curvature as measured
    // The on-screen wheel gets the same help as the arrows.
    static constexpr bool kWheelHelp = true;

    // `arrows` are the steering (on/off after its ramp, or the wheel) and the pedal as the player
    // holds them; the result is what the car receives.
    Controls apply(Level level, const CarAssists& tune, const Reading& car, const Controls& arrows);
    // The steering as the car receives it from both kinds of source: `digital` (keys, arrows,
    // after their ramp) and `analog` (stick, on-screen wheel).
    // `digitalHeld` is the on/off steering before its ramp.
    Controls route(Level level, const CarAssists& tune, const Reading& car, float digital,
                   float digitalHeld, float analog, float throttle, float handbrake);
    bool sliding() const { return sliding_; }
    float weight() const { return weight_; }
    float target() const { return target_; }  // deg, the angle asked for (while sliding)
    void reset() { *this = DriftAssist{}; }

  private:
    bool sliding_ = false;
    float weight_ = 0.0f;     // 0..1, how much of the steering the assist has
    float lastAngle_ = 0.0f;  // |speed angle| of the previous call
    float lastSigned_ = 0.0f;
    bool haveLast_ = false;
    float pathCurvature_ = 0.0f;  // 1/m, + right: how the car's path bends, smoothed
    float target_ = 0.0f;
    float sinceHandbrake_ = 99.0f;  // s
    float catch_ = 0.0f;            // 1..0 just after a slide ends: the swing is caught
    float outArrow_ = 0.0f;  // the arrow (−1/1) that drove the slide out, while it stays held
};

}  // namespace vehicle
