// Displayed numbers round to the nearest integer, halves to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/driving/DisplayRounding.h"

namespace {

TEST(DisplayRounding, HalvesGoToTheEvenNeighbour) {
    // Neighbouring halves such as 3511.5 and 3512.5 both give 3512. 0.49999997f is the largest
    // float below one half: adding 0.5f to it in single precision already yields 1.0, so floor(x +
    // 0.5f) would give 1 instead of 0.
    const struct {
        float value;
        int32_t rounded;
    } cases[] = {{0.0f, 0},       {0.5f, 0},       {1.5f, 2},   {2.5f, 2},   {3.5f, 4},
                 {-0.5f, 0},      {-1.5f, -2},     {-2.5f, -2}, {-3.5f, -4}, {2.49f, 2},
                 {2.51f, 3},      {-2.51f, -3},    {7.0f, 7},   {-7.0f, -7}, {3511.5f, 3512},
                 {3512.5f, 3512}, {0.49999997f, 0}};
    for (const auto& c : cases) EXPECT_EQ(game::roundHalfEven(c.value), c.rounded) << c.value;
}

// Converting a float outside the int32_t range is undefined in C++, so the limits and NaN have to
// be dealt with before the conversion.
TEST(DisplayRounding, OutOfRangeValuesStayInRange) {
    EXPECT_EQ(game::roundHalfEven(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(game::roundHalfEven(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(game::roundHalfEven(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(game::roundHalfEven(NAN), 0);
}

}  // namespace
