// CPU side of Texture2D: addressing from the bottom-left, 8-bit round trips, PNG files.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/gl/Texture2D.h"

using engine::Color;
using engine::Texture2D;

namespace {

// A file name in the temp folder that no other test run uses.
std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("drift_texture_test_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A distinct colour per pixel, so any mix-up of rows or columns shows.
Color codeFor(int x, int y) { return {x / 255.0f, y / 255.0f, (x * 7 + y * 3) / 255.0f, 1.0f}; }

void expectColor(const Color& got, const Color& want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

std::unique_ptr<Texture2D> coded(int w, int h) {
    auto t = std::make_unique<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->setPixel(x, y, codeFor(x, y));
    return t;
}

}  // namespace

TEST(Texture2D, NewTextureIsOpaqueWhite) {
    Texture2D t(3, 2);
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.height(), 2);
    expectColor(t.getPixel(2, 1), {1, 1, 1, 1});
}

TEST(Texture2D, PixelZeroZeroIsFirstInMemoryAndRowsRunUpward) {
    Texture2D t(4, 3);
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(3, 2, {0, 0, 1, 1});
    t.setPixel(1, 2, {0, 1, 0, 1});
    const auto& px = t.pixels();
    ASSERT_EQ(px.size(), 4u * 3u * 4u);
    // Column 0 of the bottom row comes first; the top row (y = 2) comes last.
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    const size_t topRight = (2 * 4 + 3) * 4;
    EXPECT_EQ(px[topRight + 0], 0);
    EXPECT_EQ(px[topRight + 2], 255);
    const size_t topSecond = (2 * 4 + 1) * 4;
    EXPECT_EQ(px[topSecond + 1], 255);
    EXPECT_EQ(px[topSecond + 0], 0);
}

TEST(Texture2D, EveryPixelReadsBackWhereItWasWritten) {
    auto texture = coded(5, 4);
    Texture2D& t = *texture;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) expectColor(t.getPixel(x, y), codeFor(x, y));
}

TEST(Texture2D, CoordinatesOutsideReadTheNearestEdge) {
    auto texture = coded(4, 3);
    Texture2D& t = *texture;
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {4, 0, 3, 0},   // a column equal to the width reads the last column
        {0, 3, 0, 2},   // a row equal to the height reads the last row
        {4, 3, 3, 2},   // both
        {-1, 1, 0, 1},  // left of the texture
        {2, -5, 2, 0},  // below it
        {100, 100, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        expectColor(t.getPixel(c.x, c.y), codeFor(c.wantX, c.wantY));
    }
}

TEST(Texture2D, WritesOutsideAreIgnored) {
    auto texture = coded(2, 2);
    Texture2D& t = *texture;
    const auto before = t.pixels();
    t.setPixel(2, 0, {0, 0, 0, 1});
    t.setPixel(0, -1, {0, 0, 0, 1});
    EXPECT_EQ(t.pixels(), before);
}

// A 1×1 swatch holds exactly the palette's 8-bit colours.
TEST(Texture2D, OneByOneSwatchRoundTripsEightBitColours) {
    const Color palette[] = {
        {1, 0, 0, 1},
        {0, 1, 0, 1},
        {1, 1, 1, 1},
        {0, 0, 0, 1},
        {1, 235 / 255.0f, 4 / 255.0f, 1},
        {1, 106 / 255.0f, 0, 1},
        {0, 1, 1, 1},
        {1, 0, 1, 1},
        {0.2f, 0.4f, 0.6f, 0.8f},
    };
    Texture2D swatch(1, 1);
    for (const Color& c : palette) {
        swatch.setPixel(0, 0, c);
        swatch.apply();
        expectColor(swatch.getPixel(0, 0), c);
    }
}

TEST(Texture2D, WritesRoundToTheNearestEightBitStepAndClamp) {
    Texture2D t(1, 1);
    t.setPixel(0, 0, {0.5f, 1.7f, -0.3f, 0.25f});
    EXPECT_EQ(t.pixels()[0], 128);  // 127.5 rounds up
    EXPECT_EQ(t.pixels()[1], 255);
    EXPECT_EQ(t.pixels()[2], 0);
    EXPECT_EQ(t.pixels()[3], 64);  // 63.75
}

TEST(Texture2D, ApplyWithoutGraphicsContextKeepsPixelsAndHasNoHandle) {
    Texture2D t(2, 2);
    t.setPixel(1, 1, {0, 0, 1, 1});
    const auto v = t.version();
    t.apply();
    EXPECT_EQ(t.version(), v + 1);
    EXPECT_EQ(t.nativeHandle(), 0u);
    expectColor(t.getPixel(1, 1), {0, 0, 1, 1});
}

TEST(Texture2D, PngFileStoresTheTopRowFirstAndLoadsBackBottomLeft) {
    const auto path = tempFile("coded.png");
    auto texture = coded(6, 5);
    Texture2D& t = *texture;
    std::string error;
    ASSERT_TRUE(t.savePng(path, &error)) << error;

    // Decode independently of the engine: a PNG's first row is the image's top.
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load_thread(0);
    unsigned char* raw = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(w, 6);
    ASSERT_EQ(h, 5);
    EXPECT_EQ(raw[0], 0);  // file row 0, column 0 = texture (0, 4): red = x = 0
    EXPECT_EQ(raw[1], 4);  // green = y = 4
    const size_t lastRow = static_cast<size_t>(4) * 6 * 4 + 5 * 4;  // file (5, 4) = texture (5, 0)
    EXPECT_EQ(raw[lastRow + 0], 5);
    EXPECT_EQ(raw[lastRow + 1], 0);
    stbi_image_free(raw);

    auto loaded = Texture2D::loadPng(path, &error);
    ASSERT_TRUE(loaded) << error;
    ASSERT_EQ(loaded->width(), 6);
    ASSERT_EQ(loaded->height(), 5);
    EXPECT_EQ(loaded->pixels(), t.pixels());
    std::filesystem::remove(path);
}

TEST(Texture2D, UnreadableFilesGiveAReasonAndNoTexture) {
    const auto garbage = tempFile("not-an-image.png");
    std::ofstream(garbage) << "this is text, not a PNG";
    struct Case {
        std::string path;
        std::string mentions;
    } cases[] = {
        {tempFile("missing.png"), "not found"},
        {garbage, "cannot read image"},
        {std::filesystem::temp_directory_path().string(), "not found"},  // a folder is not an image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(Texture2D::loadPng(c.path, &error), nullptr);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    std::filesystem::remove(garbage);
}

TEST(Texture2D, SavingIntoAMissingFolderFailsWithAReason) {
    Texture2D t(2, 2);
    std::string error;
    const auto path = tempFile("no-such-folder") + "/x.png";
    EXPECT_FALSE(t.savePng(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}
