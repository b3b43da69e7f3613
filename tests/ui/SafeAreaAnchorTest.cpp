// Widgets anchored to the screen's edges move in by the safe-area insets, those anchored in the
// middle of an axis stay put along it, and a widget placed again by other code keeps the insets.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::RectTransform;
using engine::SafeAreaAnchor;
using engine::ScreenInsets;
using engine::Vec2;

struct AnchorCase {
    const char* name;
    Vec2 anchor;
    Vec2 offset;  // canvas units, for insets left 40, right 100, bottom 30, top 60 at scale 2
};

class SafeAreaOffset : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(SafeAreaOffset, GrowsByTheInsetOnTheSidesItIsAnchoredTo) {
    const ScreenInsets insets{40.0f, 100.0f, 30.0f, 60.0f};
    const Vec2 off = SafeAreaAnchor::offsetFor(GetParam().anchor, insets, 2.0f);
    EXPECT_FLOAT_EQ(off.x, GetParam().offset.x);
    EXPECT_FLOAT_EQ(off.y, GetParam().offset.y);
}

INSTANTIATE_TEST_SUITE_P(Anchors, SafeAreaOffset,
                         ::testing::Values(AnchorCase{"TopRight", {1, 1}, {-50, -30}},
                                           AnchorCase{"BottomLeft", {0, 0}, {20, 15}},
                                           AnchorCase{"Top", {0.5f, 1}, {0, -30}},
                                           AnchorCase{"Right", {1, 0.5f}, {-50, 0}},
                                           AnchorCase{"Centre", {0.5f, 0.5f}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SafeAreaWidget : public ::testing::Test {
  protected:
    ~SafeAreaWidget() override { engine::Screen::setSafeInsets({}); }
    uitest::UiTestWorld w{1280, 720};
};

TEST_F(SafeAreaWidget, KeepsTheInsetsWhenTheyChangeAndWhenOtherCodePlacesIt) {
    engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
    RectTransform& pause = engine::UiFactory::group(canvas.gameObject(), "Pause");
    pause.place(Vec2(1.0f), Vec2(-24.0f, -24.0f), Vec2(86.0f, 86.0f));
    pause.gameObject().addComponent<SafeAreaAnchor>();
    w.frame();
    EXPECT_EQ(pause.anchoredPosition, Vec2(-24.0f, -24.0f));  // a desktop window: no insets

    engine::Screen::setSafeInsets({0.0f, 90.0f, 0.0f, 40.0f});
    w.frame();
    w.frame();  // applied once, not again every frame
    EXPECT_EQ(pause.anchoredPosition, Vec2(-114.0f, -64.0f));
    EXPECT_LE(pause.screenRect().xMax(), 1280.0f - 90.0f + 1e-3f);

    pause.anchoredPosition = Vec2(-200.0f, -24.0f);  // placed again, say for portrait
    w.frame();
    EXPECT_EQ(pause.anchoredPosition, Vec2(-290.0f, -64.0f));

    engine::Screen::setSafeInsets({});
    w.frame();
    EXPECT_EQ(pause.anchoredPosition, Vec2(-200.0f, -24.0f));
}

}  // namespace
