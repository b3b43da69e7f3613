// The run's points must stop growing before the finish freezes time: a car still inside a drift
// zone when it crosses the line keeps the zone armed, and the finish screen would count on after
// the payout. So on every track the last zone's trigger boxes end, along the route, more than the
// longest car's length before the finish line's slab begins.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/track/TrackLoader.h"
#include "content/trackscene/TrackVolumes.h"
#include "tests/content/ContentTestWorld.h"

namespace {

using content::TrackData;
using content::TrackVolumes;
using content::VolumeBox;

// How far along the run (metres from the start) a box reaches at its far end: the largest route
// distance of its eight corners.
float farReach(const TrackData& t, const VolumeBox& box) {
    float reach = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const engine::Vec3 world = box.centre + box.rotation * (corner * box.size);
        const float along = t.centerLine().project(world).distance;
        reach = std::max(reach, t.centerLine().routeDistance(t.start, along));
    }
    return reach;
}

float nearReach(const TrackData& t, const VolumeBox& box) {
    float reach = 1e9f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const engine::Vec3 world = box.centre + box.rotation * (corner * box.size);
        const float along = t.centerLine().project(world).distance;
        reach = std::min(reach, t.centerLine().routeDistance(t.start, along));
    }
    return reach;
}

class LastDriftZone : public ::testing::TestWithParam<int> {};

TEST_P(LastDriftZone, EndsACarLengthBeforeTheFinishLine) {
    const auto& content = contenttest::raceContent();
    const TrackData& t = *content.tracks.at(static_cast<size_t>(GetParam()));
    float longestCar = 0.0f;
    for (const auto& car : content.cars) longestCar = std::max(longestCar, car.body.length);
    ASSERT_GT(longestCar, 3.0f);

    const float finishSlab = nearReach(t, TrackVolumes::across(t, t.finish));
    ASSERT_GT(finishSlab, 0.5f * t.runLength());
    for (const auto& zone : t.driftZones) {
        float zoneEnd = 0.0f;
        for (const VolumeBox& box : TrackVolumes::driftZone(t, zone))
            zoneEnd = std::max(zoneEnd, farReach(t, box));
        EXPECT_LT(zoneEnd + longestCar, finishSlab)
            << t.id << ": the zone from " << zone.from << " m reaches " << zoneEnd
            << " m into the run; the finish slab begins at " << finishSlab << " m";
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, LastDriftZone, ::testing::Range(0, 7), [](const auto& info) {
    return "track0" + std::to_string(info.param + 1);
});

}  // namespace
