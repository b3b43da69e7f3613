// The touch layout's rules at the window sizes players have: inside the safe area, thumb-sized,
// never over each other or the pause button; mirroring for the left hand undoes itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "touch/TouchLayout.h"
#include "touch/TouchLayoutStore.h"

using touch::LayoutRect;
using touch::SafeInsets;
using touch::ScreenSize;
using touch::TouchLayout;

namespace {

struct WindowCase {
    const char* name;
    ScreenSize screen;
    SafeInsets insets;
};

class LayoutAtWindowSize : public ::testing::TestWithParam<WindowCase> {};

void expectWithinSafeArea(const LayoutRect& r, const WindowCase& c) {
    const ScreenSize s = c.screen;
    EXPECT_GE(r.x * s.width, c.insets.left - 1e-3f);
    EXPECT_LE((r.x + r.w) * s.width, s.width - c.insets.right + 1e-3f);
    EXPECT_GE(r.y * s.height, c.insets.bottom - 1e-3f);
    EXPECT_LE((r.y + r.h) * s.height, s.height - c.insets.top + 1e-3f);
}

// A control: inside the safe area and at least a thumb wide.
void expectInsideSafeArea(const LayoutRect& r, const WindowCase& c) {
    const ScreenSize s = c.screen;
    expectWithinSafeArea(r, c);
    EXPECT_GE(r.w * s.width, TouchLayout::kMinSidePixels - 1e-3f);
    EXPECT_GE(r.h * s.height, TouchLayout::kMinSidePixels - 1e-3f);
}

TEST_P(LayoutAtWindowSize, DefaultsFitWithoutOverlap) {
    const WindowCase& c = GetParam();
    for (bool steering : {false, true}) {
        TouchLayout l = TouchLayout::defaults(steering, c.screen);
        EXPECT_EQ(l.firstOverlap(), -1) << (steering ? "wheel" : "arrows");
        for (const auto& control : l.controls)
            expectInsideSafeArea(TouchLayout::clamped(control.rect, c.screen, c.insets), c);
    }
}

TEST_P(LayoutAtWindowSize, ClampingKeepsAControlInsideAndThumbSized) {
    const WindowCase& c = GetParam();
    const LayoutRect cases[] = {
        {0.95f, 0.5f, 0.2f, 0.2f},     // hangs off the right edge
        {-0.3f, -0.2f, 0.1f, 0.1f},    // off the bottom-left corner
        {0.4f, 0.4f, 0.001f, 0.001f},  // a speck
        {0.0f, 0.0f, 3.0f, 2.0f},      // larger than the screen
        {0.5f, 0.99f, 0.1f, 0.3f},     // over the top edge
    };
    for (const LayoutRect& r : cases) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        expectInsideSafeArea(TouchLayout::clamped(r, c.screen, c.insets), c);
    }
}

// What the race shows (stored or default, mirrored or not) keeps out of the screen's insets,
// which stay on the screen's own edges when the layout is mirrored.
TEST_P(LayoutAtWindowSize, TheRaceLayoutKeepsOutOfTheInsets) {
    const WindowCase& c = GetParam();
    for (bool steering : {false, true})
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << (steering ? "wheel" : "arrows") << (mirrored ? " mirrored" : ""));
            touch::TouchLayoutSettings settings;
            settings.mirrored = mirrored;
            const TouchLayout l = settings.layoutFor(steering, c.screen, c.insets);
            EXPECT_EQ(l.firstOverlap(), -1);
            for (const auto& control : l.controls) expectInsideSafeArea(control.rect, c);
            // The pause button, as the HUD moves it in by the insets (and sizes it: it may be
            // smaller than a thumb on a small window).
            expectWithinSafeArea(l.pauseButton, c);
        }
}

// The place kept clear covers the race's own pause button (86 canvas units, 24 from the top
// right corner of the safe area, on a canvas that fits 1280 x 720 into the screen), so the editor
// shows it where the race has it and no control can reach under it.
TEST_P(LayoutAtWindowSize, TheKeptClearPlaceCoversTheRacePauseButton) {
    const WindowCase& c = GetParam();
    const ScreenSize s = c.screen;
    const float scale = std::min(s.width / 1280.0f, s.height / 720.0f);
    const float right = s.width - c.insets.right - 24.0f * scale;
    const float top = s.height - c.insets.top - 24.0f * scale;
    const float side = 86.0f * scale;
    const LayoutRect kept = TouchLayout::defaults(false, s, c.insets).pauseButton;
    EXPECT_LE(kept.x * s.width, right - side + 1e-3f);
    EXPECT_GE((kept.x + kept.w) * s.width, right - 1e-3f);
    EXPECT_LE(kept.y * s.height, top - side + 1e-3f);
    EXPECT_GE((kept.y + kept.h) * s.height, top - 1e-3f);
    // And not much more: the player keeps the room around it.
    EXPECT_LE(kept.w * s.width, 1.1f * side);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutAtWindowSize,
    ::testing::Values(WindowCase{"Small800x600", {800, 600}, {}},
                      WindowCase{"Hd1280x720", {1280, 720}, {}},
                      WindowCase{"Portrait720x1280", {720, 1280}, {0, 0, 48, 80}},
                      // Insets are left, right, bottom, top: rounded corners on a portrait phone
                      // and a square window take width the two groups of buttons share.
                      WindowCase{"PortraitSideInsets720x1280", {720, 1280}, {40, 40, 60, 90}},
                      WindowCase{"Square1000x1000", {1000, 1000}, {60, 60, 0, 0}},
                      WindowCase{"Ultrawide2560x1080", {2560, 1080}, {90, 90, 0, 0}},
                      WindowCase{"CutOutLeft2400x1080", {2400, 1080}, {140, 0, 40, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchLayout, PlacingOverAnotherControlOrThePauseButtonIsRefused) {
    const ScreenSize s{1280, 720};
    TouchLayout l = TouchLayout::defaults(false, s);
    const LayoutRect gasBefore = l.controls[2].rect;
    // GAS onto BRAKE.
    EXPECT_FALSE(l.place(2, l.controls[3].rect, s, {}));
    EXPECT_EQ(l.controls[2].rect, gasBefore);
    // GAS onto the pause button.
    EXPECT_FALSE(l.place(2, l.pauseButton, s, {}));
    EXPECT_EQ(l.controls[2].rect, gasBefore);
    // GAS to a free spot in the middle.
    EXPECT_TRUE(l.place(2, {0.45f, 0.3f, 0.1f, 0.2f}, s, {}));
    EXPECT_NEAR(l.controls[2].rect.x, 0.45f, 1e-6f);
    EXPECT_EQ(l.firstOverlap(), -1);
}

TEST(TouchLayout, MirroringTwiceIsIdentity) {
    for (bool steering : {false, true}) {
        const TouchLayout l = TouchLayout::defaults(steering, {1280, 720});
        const TouchLayout once = l.mirrored();
        EXPECT_NE(once.controls[0].rect.x, l.controls[0].rect.x);
        EXPECT_EQ(once.firstOverlap(), -1);
        if (!steering) {  // the arrows swap sides but left stays left of right
            EXPECT_LT(once.controls[0].rect.x, once.controls[1].rect.x);
            EXPECT_GT(once.controls[0].rect.x, 0.5f);
        }
        const TouchLayout twice = once.mirrored();
        ASSERT_EQ(twice.controls.size(), l.controls.size());
        for (size_t i = 0; i < l.controls.size(); ++i) {
            EXPECT_NEAR(twice.controls[i].rect.x, l.controls[i].rect.x, 1e-6f);
            EXPECT_EQ(twice.controls[i].rect.y, l.controls[i].rect.y);
            EXPECT_EQ(twice.controls[i].rect.w, l.controls[i].rect.w);
        }
    }
}

}  // namespace
