// The paint tools drawn by the real engine in a window: the open colour-picker panel shows the
// game's colour image, its swatch the colour under the pointer, and the texture picker's image and
// readout show on the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PaintTestWorld.h"
#include "engine/app/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFactory.h"
#include "game/paint/ColorPick.h"
#include "game/paint/ColorPicker.h"
#include "game/paint/ColorSpaceTexture.h"
#include "tests/support/PngPixels.h"

using namespace engine;

namespace {

using testsupport::Pixel;
using testsupport::Png;
const auto load = testsupport::loadPng;

game::ColorPicker* picker = nullptr;

void buildScene(Scene& s) {
    s.createObject("Camera").addComponent<Camera>();
    painttest::addCar(s, "Car1");
    GameObject& panel = s.createObject("ColorPicker");
    picker = &panel.addComponent<game::ColorPicker>();
    picker->colorSpace = game::ColorSpaceTexture::make();
    picker->textColor = Color(1, 1, 1, 1);

    GameObject& root = UiFactory::canvas(s, "PaintPanel").gameObject();
    Image& img = UiFactory::image(root, "ColorPickImage", Vec2(0.5f), Vec2(200.0f, 0.0f),
                                  Vec2(256.0f, 256.0f));
    img.texture = game::ColorSpaceTexture::make();
    RichText& label = UiFactory::richText(root, "DebugText", "", Vec2(1.0f, 0.0f),
                                          Vec2(-260.0f, 150.0f), Vec2(480.0f, 260.0f), 20.0f);
    label.gameObject().getComponent<RectTransform>()->pivot = Vec2(0.5f);
    img.gameObject().addComponent<game::ColorPick>().DebugText = &label;
}

TEST(PaintWindow, OpenPanelAndTexturePickerDraw) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
    auto dir =
        std::filesystem::temp_directory_path() / ("drift-paint-" + std::to_string(::getpid()));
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
    host->runFrame();
    Input::injectPointerMove(30.0f, 30.0f);  // over the closed square: it opens
    for (int i = 0; i < 30; ++i) host->runFrame();
    ASSERT_EQ(picker->mState, game::ESTATE::Showed);
    Input::injectPointerMove(21.0f, 120.0f);  // the left edge, halfway down: pure red
    host->runFrame();
    host->runFrame();
    const std::string path = (dir / "paint.png").string();
    ASSERT_EQ(host->screenshot(path), "");
    Png png = load(path);
    ASSERT_EQ(png.w, 1280);

    const Pixel top = png.at(120, 22), bottom = png.at(120, 217), left = png.at(22, 110);
    EXPECT_GT(top.r + top.g + top.b, 3 * 220) << "white at the top of the square";
    EXPECT_LT(bottom.r + bottom.g + bottom.b, 3 * 40) << "black at its bottom";
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g + left.b, 80) << "red at the left edge";
    const Pixel swatch = png.at(250, 30);  // the swatch beside the open square
    EXPECT_GT(swatch.r, 200);
    EXPECT_LT(swatch.g + swatch.b, 80) << "the swatch previews the red under the pointer";
    // The texture picker's image, centred 200 px right of the screen's middle.
    const Pixel image = png.at(840, 360);
    EXPECT_GT(std::max({image.r, image.g, image.b}), 150) << "the colour image is drawn";

    // Over the texture picker's image: the readout shows, in the colour under the pointer; the
    // move outside the open panel closes it.
    Input::injectPointerMove(840.0f, 300.0f);
    for (int i = 0; i < 30; ++i) host->runFrame();
    EXPECT_EQ(picker->mState, game::ESTATE::Hidden);
    const std::string path2 = (dir / "readout.png").string();
    ASSERT_EQ(host->screenshot(path2), "");
    Png shot2 = load(path2);
    ASSERT_EQ(shot2.w, 1280);
    int ink = 0;  // readout glyphs differ from the plain sky and ground behind them
    for (int y = 450; y < 700; ++y)
        for (int x = 780; x < 1260; ++x)
            if (Pixel p = shot2.at(x, y), q = png.at(x, y);
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                ++ink;
    EXPECT_GT(ink, 200) << "the readout label is drawn";
    host.reset();
    if (!std::getenv("DRIFT_KEEP_SHOTS") && !::testing::Test::HasFailure())
        std::filesystem::remove_all(dir);
}

}  // namespace
