// The quality levels' recipes, the stored value's reading, Auto's render-scale controller and the
// far meshes' switch with its margin.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/quality/AutoRenderScale.h"
#include "engine/render/quality/QualityLevel.h"
#include "engine/render/quality/RenderQuality.h"

using namespace engine;

namespace {

TEST(QualityLevel, EachLevelTakesAwayMoreThanTheOneAbove) {
    const QualityPreset low = qualityPreset(QualityLevel::Low);
    const QualityPreset medium = qualityPreset(QualityLevel::Medium);
    const QualityPreset high = qualityPreset(QualityLevel::High);
    EXPECT_FLOAT_EQ(low.renderScale, 0.5f);
    EXPECT_FLOAT_EQ(medium.renderScale, 0.75f);
    EXPECT_FLOAT_EQ(high.renderScale, 1.0f);
    // High has every effect; edge smoothing stays on down to Medium.
    EXPECT_TRUE(high.edgeSmoothing && high.softSmoke && high.headlightPools);
    EXPECT_EQ(high.shadows, ShadowQuality::Full);
    EXPECT_FLOAT_EQ(high.farDetail, 1.0f);
    EXPECT_TRUE(medium.edgeSmoothing);
    EXPECT_FALSE(low.edgeSmoothing || low.softSmoke || low.headlightPools);
    EXPECT_LT(low.farDetail, medium.farDetail);
    EXPECT_LT(medium.farDetail, high.farDetail);
    EXPECT_GT(shadowDistance(low.shadows), 0.0f);
    EXPECT_LT(shadowDistance(low.shadows), shadowDistance(medium.shadows));
    EXPECT_EQ(shadowDistance(high.shadows), 0.0f);  // any distance
}

TEST(QualityLevel, StoredValuesAndNamesReadBack) {
    for (QualityLevel l :
         {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High, QualityLevel::Auto}) {
        EXPECT_EQ(qualityLevelFromInt(static_cast<int>(l)), l);
        EXPECT_EQ(parseQualityLevel(qualityLevelName(l)), l);
    }
    // A damaged or future value is the default, Auto.
    for (int bad : {-1, 4, 99}) EXPECT_EQ(qualityLevelFromInt(bad), QualityLevel::Auto);
    EXPECT_EQ(parseQualityLevel("LOW"), QualityLevel::Low);
    EXPECT_FALSE(parseQualityLevel("ultra").has_value());
    EXPECT_FALSE(parseQualityLevel("").has_value());
}

// Feeds whole windows of frames whose time follows a simple machine: a fixed part plus a part
// that grows with the pixels drawn.
struct Machine {
    double fixedMs, fullScalePixelMs;
    double frame(float scale) const { return fixedMs + fullScalePixelMs * scale * scale; }
};

float run(AutoRenderScale& a, const Machine& m, int windows) {
    for (int i = 0; i < windows * AutoRenderScale::kWindow; ++i) a.addFrame(m.frame(a.scale()));
    return a.scale();
}

TEST(AutoRenderScale, SettlesWhereTheFramesFitTheBudgetAndStaysThere) {
    struct Case {
        const char* name;
        Machine machine;
        double budgetMs;
        float low, high;  // where it must settle
    };
    const Case cases[] = {
        {"fast machine keeps full scale", {3.0, 6.0}, 1000.0 / 60.0, 1.0f, 1.0f},
        {"slow pixels come down", {4.0, 20.0}, 1000.0 / 60.0, 0.625f, 0.75f},
        {"hopeless machine stops at half", {14.0, 30.0}, 1000.0 / 60.0, 0.5f, 0.5f},
        {"30 fps budget keeps full scale", {4.0, 20.0}, 1000.0 / 30.0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoRenderScale a;
        a.setBudgetMs(c.budgetMs);
        run(a, c.machine, 30);
        EXPECT_GE(a.scale(), c.low);
        EXPECT_LE(a.scale(), c.high);
        // No hunting: once settled it holds for many more windows.
        const float settled = a.scale();
        for (int w = 0; w < 40; ++w) {
            run(a, c.machine, 1);
            ASSERT_FLOAT_EQ(a.scale(), settled) << "window " << w;
        }
        // And what it holds fits the budget, unless it could go no lower.
        if (settled > AutoRenderScale::kMinScale) {
            EXPECT_LE(c.machine.frame(settled), c.budgetMs * 0.9 + 1e-9);
        }
    }
}

TEST(AutoRenderScale, FallsFastAndRisesSlowly) {
    AutoRenderScale a;
    const int n = AutoRenderScale::kWindow;
    // A window far over the budget: two steps at once.
    for (int i = 0; i < n; ++i) a.addFrame(30.0);
    EXPECT_FLOAT_EQ(a.scale(), 0.75f);
    // Just over 90 % of the budget: one step.
    for (int i = 0; i < n; ++i) a.addFrame(16.0);
    EXPECT_FLOAT_EQ(a.scale(), 0.625f);
    // Plenty of room: two windows are not enough, the third raises it one step.
    for (int i = 0; i < 2 * n; ++i) a.addFrame(5.0);
    EXPECT_FLOAT_EQ(a.scale(), 0.625f);
    for (int i = 0; i < n; ++i) a.addFrame(5.0);
    EXPECT_FLOAT_EQ(a.scale(), 0.75f);
}

TEST(AutoRenderScale, OneHitchOrASceneLoadDoesNotMoveIt) {
    AutoRenderScale a;
    for (int i = 0; i < AutoRenderScale::kWindow; ++i) a.addFrame(i == 7 ? 40.0 : 8.0);
    EXPECT_FLOAT_EQ(a.scale(), 1.0f);
    for (int i = 0; i < 3 * AutoRenderScale::kWindow; ++i) a.addFrame(i % 9 ? 8.0 : 900.0);
    EXPECT_FLOAT_EQ(a.scale(), 1.0f);
    a.addFrame(-1.0);  // a clock step backwards
    EXPECT_FLOAT_EQ(a.scale(), 1.0f);
}

TEST(RenderQuality, OnlyAutoListensToTheFrameTime) {
    RenderQuality q;
    for (QualityLevel fixed : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        q.setLevel(fixed);
        const float scale = q.renderScale();
        for (int i = 0; i < 10 * AutoRenderScale::kWindow; ++i) q.frameTime(50.0);
        EXPECT_FLOAT_EQ(q.renderScale(), scale) << qualityLevelName(fixed);
    }
    q.setLevel(QualityLevel::Auto);
    EXPECT_FLOAT_EQ(q.renderScale(), 1.0f);  // a fresh start
    for (int i = 0; i < 10 * AutoRenderScale::kWindow; ++i) q.frameTime(50.0);
    EXPECT_FLOAT_EQ(q.renderScale(), AutoRenderScale::kMinScale);
    // Auto keeps High's effects: only the scale moves.
    const QualityPreset p = q.preset();
    EXPECT_TRUE(p.edgeSmoothing && p.softSmoke && p.headlightPools);
}

TEST(MeshLod, SwitchesAreKeptUntilTheMarginIsPassed) {
    MeshRenderer r(std::make_shared<Mesh>("fine"), nullptr);
    r.lods.push_back({std::make_shared<Mesh>("half"), 100.0f});
    r.lods.push_back({std::make_shared<Mesh>("quarter"), 200.0f});
    const float margin = 6.0f;
    struct Step {
        float distance;
        const char* shown;
    };
    // Out past the first switch, back and forth around it, then a jump far out and back in.
    const Step steps[] = {{50, "fine"},     {103, "fine"}, {107, "half"}, {97, "half"},
                          {103, "half"},    {93, "fine"},  {99, "fine"},  {300, "quarter"},
                          {197, "quarter"}, {193, "half"}, {10, "fine"}};
    for (const Step& s : steps) {
        EXPECT_EQ(r.meshAt(s.distance, margin)->name, s.shown) << "at " << s.distance;
        // The plain look-up has no memory.
        EXPECT_EQ(r.meshAt(s.distance)->name, s.distance >= 200   ? "quarter"
                                              : s.distance >= 100 ? "half"
                                                                  : "fine");
    }
}

}  // namespace
