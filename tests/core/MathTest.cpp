// The shared angle arithmetic every heading comparison goes through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

namespace {

// Runs a table of angles through engine::wrapDegrees, one named test per row; together the rows
// fix the result's range as above -180 up to and including 180.
struct WrapCase {
    std::string name;
    float degrees;
    float wrapped;
};

class WrapDegrees : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapDegrees, BringsAnyAngleIntoAHalfTurnEitherWay) {
    // The tolerance can't hide a wrong sign at the half turn, where 180 and -180 are 360 apart.
    EXPECT_NEAR(engine::wrapDegrees(GetParam().degrees), GetParam().wrapped, 1e-3f);
}

// 190 loses a full turn and gives -170. AcrossNorth passes 5 - 355 = -350 and expects 10.
INSTANTIATE_TEST_SUITE_P(
    Angles, WrapDegrees,
    testing::Values(WrapCase{"Zero", 0.0f, 0.0f}, WrapCase{"SmallLeft", -10.0f, -10.0f},
                    WrapCase{"JustPastAHalfTurn", 190.0f, -170.0f},
                    WrapCase{"JustPastAHalfTurnLeft", -190.0f, 170.0f},
                    WrapCase{"HalfTurnReadsPositive", 180.0f, 180.0f},
                    WrapCase{"HalfTurnLeftReadsPositive", -180.0f, 180.0f},
                    WrapCase{"FullTurn", 360.0f, 0.0f},
                    WrapCase{"SeveralTurns", 3.0f * 360.0f + 45.0f, 45.0f},
                    WrapCase{"SeveralTurnsLeft", -3.0f * 360.0f - 45.0f, -45.0f},
                    // Headings just either side of north: the short way round.
                    WrapCase{"AcrossNorth", 5.0f - 355.0f, 10.0f}),
    [](const testing::TestParamInfo<WrapCase>& i) { return i.param.name; });

}  // namespace
