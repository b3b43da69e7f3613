// The inline arctangent of the tyre model against the library's, across the ranges the tyre
// curves and the slip angles reach, including the switch at |x| = 1 and the infinities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vehicle/dynamics/FastAtan.h"

namespace {

constexpr float kTolerance = 2.5e-7f;  // rad: about two float steps at π/2

struct AtanCase {
    std::string name;
    float from, to;
    int steps;
};

class FastAtanRange : public testing::TestWithParam<AtanCase> {};

TEST_P(FastAtanRange, AgreesWithTheLibrary) {
    const AtanCase& c = GetParam();
    float worst = 0.0f;
    for (int i = 0; i <= c.steps; ++i) {
        const float x = c.from + (c.to - c.from) * float(i) / float(c.steps);
        const float err = std::fabs(vehicle::fastAtan(x) - std::atan(x));
        worst = std::max(worst, err);
        ASSERT_LE(err, kTolerance) << "x = " << x;
        ASSERT_EQ(vehicle::fastAtan(-x), -vehicle::fastAtan(x)) << "odd at x = " << x;
    }
    RecordProperty("worst_error", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Vehicle, FastAtanRange,
                         testing::Values(AtanCase{"Tiny", -1e-3f, 1e-3f, 2001},
                                         AtanCase{"UpToOne", 0.0f, 1.0f, 100000},
                                         AtanCase{"AroundTheSwitch", 0.999f, 1.001f, 4001},
                                         AtanCase{"SlipAngles", -20.0f, 20.0f, 100000},
                                         AtanCase{"TyreCurveArguments", 1.0f, 400.0f, 100000},
                                         AtanCase{"Huge", 1e4f, 1e30f, 1000}),
                         [](const auto& info) { return info.param.name; });

TEST(FastAtan, LimitsAndZero) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_NEAR(vehicle::fastAtan(inf), 1.57079632679f, kTolerance);
    EXPECT_NEAR(vehicle::fastAtan(-inf), -1.57079632679f, kTolerance);
    EXPECT_EQ(vehicle::fastAtan(0.0f), 0.0f);
}

}  // namespace
