// The tier rule and the run's drift log: tiers by speed and angle, per-zone seconds and points,
// drifts that end after a pause, at a zone change or when the zone ends, and totals that always
// equal what was added.
#include <gtest/gtest.h>

#include "game/driving/DriftLog.h"

namespace {

using game::DriftLog;

// The tiers nest, so the highest one reached names the frame and their points add up.
TEST(DriftTiers, TheHighestTierReachedPaysTheSumOfTheTiersBelowIt) {
    const struct {
        int kmh, angle, tier, points;
    } cases[] = {
        {40, 0, 0, 0},
        {40, 3, 0, 0},
        {40, 4, 1, 1},
        {40, 25, 1, 1},
        {40, 26, 2, 3},
        {40, 36, 3, 6},
        {40, 46, 4, 10},
        {40, 90, 4, 10},
        {40, -15, 0, 0},
        {40, -16, 1, 1},
        {40, -26, 2, 3},
        {40, -36, 3, 6},
        {40, -46, 4, 10},
        {10, 50, 0, 0},
        {11, 50, 4, 10},
        {11, -30, 2, 3},
        // Backwards (past 90 degrees from the nose, reversing at 180): nothing.
        {40, 91, 0, 0},
        {40, -91, 0, 0},
        {40, 180, 0, 0},
        {40, -90, 4, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h at " << c.angle << " deg");
        const int tier = game::driftTierFor(c.kmh, c.angle);
        EXPECT_EQ(tier, c.tier);
        EXPECT_EQ(game::driftPointsFor(tier), c.points);
    }
}

TEST(DriftLog, ADriftEndsAfterAPauseWithItsPointsAndBestTier) {
    DriftLog log(2);
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    for (int tier : {1, 2, 3, 4, 4, 3}) {
        EXPECT_FALSE(log.frame(dt, 0, tier, game::driftPointsFor(tier), 40.0f + 3 * tier, 60.0f,
                               frames * 0.5f));
        ++frames;
    }
    std::optional<DriftLog::Drift> ended;
    for (int i = 0; i < 30 && !ended; ++i) ended = log.frame(dt, 0, 0, 0, 2.0f, 60.0f, 10.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->points, 36);
    EXPECT_EQ(ended->bestTier, 4);
    EXPECT_EQ(ended->zone, 0);
    EXPECT_NEAR(ended->seconds, 6 * dt, 1e-5f);
    EXPECT_NEAR(log.zones()[0].tierSeconds[3], 2 * dt, 1e-5f);
    EXPECT_NEAR(log.zones()[0].tierSeconds[0], dt, 1e-5f);
    EXPECT_FLOAT_EQ(log.bestAngle(), 52.0f);
    EXPECT_NEAR(log.longestDrift(), 6 * dt, 1e-5f);
}

TEST(DriftLog, ZoneChangeEndsTheDriftAndTotalsEqualWhatWasAdded) {
    DriftLog log(3);
    const float dt = 1.0f / 60.0f;
    int added = 0, drifts = 0;
    for (int i = 0; i < 600; ++i) {
        const int zone = i < 200 ? 0 : i < 400 ? 1 : 5;  // 5: not a zone of this track
        const int tier = (i % 7 == 0) ? 0 : (i % 3 == 0 ? 4 : 2);
        const int gained = game::driftPointsFor(tier);
        added += gained;
        if (log.frame(dt, zone, tier, gained, 30.0f, 70.0f, i * 0.4f)) ++drifts;
    }
    if (log.close()) ++drifts;
    EXPECT_EQ(log.totalPoints(), added);
    EXPECT_GT(log.zones()[2].points, 0);  // the unnamed zone's points went to the last one
    EXPECT_EQ(drifts, 3);
    EXPECT_GE(log.samples().size(), 20u);
}

// A zone that ends (its scoring disarmed) ends the drift in that frame, without waiting for the
// pause that ends one inside a zone.
TEST(DriftLog, TheEndOfTheZoneEndsTheDriftAtOnce) {
    DriftLog log(2);
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(log.frame(dt, 1, 3, 6, 40.0f, 60.0f, i * 0.5f));
    const std::optional<DriftLog::Drift> ended = log.frame(dt, -1, 0, 0, 40.0f, 60.0f, 5.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->zone, 1);
    EXPECT_EQ(ended->points, 60);
    EXPECT_FALSE(log.current());
}

// A frame that stands for several physics steps (a replay at 4x) counts its tier for all of them;
// one that stands for none (most frames at 0.25x) counts nothing and does not end the drift.
TEST(DriftLog, TierSecondsFollowTheGameTimeEachFrameStandsFor) {
    DriftLog log(1);
    const float step = 1.0f / 60.0f;
    for (int i = 0; i < 15; ++i) log.frame(4 * step, 0, 4, 40, 50.0f, 60.0f, 0.0f);  // 4x
    for (int i = 0; i < 240; ++i)  // 0.25x: a step every fourth frame
        log.frame(i % 4 == 0 ? step : 0.0f, 0, i % 4 == 0 ? 4 : 0, i % 4 == 0 ? 10 : 0, 50.0f,
                  60.0f, 0.0f);
    EXPECT_NEAR(log.zones()[0].tierSeconds[3], 2.0f, 1e-4f);
    EXPECT_EQ(log.zones()[0].points, 1200);
    ASSERT_TRUE(log.current());
    EXPECT_NEAR(log.current()->seconds, 2.0f, 1e-4f);
}

}  // namespace
