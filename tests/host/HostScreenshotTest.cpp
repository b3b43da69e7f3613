// A small scene drawn by the real engine in a window: a lit box on a ground plane under the sky, a
// textured image, a label and two buttons. The screenshot must show each where it was put, so a
// black or empty window fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/app/EngineHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/PngPixels.h"

using namespace engine;

namespace {
using testsupport::Pixel;
using testsupport::Png;
const auto load = testsupport::loadPng;

void buildScene(Scene& s) {
    GameObject& cam = s.createObject("Camera");
    cam.addComponent<Camera>();
    // From a corner, so two faces of the box show, lit differently by the sun.
    cam.transform().localPosition = Vec3(6, 4, 8);
    cam.transform().localRotation =
        glm::quatLookAt(glm::normalize(Vec3(0, 1.5f, 0) - Vec3(6, 4, 8)), kUp);

    GameObject& sun = s.createObject("Sun");
    sun.addComponent<SunLight>().setDirection(glm::normalize(Vec3(-0.4f, -1.0f, -0.5f)));

    auto red = std::make_shared<Material>(Color(0.9f, 0.1f, 0.1f));
    auto green = std::make_shared<Material>(Color(0.2f, 0.6f, 0.2f));
    GameObject& box = s.createObject("Box");
    box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(Vec3(3, 3, 3))), red)
        .castsBlobShadow = true;
    box.transform().localPosition = Vec3(0, 1.5f, 0);
    GameObject& ground = s.createObject("Ground");
    ground.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::plane(200, 200)), green);

    Canvas& canvas = UiFactory::canvas(s, "Canvas");
    auto tex = std::make_shared<Texture2D>(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) tex->setPixel(x, y, Color(0.1f, 0.2f, 1.0f));
    tex->apply();
    Image& img =
        UiFactory::image(canvas.gameObject(), "Swatch", Vec2(0, 1), Vec2(40, -40), Vec2(160, 160));
    img.texture = tex;
    UiFactory::text(canvas.gameObject(), "Title", "Drift Zones 42º", Vec2(0.5f, 1), Vec2(0, -40),
                    Vec2(600, 60), 40);
    UiFactory::button(canvas.gameObject(), "ButtonOn", "On", Vec2(1, 0), Vec2(-140, 60),
                      Vec2(220, 80));
    Button& off = UiFactory::button(canvas.gameObject(), "ButtonOff", "Off", Vec2(1, 0),
                                    Vec2(-140, 170), Vec2(220, 80));
    off.interactable = false;
}
}  // namespace

TEST(HostWindow, DrawsTheSceneAndItsWidgets) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    auto dir =
        std::filesystem::temp_directory_path() / ("drift-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EngineConfig config;
    config.dataDir = dir.string();
    config.fixedTimestep = true;
    config.pace = false;
    std::string error;
    auto host = EngineHost::create(config, &error);
    ASSERT_TRUE(host) << error;
    host->world().addScene("Shot", buildScene);
    host->world().loadSceneNow(0);
    for (int i = 0; i < 3; ++i) host->runFrame();
    std::string path = (dir / "shot.png").string();
    ASSERT_EQ(host->screenshot(path), "");
    Png png = load(path);
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);

    Pixel sky = png.at(640, 20), ground = png.at(100, 650), swatch = png.at(120, 120);
    EXPECT_GT(sky.b, sky.r) << "sky is blue-ish";
    EXPECT_GT(sky.b, 120);
    EXPECT_GT(ground.g, ground.r) << "the ground is green";
    EXPECT_GT(swatch.b, 180) << "the textured image is blue";
    EXPECT_LT(swatch.r, 80);
    // The box: red pixels in the middle of the view, not flat: its faces are lit apart by the sun.
    std::vector<int> reds;
    for (int y = 200; y < 600; ++y)
        for (int x = 340; x < 940; ++x)
            if (Pixel p = png.at(x, y); p.r > 2 * p.g + 20 && p.r > 2 * p.b + 20)
                reds.push_back(p.r);
    ASSERT_GT(reds.size(), 20000u) << "the box is in view";
    std::sort(reds.begin(), reds.end());
    EXPECT_GE(reds[reds.size() * 9 / 10] - reds[reds.size() / 10], 8) << "the box is shaded";
    // The buttons are drawn; the disabled one dimmer than the live one.
    Pixel on = png.at(940, 600), off = png.at(940, 490);
    EXPECT_GT(on.r + on.g + on.b, off.r + off.g + off.b + 60);
    // Text: the title row has dark glyph pixels over the light sky.
    int ink = 0;
    for (int x = 440; x < 840; ++x)
        if (Pixel p = png.at(x, 70); p.r < 90 && p.g < 90 && p.b < 90) ++ink;
    EXPECT_GT(ink, 10) << "the title label is drawn";
    host.reset();
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
