// Pointer-to-rectangle mapping: the layout of anchors, pivots and sizes, and the screen point to
// local point conversion that the texture colour picker relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Position and size are in canvas units, which equal pixels at the 1280×720 used by these cases.
// The local point is measured from the pivot, not from a corner, and is checked even where inside
// is false.
struct MappingCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Vec2 screenPoint;  // bottom-left origin
    bool inside;
    Vec2 local;
};

class RectMapping : public ::testing::TestWithParam<MappingCase> {};

// Fields are set one by one on an empty group, because anchors and pivot differ in some cases. No
// frame is run before the query, so the mapping has to use the values just assigned.
TEST_P(RectMapping, MapsScreenPointsIntoTheRectangle) {
    const MappingCase& c = GetParam();
    uitest::UiTestWorld w;
    engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
    RectTransform& rt = engine::UiFactory::group(canvas.gameObject(), "Widget");
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;

    // The starting value matches no expected result, so a conversion that returned false without
    // writing the point would fail the checks below.
    Vec2 local(-999.0f);
    EXPECT_EQ(rt.screenPointToLocalPoint(c.screenPoint, local), c.inside) << c.what;
    EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.what;
    EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.what;
}

// As anchors these are fractions of the parent, and as pivots fractions of the rectangle itself:
// the middle, the bottom-left corner and the top-right corner.
const Vec2 kCentre(0.5f), kZero(0.0f), kOne(1.0f);

// The centred rectangle spans x 540 to 740, y 310 to 410; its low edges are inside and its right
// edge is not. The top-right case puts the pivot at (1280 − 20, 720 − 10) = (1260, 710), so (1250,
// 700) maps to (−10, −10). With stretched anchors the size is added to the anchored area: 1280×360
// with −20 on both axes gives 1260×340 around (640, 180). Its left edge is x 10, so x 5 is outside
// and maps to −635.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectMapping,
    ::testing::Values(
        // A 200×100 rectangle in the middle of the 1280×720 screen, pivot at its centre.
        MappingCase{"centre pivot, centre point",
                    kCentre,
                    kCentre,
                    kCentre,
                    kZero,
                    {200, 100},
                    {640, 360},
                    true,
                    {0, 0}},
        MappingCase{"centre pivot, near the top-right",
                    kCentre,
                    kCentre,
                    kCentre,
                    kZero,
                    {200, 100},
                    {739, 409},
                    true,
                    {99, 49}},
        MappingCase{"low edges belong to the rectangle",
                    kCentre,
                    kCentre,
                    kCentre,
                    kZero,
                    {200, 100},
                    {540, 310},
                    true,
                    {-100, -50}},
        MappingCase{"the right edge does not",
                    kCentre,
                    kCentre,
                    kCentre,
                    kZero,
                    {200, 100},
                    {740, 360},
                    false,
                    {100, 0}},
        MappingCase{"outside below: local still mapped",
                    kCentre,
                    kCentre,
                    kCentre,
                    kZero,
                    {200, 100},
                    {640, 200},
                    false,
                    {0, -160}},
        // Pivot at the bottom-left corner: local coordinates run from (0, 0) to the size.
        MappingCase{
            "corner pivot", kCentre, kCentre, kZero, kZero, {200, 100}, {700, 400}, true, {60, 40}},
        MappingCase{"corner pivot, left of it",
                    kCentre,
                    kCentre,
                    kZero,
                    kZero,
                    {200, 100},
                    {639, 400},
                    false,
                    {-1, 40}},
        // Anchored at the top-right corner of the screen with an offset.
        MappingCase{"top-right anchor",
                    kOne,
                    kOne,
                    kOne,
                    {-20, -10},
                    {100, 50},
                    {1250, 700},
                    true,
                    {-10, -10}},
        MappingCase{"top-right anchor, above it",
                    kOne,
                    kOne,
                    kOne,
                    {-20, -10},
                    {100, 50},
                    {1250, 711},
                    false,
                    {-10, 1}},
        // Stretched over the bottom half with a 10-unit margin on every side.
        MappingCase{"stretched anchors",
                    {0, 0},
                    {1, 0.5f},
                    kCentre,
                    kZero,
                    {-20, -20},
                    {640, 180},
                    true,
                    {0, 0}},
        MappingCase{"stretched, in the margin",
                    {0, 0},
                    {1, 0.5f},
                    kCentre,
                    kZero,
                    {-20, -20},
                    {5, 180},
                    false,
                    {-635, 0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Checks that offsets are applied in canvas units first and scaled to pixels afterwards, through
// two levels of nesting.
TEST(RectTransformLayout, NestsInTheParentAndScalesWithTheScreen) {
    // 1920×1080 is 1.5 times the reference screen: every canvas unit is 1.5 pixels.
    uitest::UiTestWorld w(1920, 1080);
    engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
    RectTransform& panel = engine::UiFactory::group(canvas.gameObject(), "Panel");
    // In canvas units the panel's corner is at (100, 50) and its size is 400×300; times 1.5 that
    // is (150, 75) and 600×450.
    panel.place(Vec2(0.0f), Vec2(100.0f, 50.0f), Vec2(400.0f, 300.0f));
    RectTransform& child = engine::UiFactory::group(panel.gameObject(), "Child");
    // The first argument sets anchor and pivot together. The child's top-right corner is 10 units
    // in from the panel's, at (490, 340), which puts its bottom-left at (410, 300), or (615, 450)
    // in pixels.
    child.place(Vec2(1.0f), Vec2(-10.0f, -10.0f), Vec2(80.0f, 40.0f));

    EXPECT_EQ(panel.screenRect(), Rect(150.0f, 75.0f, 600.0f, 450.0f));
    EXPECT_EQ(child.screenRect(), Rect(615.0f, 450.0f, 120.0f, 60.0f));
    // rect() stays in canvas units whatever the screen.
    EXPECT_EQ(child.rect(), Rect(-80.0f, -40.0f, 80.0f, 40.0f));
    Vec2 local;
    EXPECT_TRUE(child.screenPointToLocalPoint(Vec2(700.0f, 480.0f), local));
    // The child's pivot lies at (490, 340) × 1.5 = (735, 510) pixels. Dividing the pixel offset by
    // the scale returns it to canvas units, here about −23.3 and −20.
    EXPECT_NEAR(local.x, (700.0f - 735.0f) / 1.5f, 1e-3f);
    EXPECT_NEAR(local.y, (480.0f - 510.0f) / 1.5f, 1e-3f);
}

// The scale is computed from the given size alone, so a canvas outside any scene will do. At
// 1024×768 the width ratio is 1024 / 1280 = 0.8 and the height ratio 768 / 720, about 1.07. The
// default mode gives the smaller one here.
TEST(RectTransformLayout, CanvasScaleRules) {
    engine::Canvas c;
    EXPECT_FLOAT_EQ(c.scaleFor(1280, 720), 1.0f);
    EXPECT_FLOAT_EQ(c.scaleFor(2560, 1440), 2.0f);
    // A narrow screen: the whole reference width must still fit.
    EXPECT_FLOAT_EQ(c.scaleFor(1024, 768), 0.8f);
    c.scaleMode = engine::CanvasScaleMode::MatchWidthOrHeight;
    // A match of 1 follows the height ratio and 0 the width ratio, so the first lets the reference
    // width overflow this narrow screen.
    c.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(c.scaleFor(1024, 768), 768.0f / 720.0f, 1e-5f);
    c.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(c.scaleFor(1024, 768), 0.8f, 1e-5f);
}

// On a dense screen an edge-anchored canvas's unit grows towards one dp, but never so far that
// the canvas keeps less than three quarters of the reference size; at 160 dpi and below, and for
// a canvas that keeps the whole reference, pixels alone decide.
TEST(RectTransformLayout, CanvasScaleFollowsTheDisplayDensityAsFarAsTheScreenAllows) {
    struct Case {
        float w, h, dpi, scale;
    };
    engine::Canvas c;
    EXPECT_FLOAT_EQ(c.scaleFor(2400, 1080, 420), 1.5f);  // the whole reference: pixels decide
    c.minReferenceShare = engine::Canvas::kEdgeLayoutShare;
    for (const Case& k :
         {Case{1280, 720, 160, 1.0f}, Case{1280, 720, 96, 1.0f}, Case{2560, 1440, 160, 2.0f},
          Case{1920, 1080, 240, 1.5f}, Case{1280, 720, 200, 1.25f}, Case{2400, 1080, 420, 2.0f},
          Case{1600, 720, 320, 720.0f / 540.0f}, Case{1080, 2400, 420, 1.125f},
          Case{1024, 768, 160, 0.8f}, Case{1024, 768, 200, 0.8f / 0.75f}}) {
        const float scale = c.scaleFor(k.w, k.h, k.dpi);
        EXPECT_NEAR(scale, k.scale, 1e-4f) << k.w << "x" << k.h << " @ " << k.dpi;
        // The canvas never shrinks below three quarters of the reference on either axis.
        EXPECT_GE(std::min(k.w / scale / 1280.0f, k.h / scale / 720.0f), 0.75f - 1e-4f);
    }
    c.scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    c.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(c.scaleFor(2400, 1080, 420), 1.5f);  // asked for: kept
}

// Positive angles turn counter-clockwise. After 90 degrees the local x axis points up the screen,
// so the offset (0, 90) becomes local (90, 0), within the half-length of 100. The offset (90, 0)
// becomes (0, −90), far beyond the half-height of 10.
TEST(RectTransformLayout, TurnedRectangleMapsAboutItsPivot) {
    uitest::UiTestWorld w;
    engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
    engine::Image& needle = engine::UiFactory::image(canvas.gameObject(), "Needle", Vec2(0.5f),
                                                     Vec2(0.0f), Vec2(200.0f, 20.0f));
    needle.setRotationZ(90.0f);  // the long side now points up
    EXPECT_NEAR(needle.rotationZ(), 90.0f, 1e-3f);
    auto& rt = *needle.gameObject().getComponent<RectTransform>();
    Vec2 local;
    EXPECT_TRUE(rt.screenPointToLocalPoint(Vec2(640.0f, 450.0f), local));  // 90 px above the pivot
    EXPECT_NEAR(local.x, 90.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_FALSE(
        rt.screenPointToLocalPoint(Vec2(730.0f, 360.0f), local));  // where it pointed before

    // Game code setting the object's world rotation about z turns it the same way.
    needle.transform().setRotation(glm::angleAxis(glm::radians(-32.75f), engine::Vec3(0, 0, 1)));
    // The assigned rotation replaces the earlier 90 degrees instead of adding to it, and the
    // negative angle comes back with its sign, not as 327.25.
    EXPECT_NEAR(needle.rotationZ(), -32.75f, 1e-3f);
}

}  // namespace
