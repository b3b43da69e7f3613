// The one rule turning drift points into money, and the stored totals that never wrap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/Money.h"

namespace {

// Runs game::moneyForPoints and game::addClamped over tables of cases, one generated test per row.
// Each row holds the inputs and the expected result, and its name becomes part of the test name,
// so names must be unique within a table and use only letters and digits. The two limits below
// supply the rows at the ends of int32_t.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct PayCase {
    std::string name;
    int32_t points;
    int32_t money;
};

class PointsToMoney : public testing::TestWithParam<PayCase> {};

// The division drops its remainder: 4492 is 5 * 898 + 2, so it pays 898 and the last two points
// earn nothing.
TEST_P(PointsToMoney, OneUnitPerFivePointsRemainderEarnsNothing) {
    EXPECT_EQ(game::moneyForPoints(GetParam().points), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(Points, PointsToMoney,
                         testing::Values(PayCase{"None", 0, 0}, PayCase{"BelowOneUnit", 4, 0},
                                         PayCase{"ExactlyOneUnit", 5, 1},
                                         PayCase{"WithRemainder", 4492, 898},
                                         PayCase{"Largest", kMax, kMax / 5}),
                         [](const testing::TestParamInfo<PayCase>& i) { return i.param.name; });

struct SumCase {
    std::string name;
    int32_t a, b, sum;
};

class ClampedSum : public testing::TestWithParam<SumCase> {};

TEST_P(ClampedSum, StopsAtTheEndsInsteadOfWrapping) {
    // Both argument orders are checked, so the clamp may not depend on which side holds the large
    // value.
    EXPECT_EQ(game::addClamped(GetParam().a, GetParam().b), GetParam().sum);
    EXPECT_EQ(game::addClamped(GetParam().b, GetParam().a), GetParam().sum);
}

// kMax - 1 plus 1 lands exactly on the limit, while kMax plus 1000 would overflow and stays at
// kMax. A negative total is kept, not raised to zero: -10 + 4 gives -6.
INSTANTIATE_TEST_SUITE_P(Sums, ClampedSum,
                         testing::Values(SumCase{"Ordinary", 1000, 4492, 5492},
                                         SumCase{"ReachesTheTop", kMax - 1, 1, kMax},
                                         SumCase{"PastTheTop", kMax, 1000, kMax},
                                         SumCase{"PastTheBottom", kMin, -1, kMin},
                                         SumCase{"NegativeBalance", -10, 4, -6}),
                         [](const testing::TestParamInfo<SumCase>& i) { return i.param.name; });

}  // namespace
