#include "vehicle/DriftAssist.h"

#include <algorithm>
#include <cmath>

namespace vehicle {
namespace {
constexpr float kRadPerDeg = 0.01745329f;
constexpr float kTailOut = 8.0f;  // deg: an unasked slide past this eases the throttle
float strongEase(DriftAssist::Level level) {
    return level == DriftAssist::Level::Strong ? 0.85f : 0.7f;
}
}  // namespace

DriftAssist::Controls DriftAssist::route(Level level, const CarAssists& tune, const Reading& car,
                                         float digital, float digitalHeld, float analog,
                                         float throttle, float handbrake) {
    const float steer = std::clamp(digital + analog, -1.0f, 1.0f);
    const float held = std::clamp(digitalHeld + analog, -1.0f, 1.0f);
    if (std::fabs(analog) >= 0.01f && !kWheelHelp) {
        apply(Level::Off, tune, car, {steer, throttle, handbrake, held});  // keeps readings current
        return {steer, throttle, handbrake, held};
    }
    return apply(level, tune, car, {steer, throttle, handbrake, held});
}

DriftAssist::Controls DriftAssist::apply(Level level, const CarAssists& tune, const Reading& car,
                                         const Controls& arrows) {
    const float angle = std::fabs(car.speedAngle);
    const bool fresh = haveLast_ && car.dt > 0.0f;
    const float rate = fresh ? (angle - lastAngle_) / car.dt : 0.0f;
    const float signedRate = fresh ? (car.speedAngle - lastSigned_) / car.dt : 0.0f;
    lastAngle_ = angle;
    lastSigned_ = car.speedAngle;
    haveLast_ = true;
    // How the path bends: the heading turns with the yaw rate and the velocity turns against the
    // nose with the speed angle's change.
    if (car.speed > 1.0f && car.dt > 0.0f) {
        const float path = (car.yawRate + signedRate * kRadPerDeg) / car.speed;
        const float k = std::min(1.0f, car.dt / kLineSmoothing);
        pathCurvature_ += k * (path - pathCurvature_);
    }
    sinceHandbrake_ = arrows.handbrake > 0.5f ? 0.0f : sinceHandbrake_ + car.dt;
    if (level == Level::Off || car.speed < kMinSpeed || angle > 120.0f) {
        sliding_ = false;
        catch_ = 0.0f;
        outArrow_ = 0.0f;
        weight_ = 0.0f;
        return arrows;
    }
    const float start = sinceHandbrake_ <= kAskedFor ? kSlideStart : kSlideStartUnasked;
    const bool wasSliding = sliding_;
    sliding_ = sliding_ ? angle > kSlideEnd : angle > start && outArrow_ == 0.0f;
    // Driven out, the car's own yaw would swing it on into a slide the other way: for a moment
    // the steering catches that swing, then hands over to the arrow (which steers as it always
    // does, held or pressed again).
    const float held = arrows.held == kSameAsSteer ? arrows.steer : arrows.held;
    if (wasSliding && !sliding_) {
        catch_ = 1.0f;
        // The arrow that drove it out, if one is held away from the slide that just ended.
        outArrow_ = held * lastSigned_ > 0.0f || held * car.speedAngle > 0.0f
                        ? (held > 0.0f ? 1.0f : -1.0f)
                        : 0.0f;
    }
    // Let go (the key itself, not its ramp) or pressed the other way: that arrow is done.
    if (outArrow_ != 0.0f && held * outArrow_ <= 0.5f) outArrow_ = 0.0f;
    if (!sliding_ && (catch_ > 0.0f || outArrow_ != 0.0f)) {
        const float counter = std::clamp(
            tune.driftAngleGain * car.speedAngle + tune.driftRateGain * signedRate, -1.0f, 1.0f);
        // Swinging on into a slide the other way (the held arrow would deepen it): countered,
        // the more the further it swings.
        const bool swingingOn = outArrow_ != 0.0f && car.speedAngle * outArrow_ < 0.0f;
        const float w =
            std::max(catch_, swingingOn ? std::clamp(angle / kCounterFull, 0.0f, 1.0f) : 0.0f);
        Controls out = arrows;
        out.steer = std::clamp(w * counter + (1.0f - w) * arrows.steer, -1.0f, 1.0f);
        catch_ = std::max(0.0f, catch_ - car.dt / kCatchSeconds);
        return out;
    }
    // On the throttle the help is there at once; off it, it fades.
    const float fade = car.dt / kFadeSeconds;
    if (sliding_ && arrows.throttle > 0.1f)
        weight_ = 1.0f;
    else
        weight_ = std::max(0.0f, weight_ - fade);
    if (!sliding_ && sinceHandbrake_ > kAskedFor && angle > kTailOut && rate > 0.0f) {
        // The tail stepping out unasked, under power (driving the road, out of a bend): ease the
        // throttle as the angle grows, so the rear grips again instead of coming round.
        Controls out = arrows;
        const float ease = std::clamp((angle - kTailOut) / 16.0f, 0.0f, strongEase(level));
        out.throttle = arrows.throttle * (1.0f - ease);
        return out;
    }
    if (!sliding_ || weight_ <= 0.0f) return arrows;

    const float side = car.speedAngle >= 0.0f ? 1.0f : -1.0f;  // + : the velocity to the right
    // Into the slide is steering away from the velocity's side (a left-hand drift has the
    // velocity to the right and wants the left arrow for more angle).
    const float into = -side * arrows.steer;  // > 0 into the slide, < 0 away from it
    const bool strong = level == Level::Strong;
    // The angle held with no arrow: the road ahead bending tighter than the slide's path asks
    // for more (the drive points further in), wider for less; a bend the other way ends it.
    float hold = tune.driftHoldAngle;
    if (car.road) {
        const float turn = -side;  // a slide turns the car towards its nose's side
        const float tighter = (car.roadCurvature - pathCurvature_) * turn;
        hold = std::clamp(hold + kLineGain * tighter, 0.0f, kMaxAngle);
    }
    // Into the slide adds angle; away takes it off in proportion to the arrow, all of it at full.
    float target =
        into >= 0.0f ? std::min(hold + into * kMoreSpan, kMaxAngle) : hold * (1.0f + into);
    target_ = target;
    const float gain = strong ? 1.5f : 1.0f;
    // Positive steer (towards the velocity's side) lowers the angle; the rate term brakes the
    // swing before the angle overshoots.
    float steer =
        side * gain * (tune.driftAngleGain * (angle - target) + tune.driftRateGain * rate);
    steer = std::clamp(steer, -1.0f, 1.0f);

    Controls out = arrows;
    out.steer = weight_ * steer + (1.0f - weight_) * arrows.steer;
    // Throttle: ease off when the slide grows past the target and keeps growing, so the tail
    // settles instead of coming round; the player's pedal is the most it ever gets.
    const float over = rate > 0.0f ? (angle - target - 6.0f) / 15.0f + rate / 200.0f : 0.0f;
    const float ease = std::clamp(over, 0.0f, strong ? 0.5f : 0.3f);
    out.throttle = arrows.throttle * (1.0f - weight_ * ease);
    return out;
}

}  // namespace vehicle
