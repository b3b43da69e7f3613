#include "vehicle/DriftAssist.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

DriftAssist::Controls DriftAssist::route(Level level, const CarAssists& tune, const Reading& car,
                                         float digital, float analog, float throttle) {
    if (std::fabs(analog) >= 0.01f) return {std::clamp(digital + analog, -1.0f, 1.0f), throttle};
    return apply(level, tune, car, {digital, throttle});
}

DriftAssist::Controls DriftAssist::apply(Level level, const CarAssists& tune, const Reading& car,
                                         const Controls& arrows) {
    const float angle = std::fabs(car.speedAngle);
    const float rate = haveLast_ && car.dt > 0.0f ? (angle - lastAngle_) / car.dt : 0.0f;
    const float signedRate =
        haveLast_ && car.dt > 0.0f ? (car.speedAngle - lastSigned_) / car.dt : 0.0f;
    lastAngle_ = angle;
    lastSigned_ = car.speedAngle;
    haveLast_ = true;
    if (level == Level::Off || car.speed < kMinSpeed || angle > 120.0f) {
        sliding_ = false;
        weight_ = 0.0f;
        return arrows;
    }
    const bool wasSliding = sliding_;
    sliding_ = sliding_ ? angle > kSlideEnd : angle > kSlideStart;
    // Driven out with the arrow away, the car is held straight while that arrow stays held, its
    // swing damped through zero: at speed the same arrow as plain steering, or the car's own yaw,
    // would throw it into a slide the other way. Let go and pressed again, the arrows steer.
    if (wasSliding && !sliding_ && exitArmed_ != 0.0f) straightFor_ = 1.0f;
    if (!sliding_) exitArmed_ = 0.0f;
    if (straightFor_ > 0.0f) {
        const bool sameArrow = arrows.steer * lastExitArrow_ > 0.05f;
        if (!sameArrow) straightFor_ = 0.0f;
        if (sameArrow) {
            sliding_ = false;
            weight_ = 0.0f;
            const float hold =
                std::clamp(tune.driftAngleGain * car.speedAngle + tune.driftRateGain * signedRate,
                           -1.0f, 1.0f);
            return {hold, arrows.throttle};
        }
    }
    // On the throttle the help is there at once; off it, it fades.
    const float fade = car.dt / kFadeSeconds;
    if (sliding_ && arrows.throttle > 0.1f)
        weight_ = 1.0f;
    else
        weight_ = std::max(0.0f, weight_ - fade);
    if (!sliding_ || weight_ <= 0.0f) return arrows;

    const float side = car.speedAngle >= 0.0f ? 1.0f : -1.0f;  // + : the velocity to the right
    // Into the slide is steering away from the velocity's side (a left-hand drift has the
    // velocity to the right and wants the left arrow for more angle).
    const float into = -side * arrows.steer;  // > 0 into the slide, < 0 away from it
    const bool strong = level == Level::Strong;
    // Only the arrow held at full lock counts towards "out": a rhythm of taps away, however quick,
    // keeps trimming the slide and never ends it.
    awayHeld_ = into < -kFullArrow ? awayHeld_ + car.dt : 0.0f;
    float target =
        tune.driftHoldAngle + std::max(into, 0.0f) * (tune.driftMoreAngle - tune.driftHoldAngle);
    const float exit =
        into < 0.0f ? std::clamp((awayHeld_ - kExitAfter) / kExitBlend, 0.0f, 1.0f) : 0.0f;
    // Away: a tap trims the angle; held, the angle wanted drops to nothing and the car drives out.
    if (into < 0.0f) target *= 1.0f + into * (kTapTrim + (1.0f - kTapTrim) * exit);
    const float gain = strong ? 1.5f : 1.0f;
    // Positive steer (towards the velocity's side) lowers the angle; the rate term brakes the
    // swing before the angle overshoots.
    float steer =
        side * gain * (tune.driftAngleGain * (angle - target) + tune.driftRateGain * rate);
    if (exit >= 1.0f) {
        exitArmed_ = 1.0f;
        lastExitArrow_ = arrows.steer;
    }
    steer = std::clamp(steer, -1.0f, 1.0f);

    Controls out;
    out.steer = weight_ * steer + (1.0f - weight_) * arrows.steer;
    // Throttle: ease off when the slide grows past the target and keeps growing, so the tail
    // settles instead of coming round; the player's pedal is the most it ever gets.
    const float over = rate > 0.0f ? (angle - target - 6.0f) / 15.0f + rate / 200.0f : 0.0f;
    const float ease = std::clamp(over, 0.0f, strong ? 0.5f : 0.3f);
    out.throttle = arrows.throttle * (1.0f - weight_ * ease);
    return out;
}

}  // namespace vehicle
