/*
 * Sorts each frame's score into zone tallies and a drift in progress, and hands that drift back
 * when it ends. frame() opens and extends it; close() ends it on a zone change, after a long
 * enough gap or when the run finishes.
 */
#include "game/driving/DriftLog.h"

#include <algorithm>
#include <cmath>

namespace game {

void DriftLog::reset(int zones) {
    zones_.assign(static_cast<size_t>(std::max(zones, 0)), Zone{});
    current_.reset();
    quiet_ = 0.0f;
    bestAngle_ = 0.0f;
    longest_ = 0.0f;
    samples_.clear();
}

int DriftLog::totalPoints() const {
    int sum = 0;
    for (const Zone& z : zones_) sum += z.points;
    return sum;
}

std::optional<DriftLog::Drift> DriftLog::close() {
    std::optional<Drift> done = current_;
    // Only ended drifts count here, so one still in progress is missing from longestDrift().
    if (done) longest_ = std::max(longest_, done->seconds);
    current_.reset();
    quiet_ = 0.0f;
    return done;
}

std::optional<DriftLog::Drift> DriftLog::frame(float dt, int zone, int tier, int gained,
                                               float angle, float kmh, float distance) {
    // Measured from the last sample taken: after one at 10.4 m the next comes at 20.4 m or later.
    if (samples_.empty() || distance >= samples_.back().distance + kSampleStep)
        samples_.push_back({distance, kmh, std::abs(angle)});
    std::optional<Drift> ended;
    if (gained > 0 && !zones_.empty()) {
        // Points only come while a zone is armed; one that cannot be named goes to the last zone.
        const int z = zone >= 0 && zone < static_cast<int>(zones_.size())
                          ? zone
                          : static_cast<int>(zones_.size()) - 1;
        if (current_ && current_->zone != z) ended = close();
        Zone& tally = zones_[static_cast<size_t>(z)];
        tally.points += gained;
        if (tier > 0 && tier <= kTiers) tally.tierSeconds[tier - 1] += dt;
        bestAngle_ = std::max(bestAngle_, std::abs(angle));
        if (!current_) current_ = Drift{z, 0, 0, 0.0f};
        current_->points += gained;
        current_->bestTier = std::max(current_->bestTier, tier);
        current_->seconds += dt;
        quiet_ = 0.0f;
        return ended;
    }
    if (current_) {
        quiet_ += dt;
        // With frames of 0.1 s the fourth without points ends the drift (0.4 >= 0.35); a shorter
        // gap is bridged but not added to its seconds.
        if (quiet_ >= kDriftGap || zone < 0) ended = close();
    }
    return ended;
}

}  // namespace game
