// The simulation's own transcendental functions against the C library's double-precision ones
// (the reference, not the float ones whose differences between CPUs are why these exist): each
// over the range the game feeds it, the quadrant switches, the special values and the identities
// the car step relies on (odd sine, sin² + cos² = 1, atan2's quadrants).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/PortableMath.h"

namespace {

namespace pm = engine::portable;

// Sweeps each one-argument function over a range from a table and compares it with its double
// counterpart, allowing an absolute or a relative error. The separate tests cover what a sweep
// can't show: atan2's two arguments, exact symmetries, overflow and underflow, and NaN. The last
// test moves up a level, to the heading helpers, and checks them against glm and against each
// other.
struct UnaryCase {
    std::string name;
    std::function<float(float)> ours;
    std::function<double(double)> reference;
    float from, to;
    double tolerance;  // absolute, or relative to the reference when `relative`
    bool relative = false;
};

void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name; }

class PortableUnary : public testing::TestWithParam<UnaryCase> {};

TEST_P(PortableUnary, AgreesWithTheDoubleLibraryAcrossItsRange) {
    const UnaryCase& c = GetParam();
    constexpr int kSteps = 200000;
    for (int i = 0; i <= kSteps; ++i) {
        // Both ends are included, which makes 200001 samples; for sin from -60 to 60 they lie
        // 0.0006 apart.
        const float x = c.from + (c.to - c.from) * float(i) / float(kSteps);
        const double want = c.reference(x);
        const double err = std::fabs(double(c.ours(x)) - want);
        const double limit = c.relative ? c.tolerance * std::fabs(want) : c.tolerance;
        // The tiny extra term keeps a relative limit from shrinking to nothing where the reference
        // is zero. ASSERT ends the sweep at the first bad sample instead of printing thousands.
        ASSERT_LE(err, limit + 1e-30) << c.name << "(" << x << ")";
    }
}

// Tolerances: about one float step of the result (6e-8 relative, or absolute near 1).
INSTANTIATE_TEST_SUITE_P(
    Ranges, PortableUnary,
    testing::Values(
        UnaryCase{"sin", pm::sin, [](double x) { return std::sin(x); }, -60.0f, 60.0f, 1.2e-7},
        UnaryCase{"cos", pm::cos, [](double x) { return std::cos(x); }, -60.0f, 60.0f, 1.2e-7},
        UnaryCase{"sinSmall", pm::sin, [](double x) { return std::sin(x); }, -1e-3f, 1e-3f, 1.2e-7,
                  true},
        UnaryCase{"tan", pm::tan, [](double x) { return std::tan(x); }, -1.4f, 1.4f, 1.2e-7, true},
        UnaryCase{"atan", pm::atan, [](double x) { return std::atan(x); }, -50.0f, 50.0f, 2.5e-7},
        UnaryCase{"exp", pm::exp, [](double x) { return std::exp(x); }, -80.0f, 80.0f, 1.2e-7,
                  true},
        UnaryCase{"tanh", pm::tanh, [](double x) { return std::tanh(x); }, -12.0f, 12.0f, 2.5e-7},
        UnaryCase{"acos", pm::acos, [](double x) { return std::acos(x); }, -1.0f, 1.0f, 5e-7},
        UnaryCase{"asin", pm::asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f, 5e-7}),
    [](const auto& info) { return info.param.name; });

TEST(PortableMath, Atan2CoversEveryQuadrantAndTheAxes) {
    for (int i = 0; i < 3600; ++i) {
        const double a = -M_PI + (2.0 * M_PI) * i / 3600.0;
        // The angle must not depend on the point's distance from the origin, so each direction is
        // tried at three very different radii.
        for (float r : {1e-3f, 1.0f, 250.0f}) {
            const float y = float(r * std::sin(a)), x = float(r * std::cos(a));
            // The reference gets the same rounded y and x, not the angle a, so rounding the
            // coordinates doesn't count as an error of atan2.
            ASSERT_NEAR(pm::atan2(y, x), std::atan2(double(y), double(x)), 3e-7) << x << "," << y;
        }
    }
    EXPECT_EQ(pm::atan2(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pm::atan2(0.0f, -1.0f), pm::kPi);
    // The sign of zero picks the side of the cut: -0 gives -pi where +0 gives pi.
    EXPECT_FLOAT_EQ(pm::atan2(-0.0f, -1.0f), -pm::kPi);
    EXPECT_FLOAT_EQ(pm::atan2(1.0f, 0.0f), pm::kHalfPi);
    EXPECT_FLOAT_EQ(pm::atan2(-1.0f, 0.0f), -pm::kHalfPi);
}

TEST(PortableMath, IdentitiesTheCarStepRelyOn) {
    for (int i = -5000; i <= 5000; ++i) {
        const float x = 0.00731f * float(i);
        // Exact equality on purpose: a tolerance would let x and -x differ slightly.
        ASSERT_EQ(pm::sin(-x), -pm::sin(x)) << x;
        ASSERT_EQ(pm::cos(-x), pm::cos(x)) << x;
        const float s = pm::sin(x), c = pm::cos(x);
        ASSERT_NEAR(s * s + c * c, 1.0f, 3e-7f) << x;
    }
    EXPECT_EQ(pm::sin(0.0f), 0.0f);
    EXPECT_EQ(pm::cos(0.0f), 1.0f);
    EXPECT_EQ(pm::hypot(3.0f, 4.0f), 5.0f);
    // tanh(20) is closer to 1 than a float can tell. Likewise e^-200 is below the smallest float
    // and gives 0, and e^100, about 2.7e43, is above the largest and gives infinity.
    EXPECT_EQ(pm::tanh(20.0f), 1.0f);
    EXPECT_EQ(pm::exp(0.0f), 1.0f);
    EXPECT_EQ(pm::exp(-200.0f), 0.0f);
    EXPECT_TRUE(std::isinf(pm::exp(100.0f)));
}

TEST(PortableMath, NonFiniteInputsGiveNanNotAWrongAngle) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float x : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(pm::sin(x))) << x;
        EXPECT_TRUE(std::isnan(pm::cos(x))) << x;
        EXPECT_TRUE(std::isnan(pm::tan(x))) << x;
    }
    EXPECT_TRUE(std::isnan(pm::exp(nan)));
    EXPECT_TRUE(std::isnan(pm::atan2(nan, 1.0f)));
}

TEST(PortableMath, AngleAxisMatchesGlmForHeadings) {
    // 7.5 and its multiples are exact in a float, so the sum doesn't drift and 720 itself is
    // tested.
    for (float deg = -720.0f; deg <= 720.0f; deg += 7.5f) {
        const engine::Quat ours = engine::yawRotation(deg);
        // The minus sign is the convention under test: a growing heading turns against glm's
        // positive direction about the up axis.
        const engine::Quat ref = glm::angleAxis(glm::radians(-deg), engine::kUp);
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        const float dot = std::fabs(glm::dot(ours, ref));
        ASSERT_NEAR(dot, 1.0f, 1e-6f) << deg;
        // A direction doesn't record full turns, so the difference is wrapped: for 720 the heading
        // reads about 0, and -720 wraps to 0.
        ASSERT_NEAR(engine::wrapDegrees(engine::headingOf(ours * engine::kForward) - deg), 0.0f,
                    2e-3f)
            << deg;
    }
}

}  // namespace
