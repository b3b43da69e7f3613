// The seven shipped tracks: each loads, is the right length, has its drift zones inside the run,
// starts on the origin facing north, and finishes far from where it starts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/base/ContentPaths.h"
#include "content/track/TrackLoader.h"
#include "tests/content/ContentTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using content::TrackData;

// Runs the same checks on one shipped track at a time, using the test parameter as an index into
// the shared race content. Only the first check reads a track file again through the loader; the
// rest inspect the already loaded data, mostly by measuring along the centre line from the start.
// The closing test takes no parameter and compares the tracks with each other.
class TrackFile : public ::testing::TestWithParam<int> {
  protected:
    // The bounds-checked at() turns a content set with too few tracks into a failed test instead
    // of a read past the end.
    const TrackData& track() const {
        return *contenttest::raceContent().tracks.at(static_cast<size_t>(GetParam()));
    }
};

TEST_P(TrackFile, LoadsAndValidates) {
    EXPECT_NO_THROW(content::loadTrack(content::ContentPaths::trackFile(GetParam())));
    EXPECT_FALSE(track().name.empty());
}

TEST_P(TrackFile, LengthIsWithinLimits) {
    EXPECT_GE(track().length(), 800.0f);
    EXPECT_LE(track().length(), 2000.0f);
}

TEST_P(TrackFile, HasAtLeastThreeDriftZonesInsideTheRun) {
    const TrackData& t = track();
    ASSERT_GE(t.driftZones.size(), 3u);
    const auto& line = t.centerLine();
    for (const auto& z : t.driftZones) {
        EXPECT_GE(z.length(), 40.0f);
        EXPECT_GT(line.routeDistance(t.start, z.from), 0.0f);
        EXPECT_LE(line.routeDistance(t.start, z.to), t.runLength());
    }
}

TEST_P(TrackFile, FinishIsFarFromTheStartAlongTheRoute) {
    const TrackData& t = track();
    // For the shortest length allowed above, 800 m, both floors agree at 600 m; at 2000 m the
    // ratio asks for 1500 m.
    EXPECT_GE(t.runLength(), 0.75f * t.length());
    EXPECT_GE(t.runLength(), 600.0f);
    // The final-lap point comes late in the run, the half-way checkpoint before it.
    const auto& line = t.centerLine();
    const float toFinalLap = line.routeDistance(t.start, t.finalLap);
    const float toCheckpoint = line.routeDistance(t.start, t.checkpoint);
    EXPECT_GT(toFinalLap, 0.5f * t.runLength());
    EXPECT_LT(toFinalLap, t.runLength());
    EXPECT_GT(toCheckpoint, 100.0f);
    EXPECT_LT(toCheckpoint, toFinalLap);
}

TEST_P(TrackFile, StartGridIsAtTheOriginFacingNorth) {
    const auto p = track().centerLine().at(track().start);
    EXPECT_NEAR(p.position.x, 0.0f, 0.05f);
    EXPECT_NEAR(p.position.y, 0.0f, 0.05f);
    EXPECT_NEAR(p.position.z, 0.0f, 0.05f);
    // Heading wraps, so 359.8 must count as north: remainder gives -0.2, where a direct comparison
    // with 0 would fail.
    EXPECT_NEAR(std::remainder(p.heading, 360.0f), 0.0f, 0.5f);
    // The cars wait 4 m behind the line, in the middle of the road.
    const auto wait = track().centerLine().project({0.0f, 0.0f, 4.0f});
    EXPECT_LT(std::abs(wait.lateral), 0.5f);
    EXPECT_LT(std::abs(wait.height), 0.5f);
}

TEST_P(TrackFile, CenterLineSamplesAreEvenAndCarryTheRoad) {
    const auto& line = track().centerLine();
    ASSERT_GT(line.size(), 300u);
    for (size_t i = 1; i < line.size(); ++i) {
        const auto& a = line[i - 1];
        const auto& b = line[i];
        EXPECT_NEAR(glm::length(b.position - a.position), line.spacing(), 0.25f)
            << "at " << a.distance;
        EXPECT_GE(a.width, 6.0f);
        // With a unit, level right vector, a lateral offset in metres moves a point exactly that
        // far and leaves its height alone.
        EXPECT_NEAR(glm::length(a.right), 1.0f, 1e-3f);
        EXPECT_NEAR(a.right.y, 0.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackFile, ::testing::Range(0, 7),
                         testsupport::NumberedFromOne{"Track"});

TEST(TrackFiles, LayoutsAndLooksAreDistinct) {
    const auto& tracks = contenttest::raceContent().tracks;
    std::set<std::string> names;
    std::set<int> lengths;
    std::set<uint32_t> grounds;
    for (const auto& t : tracks) {
        names.insert(t->name);
        // Lengths compare in 10 m steps: 1234 m and 1239 m both become 123 and clash.
        lengths.insert(static_cast<int>(t->length() / 10.0f));
        const auto& g = t->look.ground;
        // Packs the colour at 8 bits a channel, so (1, 0.5, 0) becomes 0xFF7F00; shades less than
        // one step apart can count as equal.
        grounds.insert(static_cast<uint32_t>(g.r * 255) << 16 |
                       static_cast<uint32_t>(g.g * 255) << 8 | static_cast<uint32_t>(g.b * 255));
    }
    EXPECT_EQ(names.size(), tracks.size());
    EXPECT_EQ(lengths.size(), tracks.size());
    EXPECT_EQ(grounds.size(), tracks.size());
}

}  // namespace
