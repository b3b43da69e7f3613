#pragma once
// What the run's drifts were made of, frame by frame: for each drift zone the seconds spent in each
// angle tier and the points earned there, each drift from its first to its last scoring frame (its
// points and best tier, for the pop-up as it ends), the best angle and longest drift, and samples
// of speed and angle along the distance driven (for the finish screen's breakdown).
//
// The driving display says what each frame scored (its tier, its points and the game time they
// stand for: a replay at 4x scores four physics steps in one frame, at 0.25x most frames score
// none), so the breakdown is the same at every speed.
#include <optional>
#include <vector>

#include "game/driving/DriftTiers.h"

namespace game {

class DriftLog {
  public:
    static constexpr int kTiers = kDriftTierCount;
    static constexpr float kDriftGap = 0.35f;    // s without points that ends a drift
    static constexpr float kSampleStep = 10.0f;  // metres between speed/angle samples

    struct Zone {
        float tierSeconds[kTiers] = {0, 0, 0, 0};
        int points = 0;
    };
    struct Drift {
        int zone = -1;  // 0-based
        int points = 0;
        int bestTier = 0;  // 1..4
        float seconds = 0.0f;
    };
    struct Sample {
        float distance = 0.0f;  // metres driven
        float kmh = 0.0f;
        float angle = 0.0f;  // absolute degrees
    };

    explicit DriftLog(int zones = 0) { reset(zones); }
    void reset(int zones);

    // One frame standing for `dt` seconds of game time (0 when none passed): the zone being scored
    // (-1 when none is armed), the tier the frame reached (0..4) and the points the run gained in
    // it, the drift angle (degrees), the speed (km/h) and the distance driven so far. Returns the
    // drift that ended this frame, if one did.
    std::optional<Drift> frame(float dt, int zone, int tier, int gained, float angle, float kmh,
                               float distance);
    // Ends the drift in progress (the run finished); returns it if there was one.
    std::optional<Drift> close();

    const std::vector<Zone>& zones() const { return zones_; }
    int totalPoints() const;
    float bestAngle() const { return bestAngle_; }   // while scoring
    float longestDrift() const { return longest_; }  // seconds
    const std::vector<Sample>& samples() const { return samples_; }
    const std::optional<Drift>& current() const { return current_; }

  private:
    std::vector<Zone> zones_;
    std::optional<Drift> current_;
    float quiet_ = 0.0f;
    float bestAngle_ = 0.0f;
    float longest_ = 0.0f;
    std::vector<Sample> samples_;
};

}  // namespace game
