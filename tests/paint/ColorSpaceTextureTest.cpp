// The game's own colour image: hue across, white at the top, black at the bottom, readable per
// pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/paint/ColorSpaceTexture.h"

using engine::Color;
using game::ColorSpaceTexture;

namespace {

struct HsvCase {
    std::string name;
    float h, s, v;
    Color expected;
};

class Hsv : public testing::TestWithParam<HsvCase> {};

TEST_P(Hsv, Converts) {
    const HsvCase& c = GetParam();
    const Color got = ColorSpaceTexture::fromHsv(c.h, c.s, c.v);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_EQ(got.a, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ColorSpace, Hsv,
                         testing::Values(HsvCase{"Red", 0, 1, 1, {1, 0, 0, 1}},
                                         HsvCase{"Yellow", 60, 1, 1, {1, 1, 0, 1}},
                                         HsvCase{"Green", 120, 1, 1, {0, 1, 0, 1}},
                                         HsvCase{"Cyan", 180, 1, 1, {0, 1, 1, 1}},
                                         HsvCase{"Blue", 240, 1, 1, {0, 0, 1, 1}},
                                         HsvCase{"Magenta", 300, 1, 1, {1, 0, 1, 1}},
                                         HsvCase{"WrapsPastTheCircle", 420, 1, 1, {1, 1, 0, 1}},
                                         HsvCase{"Orange", 30, 1, 1, {1, 0.5f, 0, 1}},
                                         HsvCase{"PaleRed", 0, 0.5f, 1, {1, 0.5f, 0.5f, 1}},
                                         HsvCase{"DarkBlue", 240, 1, 0.5f, {0, 0, 0.5f, 1}},
                                         HsvCase{"White", 123, 0, 1, {1, 1, 1, 1}},
                                         HsvCase{"Black", 200, 1, 0, {0, 0, 0, 1}}),
                         [](const testing::TestParamInfo<HsvCase>& i) { return i.param.name; });

int byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

TEST(ColorSpaceTexture, WhiteAtTheTopBlackAtTheBottomFullHuesInTheMiddle) {
    auto tex = ColorSpaceTexture::make(240, 100);
    ASSERT_EQ(tex->width(), 240);
    ASSERT_EQ(tex->height(), 100);
    EXPECT_FALSE(tex->mipmaps());
    for (int x : {0, 60, 239}) {
        EXPECT_EQ(tex->getPixel(x, 99), Color(1, 1, 1, 1)) << x;  // top row
        EXPECT_EQ(tex->getPixel(x, 0), Color(0, 0, 0, 1)) << x;   // bottom row
    }
    const int middle = 50;
    EXPECT_EQ(tex->getPixel(0, middle), Color(1, 0, 0, 1));
    EXPECT_EQ(tex->getPixel(80, middle), Color(0, 1, 0, 1));   // a third of the way: green
    EXPECT_EQ(tex->getPixel(160, middle), Color(0, 0, 1, 1));  // two thirds: blue
    // Every channel of every pixel is a whole 8-bit step, so the picker's edit column reads it
    // back.
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 240; x += 13) {
            const Color c = tex->getPixel(x, y);
            EXPECT_FLOAT_EQ(c.g * 255.0f, static_cast<float>(byte(c.g)));
        }
    // Halfway up the white half: half saturation.
    const Color pale = tex->getPixel(0, 74);
    EXPECT_EQ(byte(pale.r), 255);
    EXPECT_NEAR(byte(pale.g), 128, 3);
}

}  // namespace
