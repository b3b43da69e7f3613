/*
 * Checks the shape of the tyre's force curves instead of exact forces, so the default parameters
 * can be tuned within limits. The tests probe one slip direction at a time, then both combined,
 * then the effect of load and surface. A parameterised suite at the end sets the load sensitivity
 * itself and checks where the friction coefficient stops following the load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "vehicle/dynamics/TyreModel.h"

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Size of the side force at pure side slip on full-grip ground. The sign is dropped because the
// force points against the slip.
float lateral(const vehicle::TyreModel& t, float degrees, float load = 3000.0f) {
    return std::fabs(t.force(0.0f, degrees * kDeg, load, 1.0f).lateral);
}

TEST(TyreModel, LateralPeaksEarlyAndFallsGentlyForDrifting) {
    vehicle::TyreModel tyre;
    const float peakAngle = tyre.peakSlipAngle() / kDeg;
    EXPECT_GT(peakAngle, 5.0f);
    EXPECT_LT(peakAngle, 9.0f);
    const float peak = lateral(tyre, peakAngle);
    for (float a : {30.0f, 40.0f, 50.0f, 60.0f}) {
        SCOPED_TRACE(a);
        // Shares of the peak keep the check independent of load and of the friction level.
        const float share = lateral(tyre, a) / peak;
        EXPECT_GE(share, 0.84f);  // a drift is sustainable ...
        EXPECT_LE(share, 0.93f);  // ... yet past the peak grip does fall
    }
}

TEST(TyreModel, ForceOpposesSlipInEveryDirection) {
    vehicle::TyreModel tyre;
    EXPECT_GT(tyre.force(0.05f, 0.0f, 3000, 1).longitudinal, 0.0f);  // driving wheel pushes forward
    EXPECT_LT(tyre.force(-0.05f, 0.0f, 3000, 1).longitudinal, 0.0f);  // braking wheel holds back
    EXPECT_LT(tyre.force(0.0f, 0.1f, 3000, 1).lateral, 0.0f);         // sliding right, pushed left
    EXPECT_GT(tyre.force(0.0f, -0.1f, 3000, 1).lateral, 0.0f);
}

TEST(TyreModel, CombinedSlipStaysOnTheFrictionEllipse) {
    vehicle::TyreModel tyre;
    const float load = 3500.0f;
    // One radius serves both directions, so the limit tested here is a circle of friction
    // coefficient times load.
    const float limit = tyre.frictionCoefficient(load) * load;
    float worst = 0.0f;
    // Sweeps from a locked wheel to strong wheelspin, at side slips up to 60 degrees either way,
    // keeping the largest share of the limit used.
    for (float k = -1.0f; k <= 1.0f; k += 0.05f)
        for (float a = -60.0f; a <= 60.0f; a += 2.5f) {
            const auto f = tyre.force(k, a * kDeg, load, 1.0f);
            worst = std::max(worst, std::hypot(f.longitudinal, f.lateral) / limit);
        }
    EXPECT_LE(worst, 1.0001f);
    // The upper bound alone would also pass for a tyre that makes hardly any force, so some slip
    // must come close to the limit.
    EXPECT_GT(worst, 0.95f);
    // Spinning the tyre takes lateral grip away.
    EXPECT_LT(std::fabs(tyre.force(0.5f, 10 * kDeg, load, 1).lateral),
              0.8f * std::fabs(tyre.force(0.0f, 10 * kDeg, load, 1).lateral));
}

TEST(TyreModel, GripFallsWithLoadAndSurface) {
    vehicle::TyreModel tyre;
    EXPECT_GT(tyre.frictionCoefficient(2000.0f), tyre.frictionCoefficient(3000.0f));
    EXPECT_GT(tyre.frictionCoefficient(3000.0f), tyre.frictionCoefficient(6000.0f));
    // Doubling the load costs 15% of the coefficient, so the total force still grows, to about 1.7
    // times.
    EXPECT_NEAR(tyre.frictionCoefficient(6000.0f) / tyre.frictionCoefficient(3000.0f), 0.85f,
                0.01f);
    // The last argument scales grip directly: at 0.5 the side force is half that on full-grip
    // ground.
    EXPECT_NEAR(lateral(tyre, 7.0f) * 0.5f, std::fabs(tyre.force(0, 7 * kDeg, 3000, 0.5f).lateral),
                1.0f);
    // A wheel in the air must give exactly zero. A NaN from dividing by the load would fail this
    // comparison too.
    EXPECT_EQ(tyre.force(0.1f, 0.1f, 0.0f, 1.0f).lateral, 0.0f);
}

TEST(TyreModel, LongitudinalPeaksNearTenPercentSlip) {
    vehicle::TyreModel tyre;
    EXPECT_GT(tyre.peakSlipRatio(), 0.06f);
    EXPECT_LT(tyre.peakSlipRatio(), 0.14f);
    const float peak = tyre.force(tyre.peakSlipRatio(), 0, 3000, 1).longitudinal;
    const float locked = std::fabs(tyre.force(-1.0f, 0, 3000, 1).longitudinal);
    // The locked wheel is measured at slip ratio -1 and compared by size with the driving peak.
    EXPECT_LT(locked, 0.8f * peak);  // a locked wheel brakes worse: why anti-lock pays
    EXPECT_GT(locked, 0.5f * peak);
}

}  // namespace

namespace {

struct LoadCase {
    const char* name;
    float sensitivity;
    float loadShare;  // of the nominal load
    float muShare;    // of peakMu expected
};

// Each case gives a load as a multiple of the nominal one and the share of peakMu that should
// remain.
class TyreLoadClamp : public testing::TestWithParam<LoadCase> {};

// A kerb strike or a wheel barely touching must neither wipe out nor multiply the grip.
TEST_P(TyreLoadClamp, FrictionStaysWithinItsBounds) {
    vehicle::TyreParams params;
    params.loadSensitivity = GetParam().sensitivity;
    const vehicle::TyreModel tyre(params);
    const float load = GetParam().loadShare * params.nominalLoad;
    EXPECT_NEAR(tyre.frictionCoefficient(load), GetParam().muShare * params.peakMu, 1e-5f);
    // At zero load there is no force curve to search, so only the coefficient is checked.
    if (load > 0.0f) {
        // The force curve's peak follows the same clamp.
        float peak = 0.0f;
        // Whole-degree samples can step over the true peak, which is why the lower bound allows
        // 5%.
        for (int deg = 1; deg <= 30; ++deg) peak = std::max(peak, lateral(tyre, float(deg), load));
        EXPECT_LE(peak, GetParam().muShare * params.peakMu * load * 1.0001f);
        EXPECT_GE(peak, 0.95f * GetParam().muShare * params.peakMu * load);
    }
}

// The expected share is 1 - sensitivity * (loadShare - 1), held between 0.6 and 1.3. Double load
// at 0.15 gives 0.85, and a tenth of the load gives 1 + 0.15 * 0.9 = 1.135. Twenty times the load
// would give -1.85 and stops at 0.6; no load at 0.5 would give 1.5 and stops at 1.3.
INSTANTIATE_TEST_SUITE_P(
    Loads, TyreLoadClamp,
    testing::Values(LoadCase{"Nominal", 0.15f, 1.0f, 1.0f},
                    LoadCase{"DoubleLoadLosesItsShare", 0.15f, 2.0f, 0.85f},
                    LoadCase{"KerbStrikeKeepsSixTenths", 0.15f, 20.0f, 0.6f},
                    LoadCase{"SensitiveTyreUnderLoadKeepsSixTenths", 0.5f, 3.0f, 0.6f},
                    LoadCase{"LightLoadGainsAtMostThreeTenths", 0.5f, 0.0f, 1.3f},
                    LoadCase{"LightLoadOnAnOrdinaryTyre", 0.15f, 0.1f, 1.135f}),
    [](const testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.name); });

}  // namespace
