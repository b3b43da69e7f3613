// The window really draws: render the test scene, read the frame back and check colours at pixels
// whose expected values follow from the scene's materials and light. Needs a display (CTest runs
// these under xvfb-run); without one they skip.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/ForwardRenderer.h"
#include "engine/render/Gizmos.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/ImageFile.h"
#include "tests/render/RenderTestScene.h"

using namespace engine;
using rendertest::RenderTestScene;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kTolerance = 0.025f;  // 8-bit rounding plus interpolation

Vec3 pixel(const ImageRgba& img, int x, int y) {
    const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

std::string show(const Vec3& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

struct ScreenshotTest : ::testing::Test {
    std::unique_ptr<Window> window;
    std::unique_ptr<ForwardRenderer> renderer;
    std::unique_ptr<World> world;
    std::unique_ptr<RenderTestScene> scene;

    void SetUp() override { open(false); }

    void open(bool gles) {
        scene.reset();
        world.reset();
        renderer.reset();
        window.reset();
        WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.vsync = false;
        o.pace60 = false;
        o.resizable = false;
        o.gles = gles;
        o.msaa = 0;
        std::string why;
        window = Window::open(o, &why);
        if (!window) {
            // Under xvfb-run a missing display is a failure, not a reason to skip the check.
            if (std::getenv("DRIFT_REQUIRE_DISPLAY")) FAIL() << Window::unavailableMessage(why);
            GTEST_SKIP() << Window::unavailableMessage(why);
        }
        renderer = ForwardRenderer::create(*window, &why);
        ASSERT_TRUE(renderer) << why;
        renderer->setGroundProbe(Renderer::flatGround(0.0f));
        world = std::make_unique<World>();
        scene = std::make_unique<RenderTestScene>(*world);
        scene->sun->fog = false;  // exact colours first; fog has its own test
    }
    void TearDown() override {
        scene.reset();
        world.reset();
        renderer.reset();
        window.reset();
    }

    ImageRgba frame() {
        renderer->render();
        ImageRgba img;
        std::string why;
        EXPECT_TRUE(renderer->readFrame(img, &why)) << why;
        return img;
    }
    // Pixel of a world point (rows from the bottom, like the frame).
    Vec3 at(const ImageRgba& img, const Vec3& world) {
        Vec3 sp = scene->camera->worldToScreenPoint(world, {img.width, img.height});
        EXPECT_GT(sp.z, 0.0f);
        int x = static_cast<int>(sp.x), y = static_cast<int>(sp.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < img.width && y < img.height) << x << "," << y;
        return pixel(img, std::clamp(x, 0, img.width - 1), std::clamp(y, 0, img.height - 1));
    }
    void expectNear(const Vec3& got, const Vec3& want, const char* what) {
        EXPECT_LT(glm::length(got - want), kTolerance * 1.8f)
            << what << ": got " << show(got) << ", want " << show(want);
    }
    // The checks every configuration of the lit scene must pass.
    void checkLitScene(const ImageRgba& img) {
        const auto& s = *scene;
        const float top = RenderTestScene::kBoxLift + RenderTestScene::kBoxSize.y;
        const float front = RenderTestScene::kBoxSize.z * 0.5f;
        expectNear(at(img, {0.3f, top, 0.2f}), s.litColour(RenderTestScene::kBoxColor, kUp),
                   "box top");
        expectNear(at(img, {-0.2f, top - 0.5f, front}),
                   s.litColour(RenderTestScene::kBoxColor, {0, 0, 1}), "box front");
        const Vec3 openGround = s.litColour(RenderTestScene::kGroundColor, kUp);
        expectNear(at(img, {4.5f, 0.0f, 1.0f}), openGround, "sunlit ground");
        // Below the floating box: the blob shadow darkens the ground by its strength there.
        const float height = RenderTestScene::kBoxLift;
        const float strength = s.box->blobShadowStrength * (1.0f - height / 4.0f);
        expectNear(at(img, {0.0f, 0.0f, 0.4f}), openGround * (1.0f - strength), "blob shadow");

        // The sky: blue at the top, paler towards the horizon, never black.
        const Vec3 zenith(s.sun->skyZenith.r, s.sun->skyZenith.g, s.sun->skyZenith.b);
        const Vec3 horizon(s.sun->skyHorizon.r, s.sun->skyHorizon.g, s.sun->skyHorizon.b);
        const Vec3 skyTop = pixel(img, img.width / 2, img.height - 1);
        const float horizonRow =
            scene->camera->worldToScreenPoint({0, 3, -1400}, {img.width, img.height}).y;
        const Vec3 skyLow = pixel(img, img.width / 2, static_cast<int>(horizonRow) + 3);
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(skyTop[c], std::min(zenith[c], horizon[c]) - kTolerance)
                << "sky top " << show(skyTop);
            EXPECT_LE(skyTop[c], std::max(zenith[c], horizon[c]) + kTolerance)
                << "sky top " << show(skyTop);
        }
        EXPECT_LT(glm::distance(skyTop, zenith), glm::distance(skyLow, zenith))
            << "top " << show(skyTop) << " low " << show(skyLow);
        EXPECT_LT(glm::distance(skyLow, horizon), 0.12f) << show(skyLow);
    }
};

}  // namespace

TEST_F(ScreenshotTest, LitBoxOnGroundUnderSkyShowsExpectedColours) {
    ImageRgba img = frame();
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    checkLitScene(img);
    EXPECT_GT(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().blobShadows, 1);

    // The screenshot file holds the same picture, top row first.
    const auto path = (std::filesystem::temp_directory_path() /
                       ("drift_screenshot_" + std::to_string(::getpid()) + ".png"))
                          .string();
    std::string why;
    ASSERT_TRUE(renderer->screenshot(path, &why)) << why;
    ImageRgba file;
    ASSERT_TRUE(ImageFile::readPng(path, file, &why)) << why;
    EXPECT_EQ(file.width, img.width);
    EXPECT_EQ(file.pixels, img.pixels);
    std::filesystem::remove(path);
}

TEST_F(ScreenshotTest, PaintChangeShowsInTheNextFrame) {
    scene->boxMaterial->setColor({0.1f, 0.2f, 0.9f, 1.0f});
    ImageRgba img = frame();
    const float top = RenderTestScene::kBoxLift + RenderTestScene::kBoxSize.y;
    expectNear(at(img, {0.3f, top, 0.2f}), scene->litColour({0.1f, 0.2f, 0.9f, 1.0f}, kUp),
               "repainted top");
}

TEST_F(ScreenshotTest, EmissiveAndUnlitMaterialsIgnoreTheSun) {
    scene->boxMaterial->unlit = true;
    ImageRgba img = frame();
    const float top = RenderTestScene::kBoxLift + RenderTestScene::kBoxSize.y;
    const Color c = RenderTestScene::kBoxColor;
    expectNear(at(img, {0.3f, top, 0.2f}), Vec3(c.r, c.g, c.b), "unlit top");
    expectNear(at(img, {0.0f, top - 0.5f, 1.0f}), Vec3(c.r, c.g, c.b), "unlit front");
}

TEST_F(ScreenshotTest, GlossyPaintAddsTheSunsHighlight) {
    // The front face looks almost along the half-way vector between camera and sun: a highlight.
    scene->boxMaterial->specular = 0.8f;
    scene->boxMaterial->shininess = 8.0f;
    ImageRgba img = frame();
    const float top = RenderTestScene::kBoxLift + RenderTestScene::kBoxSize.y;
    const Vec3 matte = scene->litColour(RenderTestScene::kBoxColor, {0, 0, 1});
    const Vec3 glossy = at(img, {-0.2f, top - 0.5f, 1.0f});
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(glossy[c], matte[c] + 0.03f) << show(glossy) << " vs " << show(matte);
}

TEST_F(ScreenshotTest, FogPullsDistantGroundTowardsTheFogColour) {
    scene->sun->fog = true;
    scene->sun->fogDensity = 0.01f;
    scene->sun->fogStart = 10.0f;
    ImageRgba img = frame();
    const Vec3 fog(scene->sun->fogColor.r, scene->sun->fogColor.g, scene->sun->fogColor.b);
    const Vec3 lit = scene->litColour(RenderTestScene::kGroundColor, kUp);
    const Vec3 near = at(img, {4.5f, 0.0f, 1.0f});    // 8 m away: before the fog starts
    const Vec3 far = at(img, {0.0f, 0.0f, -150.0f});  // 158 m away
    expectNear(near, lit, "ground before the fog");
    // Fog grows with the view depth (about 158 m here): 1 - e^(-0.01 * (158 - 10)) = 77 % of the
    // way to the fog colour, mixed in linear light.
    const float depth = scene->camera->worldToScreenPoint({0, 0, -150}, {img.width, img.height}).z;
    const float share = 1.0f - std::exp(-0.01f * (depth - 10.0f));
    expectNear(far, glm::sqrt(glm::mix(lit * lit, fog * fog, share)), "fogged ground");
}

TEST_F(ScreenshotTest, SmokeAndGizmosDrawOverTheScene) {
    const Vec3 spot{-3.0f, 1.0f, 2.0f};
    ImageRgba before = frame();
    auto& smoke = world->createObject("Smoke").addComponent<ParticleEmitter>();
    smoke.fadeIn = 0.0f;
    smoke.emit(spot, {}, 1.5f, 100.0f, {1, 1, 1, 1});
    Gizmos::line({-4, 0.5f, 3}, {4, 0.5f, 3}, {1, 0, 1, 1});
    ImageRgba after = frame();
    EXPECT_EQ(renderer->stats().particles, 1);
    EXPECT_EQ(renderer->stats().gizmoLines, 1);
    EXPECT_TRUE(Gizmos::lines().empty());
    // The puff lightens the ground behind it; the magenta line shows where it was drawn.
    EXPECT_GT(at(after, spot).g, at(before, spot).g + 0.1f);
    const Vec3 line = at(after, {0.0f, 0.5f, 3.0f});
    EXPECT_GT(line.r, 0.9f);
    EXPECT_LT(line.g, 0.1f);
    EXPECT_GT(line.b, 0.9f);
}

TEST_F(ScreenshotTest, RequestedScreenshotHoldsTheCompleteFrameWrittenAtTheSwap) {
    ImageRgba drawn = frame();
    const auto dir = std::filesystem::temp_directory_path();
    const auto path = (dir / ("drift_requested_" + std::to_string(::getpid()) + ".png")).string();
    const auto bad = (dir / "drift-no-such-folder" / "shot.png").string();
    std::vector<std::pair<bool, std::string>> outcomes;
    std::string why;
    ASSERT_TRUE(renderer->requestScreenshot(
        path,
        [&](bool ok, const std::string& e) {
            outcomes.push_back({ok, e});
        },
        &why));
    ASSERT_TRUE(renderer->requestScreenshot(
        bad,
        [&](bool ok, const std::string& e) {
            outcomes.push_back({ok, e});
        },
        &why));
    EXPECT_FALSE(std::filesystem::exists(path));  // not before the frame is complete
    window->swap();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].first) << outcomes[0].second;
    EXPECT_FALSE(outcomes[1].first);
    EXPECT_NE(outcomes[1].second.find(bad), std::string::npos) << outcomes[1].second;
    ImageRgba file;
    ASSERT_TRUE(ImageFile::readPng(path, file, &why)) << why;
    EXPECT_EQ(file.pixels, drawn.pixels);
    std::filesystem::remove(path);

    // After the swap the back buffer is undefined: an immediate screenshot says so.
    EXPECT_FALSE(renderer->screenshot(path, &why));
    EXPECT_NE(why.find("swap"), std::string::npos) << why;
    window->swap();
    EXPECT_EQ(outcomes.size(), 2u);  // requests are written once
}

// The desktop shaders, given the ES version line, run unchanged on an OpenGL ES 3.0 context.
TEST_F(ScreenshotTest, GlesContextRunsTheSameShaders) {
    open(true);
    if (!window) return;  // open() skipped or failed the test
    ASSERT_TRUE(GraphicsDevice::gles());
    checkLitScene(frame());
}

// Every level draws the same picture into the whole window: the lower ones draw the 3D scene
// smaller and upscale it, so flat colours stay where they were and only edges soften.
TEST_F(ScreenshotTest, EveryQualityLevelFillsTheWindowWithTheSameScene) {
    struct Case {
        QualityLevel level;
        float scale;
    };
    for (const Case& c : {Case{QualityLevel::High, 1.0f}, Case{QualityLevel::Medium, 0.75f},
                          Case{QualityLevel::Low, 0.5f}, Case{QualityLevel::Auto, 1.0f}}) {
        SCOPED_TRACE(qualityLevelName(c.level));
        renderer->quality.setLevel(c.level);
        ImageRgba img = frame();
        ASSERT_EQ(img.width, kWidth);
        ASSERT_EQ(img.height, kHeight);
        checkLitScene(img);
        EXPECT_FLOAT_EQ(renderer->stats().renderScale, c.scale);
    }
}

// Auto lowers the scale for slow frames and the next frame is drawn at it.
TEST_F(ScreenshotTest, AutoDrawsAtTheScaleItChose) {
    renderer->quality.setLevel(QualityLevel::Auto);
    for (int i = 0; i < AutoRenderScale::kWindow; ++i) renderer->quality.frameTime(20.0);
    ASSERT_FLOAT_EQ(renderer->quality.renderScale(), 0.875f);
    checkLitScene(frame());
    EXPECT_FLOAT_EQ(renderer->stats().renderScale, 0.875f);
}
