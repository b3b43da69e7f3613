#pragma once
// Drift assist for on/off steering (keys, on-screen arrows). A key is either full lock or nothing,
// and at a person's reaction time that over-rotates a slide or kills it. While the car slides, the
// arrows stop meaning "turn the front wheels" and start meaning "the slide angle I want": no arrow
// holds a moderate angle, the arrow into the slide asks for more, the arrow away from it brings the
// car straight and out. It only steers and eases the throttle through the car's own controls, and
// with the throttle released it fades out within two seconds: a help, not an autopilot.
#include "vehicle/dynamics/CarSetup.h"

namespace vehicle {

class DriftAssist {
  public:
    enum class Level { Off = 0, Normal = 1, Strong = 2 };

    struct Reading {
        float speed = 0.0f;       // m/s along the heading
        float speedAngle = 0.0f;  // deg, + when the velocity points to the car's right
        float dt = 1.0f / 60.0f;
    };
    struct Controls {
        float steer = 0.0f;     // −1..1
        float throttle = 0.0f;  // 0..1
    };

    static constexpr float kSlideStart =
        12.0f;                                // deg of speed angle where the arrows change meaning
    static constexpr float kSlideEnd = 7.0f;  // and where they go back to plain steering
    static constexpr float kMinSpeed = 6.0f;  // m/s
    static constexpr float kFadeSeconds = 2.0f;  // off the throttle, the help is gone in this
    // A tap away from the slide only trims the angle (a person's habit from real cars); held this
    // long it means "straight and out", fully so kExitBlend later.
    static constexpr float kExitAfter = 0.3f;
    static constexpr float kExitBlend = 0.4f;
    static constexpr float kTapTrim = 0.1f;     // of the angle a full tap away takes off
    static constexpr float kFullArrow = 0.95f;  // the ramped arrow counts as held from here

    // `arrows` are the ramped on/off steering and the pedal as the player holds them; the result
    // is what the car receives.
    Controls apply(Level level, const CarAssists& tune, const Reading& car, const Controls& arrows);
    // The steering as the car receives it from both kinds of source: `digital` (keys, arrows,
    // after their ramp) and `analog` (stick, on-screen wheel). Analog steering in use stays the
    // player's own.
    static constexpr bool kWheelHelp = false;
    Controls route(Level level, const CarAssists& tune, const Reading& car, float digital,
                   float analog, float throttle);
    bool sliding() const { return sliding_; }
    float weight() const { return weight_; }
    void reset() { *this = DriftAssist{}; }

  private:
    bool sliding_ = false;
    float weight_ = 0.0f;     // 0..1, how much of the steering the assist has
    float lastAngle_ = 0.0f;  // |speed angle| of the previous call
    bool haveLast_ = false;
    float awayHeld_ = 0.0f;   // s the arrow away from the slide has been held
    float exitArmed_ = 0.0f;  // 1 while the slide is being driven out
    float lastExitArrow_ = 0.0f;
    float lastSigned_ = 0.0f;   // speed angle of the previous call
    float straightFor_ = 0.0f;  // 1 while driven out and the arrow still held
};

}  // namespace vehicle
