// The centre line's spline, sampling and lookups, on shapes whose answers are known.
#include <gtest/gtest.h>

#include <cmath>

#include "content/track/CenterLine.h"

namespace {

using content::CenterLine;
using content::ControlPoint;
using engine::Vec3;

// A circle of the given radius, driven clockwise seen from above (turning right all the time).
CenterLine circle(float radius, int points = 24) {
    // The loop stops short of the full turn: the closing flag joins the last point to the first,
    // so the start is not repeated. With 24 points, number 6 has an angle of 90 degrees and lies
    // due east at (radius, 0, 0).
    std::vector<ControlPoint> cps;
    for (int i = 0; i < points; ++i) {
        float a =
            2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(points);
        // Heading a: x = sin, z = -cos (north is -Z); clockwise means the angle grows.
        cps.push_back({Vec3(radius * std::sin(a), 0.0f, -radius * std::cos(a)), 10.0f});
    }
    return CenterLine::fromControlPoints(cps, true, 2.0f);
}

TEST(CenterLine, CircleHasItsCircumferenceAndCurvature) {
    for (float r : {40.0f, 120.0f}) {
        CenterLine line = circle(r);
        // Allows half a percent: for a radius of 40 the length must be 251.3 give or take 1.26.
        EXPECT_NEAR(line.length(), 2.0f * static_cast<float>(M_PI) * r,
                    0.005f * 2.0f * static_cast<float>(M_PI) * r);
        for (const auto& p : line.points()) {
            // A right turn has positive curvature. For a radius of 40 that is 0.025, with 5
            // percent of slack.
            EXPECT_NEAR(p.curvature, 1.0f / r, 0.05f / r) << "r " << r << " at " << p.distance;
            // Clockwise round the origin: the centre is always on the right.
            EXPECT_GT(glm::dot(-p.position, p.right), 0.9f * r);
        }
    }
}

TEST(CenterLine, HeadingFollowsTheCompass) {
    // Straight east: heading 90, right is south (+Z).
    CenterLine east = CenterLine::fromControlPoints(
        {{Vec3(0, 0, 0), 10}, {Vec3(50, 0, 0), 10}, {Vec3(100, 0, 0), 10}, {Vec3(150, 0, 0), 10}},
        false);
    const auto mid = east.at(75.0f);
    EXPECT_NEAR(mid.heading, 90.0f, 0.01f);
    EXPECT_NEAR(mid.right.z, 1.0f, 1e-4f);
    EXPECT_NEAR(east.length(), 150.0f, 0.01f);
}

TEST(CenterLine, ProjectionGivesDistanceAndSide) {
    CenterLine north = CenterLine::fromControlPoints({{Vec3(0, 0, 0), 10},
                                                      {Vec3(0, 0, -100), 10},
                                                      {Vec3(0, 0, -200), 10},
                                                      {Vec3(0, 5, -300), 10}},
                                                     false);
    // The line runs north, so a positive lateral means east of it. The last two points lie beyond
    // the ends: 20 behind the start gives distance 0, and z = -400 gives the end of the line while
    // keeping its lateral of 1.
    struct Case {
        Vec3 p;
        float distance, lateral;
    } cases[] = {
        {{3, 0, -50}, 50, 3}, {{-4, 0, -120}, 120, -4}, {{0, 0, 20}, 0, 0}, {{1, 0, -400}, 300, 1}};
    for (const Case& c : cases) {
        auto pr = north.project(c.p);
        // The last leg climbs by 5, which makes the line slightly longer than 300; the tolerance
        // covers that.
        EXPECT_NEAR(pr.distance, c.distance, 0.5f) << c.p.z;
        EXPECT_NEAR(pr.lateral, c.lateral, 0.05f) << c.p.z;
        // Asks again with a distance 10 too large as the starting guess, such as 60 for the point
        // at 50. In the last case the guess of 310 is past the end of the line.
        auto near = north.project(c.p, c.distance + 10.0f, 30.0f);
        EXPECT_NEAR(near.distance, c.distance, 0.5f);
    }
}

TEST(CenterLine, ClosedLinesWrapOpenLinesClamp) {
    CenterLine loop = circle(50.0f);
    const float L = loop.length();
    EXPECT_NEAR(loop.normalize(L + 10.0f), 10.0f, 1e-3f);
    EXPECT_NEAR(loop.normalize(-10.0f), L - 10.0f, 1e-3f);
    // Crosses the seam: 10 to the end of the lap and 5 more make 15, not a long way back.
    EXPECT_NEAR(loop.routeDistance(L - 10.0f, 5.0f), 15.0f, 1e-3f);
    EXPECT_NEAR(glm::length(loop.at(L).position - loop.at(0.0f).position), 0.0f, 1e-3f);

    CenterLine line = CenterLine::fromControlPoints(
        {{Vec3(0, 0, 0), 10}, {Vec3(0, 0, -40), 10}, {Vec3(0, 0, -80), 10}}, false);
    EXPECT_NEAR(line.at(500.0f).position.z, -80.0f, 1e-3f);
    EXPECT_NEAR(line.at(-5.0f).position.z, 0.0f, 1e-3f);
    // An open line has no seam, so going from 50 to 20 is simply 30 backwards.
    EXPECT_NEAR(line.routeDistance(50.0f, 20.0f), -30.0f, 1e-3f);
}

TEST(CenterLine, TransformTurnsHeadings) {
    CenterLine north = CenterLine::fromControlPoints(
        {{Vec3(0, 0, 0), 10}, {Vec3(0, 0, -60), 10}, {Vec3(0, 0, -120), 10}}, false);
    // The turn comes before the shift: (0, 0, -60) becomes (60, 0, 0) and then (70, 2, 0).
    CenterLine turned = north.transformed(engine::yawRotation(90.0f), Vec3(10, 2, 0));
    const auto p = turned.at(60.0f);
    EXPECT_NEAR(p.heading, 90.0f, 0.01f);
    EXPECT_NEAR(p.position.x, 70.0f, 0.01f);
    EXPECT_NEAR(p.position.y, 2.0f, 0.01f);
}

TEST(CenterLine, RejectsTooFewPoints) {
    EXPECT_THROW(CenterLine::fromControlPoints({{Vec3(0), 10}, {Vec3(0, 0, -10), 10}}, true),
                 std::invalid_argument);
    EXPECT_THROW(CenterLine::fromControlPoints({{Vec3(0), 10}}, false), std::invalid_argument);
}

}  // namespace
