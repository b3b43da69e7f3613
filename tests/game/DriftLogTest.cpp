// The run's drift log: tiers from the points of a frame, per-zone seconds and points, drifts that
// end after a pause or at a zone change, and totals that always equal what was added.
#include <gtest/gtest.h>

#include "game/driving/DriftLog.h"

namespace {

using game::DriftLog;

TEST(DriftLog, TierFollowsThePointsOfAFrame) {
    EXPECT_EQ(DriftLog::tierOf(0), 0);
    EXPECT_EQ(DriftLog::tierOf(1), 1);
    EXPECT_EQ(DriftLog::tierOf(3), 2);
    EXPECT_EQ(DriftLog::tierOf(6), 3);
    EXPECT_EQ(DriftLog::tierOf(10), 4);
    EXPECT_EQ(DriftLog::tierOf(7), 0);
}

TEST(DriftLog, ADriftEndsAfterAPauseWithItsPointsAndBestTier) {
    DriftLog log(2);
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    for (int gained : {1, 3, 6, 10, 10, 6}) {
        EXPECT_FALSE(log.frame(dt, 0, gained, 40.0f + gained, 60.0f, frames * 0.5f));
        ++frames;
    }
    std::optional<DriftLog::Drift> ended;
    for (int i = 0; i < 30 && !ended; ++i) ended = log.frame(dt, 0, 0, 2.0f, 60.0f, 10.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->points, 36);
    EXPECT_EQ(ended->bestTier, 4);
    EXPECT_EQ(ended->zone, 0);
    EXPECT_NEAR(ended->seconds, 6 * dt, 1e-5f);
    EXPECT_NEAR(log.zones()[0].tierSeconds[3], 2 * dt, 1e-5f);
    EXPECT_NEAR(log.zones()[0].tierSeconds[0], dt, 1e-5f);
    EXPECT_FLOAT_EQ(log.bestAngle(), 50.0f);
    EXPECT_NEAR(log.longestDrift(), 6 * dt, 1e-5f);
}

TEST(DriftLog, ZoneChangeEndsTheDriftAndTotalsEqualWhatWasAdded) {
    DriftLog log(3);
    const float dt = 1.0f / 60.0f;
    int added = 0, drifts = 0;
    for (int i = 0; i < 600; ++i) {
        const int zone = i < 200 ? 0 : i < 400 ? 1 : 5;  // 5: not a zone of this track
        const int gained = (i % 7 == 0) ? 0 : (i % 3 == 0 ? 10 : 3);
        added += gained;
        if (log.frame(dt, zone, gained, 30.0f, 70.0f, i * 0.4f)) ++drifts;
    }
    if (log.close()) ++drifts;
    EXPECT_EQ(log.totalPoints(), added);
    EXPECT_GT(log.zones()[2].points, 0);  // the unnamed zone's points went to the last one
    EXPECT_EQ(drifts, 3);
    EXPECT_GE(log.samples().size(), 20u);
}

}  // namespace
