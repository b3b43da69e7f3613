// The texture colour picker: the pointer's mapping into the image, the readout, the pixel read
// at the edges and at halves, painting only while held over the image.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "PaintTestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFactory.h"
#include "game/paint/ColorPick.h"
#include "tests/ui/UiTestWorld.h"

using engine::Color;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

// The image is drawn at one screen unit per pixel, so a pointer offset is directly a column or
// row. The two sides differ, so swapped axes would show in the results.
constexpr int kTexWidth = 256;
constexpr int kTexHeight = 128;
// Needed to flip y, since injected pointer positions count from the top and the tests count from
// the bottom.
constexpr float kScreenHeight = 720.0f;

// Each pixel says where it is: red = column / 255, green = row / 255.
std::shared_ptr<engine::Texture2D> codedTexture() {
    auto t = std::make_shared<engine::Texture2D>(kTexWidth, kTexHeight, false);
    // Both coordinates stay within 0 to 255, so each pixel gets a colour of its own and the colour
    // read tells which pixel it came from.
    for (int y = 0; y < kTexHeight; ++y)
        for (int x = 0; x < kTexWidth; ++x)
            t->setPixel(
                x, y,
                Color(static_cast<float>(x) / 255.0f, static_cast<float>(y) / 255.0f, 0.0f, 1.0f));
    return t;
}
// Rounding undoes the division by 255; plain truncation could land one column too low when the
// float falls just short of a whole number.
int columnOf(const Color& c) { return static_cast<int>(std::lround(c.r * 255.0f)); }
int rowOf(const Color& c) { return static_cast<int>(std::lround(c.g * 255.0f)); }

// A 256×128 image centred on the 1280×720 screen (pivot at its centre): screen x 512..768,
// y 296..424 from the bottom.
struct PickerScene {
    // The texture, label and car must be in place before the closing frame, in which the picker
    // starts. Without a car the member stays default-constructed.
    explicit PickerScene(uitest::UiTestWorld& w, bool withCar = true) {
        engine::GameObject& root = engine::UiFactory::canvas(w.scene(), "PaintPanel").gameObject();
        engine::Image& img = engine::UiFactory::image(root, "ColorPickImage", Vec2(0.5f),
                                                      Vec2(0.0f), Vec2(kTexWidth, kTexHeight));
        img.texture = codedTexture();
        // The starting text lets a test tell that the picker has never written to the label.
        label = &engine::UiFactory::richText(root, "DebugText", "untouched", Vec2(0.0f, 1.0f),
                                             Vec2(10.0f, -10.0f), Vec2(400.0f, 200.0f));
        pick = &img.gameObject().addComponent<game::ColorPick>();
        pick->DebugText = label;
        if (withCar) car = painttest::addCar(w.scene(), "Car1");
        w.frame();  // first frame: the picker takes its rectangle and texture
    }
    // These point into the scene of the world passed in, so that world must outlive this struct;
    // the tests declare it first.
    game::ColorPick* pick = nullptr;
    engine::RichText* label = nullptr;
    painttest::PaintedCar car;
};

// Screen point with the origin at the bottom-left, as the picker reads it.
void moveTo(float x, float y) { Input::injectPointerMove(x, kScreenHeight - y); }
// Injection alone does not run the picker: a test calls frame() afterwards. The pointer then stays
// held through later moves until releaseAt.
void pressAt(float x, float y) { Input::injectPointer(x, kScreenHeight - y, true); }
void releaseAt(float x, float y) { Input::injectPointer(x, kScreenHeight - y, false); }

// The readout and the pixel read differ at the far edges, where texX can be 256 or texY 128 while
// the last column is 255 and the last row 127.
struct EdgeCase {
    std::string name;
    Vec2 screen;      // bottom-left origin
    int texX, texY;   // as the readout writes them
    int column, row;  // the pixel read
};

class ColorPickPixel : public testing::TestWithParam<EdgeCase> {};

TEST_P(ColorPickPixel, HoldReadsAndPaintsThePixelUnderThePointer) {
    const EdgeCase& c = GetParam();
    uitest::UiTestWorld w;
    PickerScene s(w);
    pressAt(c.screen.x, c.screen.y);
    w.frame();
    const std::string& text = s.label->text;
    // Only the end of the readout is compared here; the full text has tests of its own.
    const std::string tex = "texX=" + std::to_string(c.texX) + " texY=" + std::to_string(c.texY);
    EXPECT_EQ(text.substr(text.size() - tex.size()), tex) << text;
    EXPECT_EQ(columnOf(s.label->color), c.column);
    EXPECT_EQ(rowOf(s.label->color), c.row);
    // The car must get the very colour that the label shows.
    EXPECT_EQ(s.car.colour(), s.label->color);
}

INSTANTIATE_TEST_SUITE_P(
    ColorPick, ColorPickPixel,
    testing::Values(EdgeCase{"Centre", {640.0f, 360.0f}, 128, 64, 128, 64},
                    EdgeCase{"LeftAndBottomEdges", {512.0f, 296.0f}, 0, 0, 0, 0},
                    EdgeCase{"RightEdgeReadsLastColumn", {767.75f, 360.0f}, 256, 64, 255, 64},
                    EdgeCase{"TopEdgeReadsLastRow", {640.0f, 423.75f}, 128, 128, 128, 127},
                    EdgeCase{"HalfGoesDownToEven", {514.5f, 296.5f}, 2, 0, 2, 0},
                    EdgeCase{"HalfGoesUpToEven", {515.5f, 297.5f}, 4, 2, 4, 2}),
    [](const testing::TestParamInfo<EdgeCase>& i) { return i.param.name; });

TEST(ColorPick, ReadoutOfAPointerOverTheImage) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    moveTo(640.0f, 420.0f);
    w.frame();
    // delta is the pointer less the image centre, (640 - 640, 420 - 360) = (0, 60). Adding half
    // the image size gives the offset (128, 124), and dividing by the full size gives x = 128 /
    // 256 = 0.5 and y = 124 / 128 = 0.96875.
    EXPECT_EQ(s.label->text,
              "mousePositiopn=(640.00, 420.00, 0.00)<br>delta=(0.00, 60.00)<br>offset "
              "delta=(128.00, 124.00)<br>x=0.5 y=0.96875<br>texX=128 texY=124");
    EXPECT_EQ(columnOf(s.label->color), 128);
    EXPECT_EQ(rowOf(s.label->color), 124);
    // Hovering only: the label follows, the car keeps its paint.
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
    // The line breaks are markup: they stay in text but must not appear in what is displayed.
    EXPECT_EQ(s.label->displayedText().find("<br>"), std::string::npos);
}

struct ReadoutCase {
    std::string name;
    Vec3 P;
    Vec2 L, O;
    float u, v;
    int texX, texY;
    std::string expected;
};

// Calls the static readout directly, so values can be tried that no pointer position would give
// together.
class ColorPickReadout : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ColorPickReadout, Text) {
    const ReadoutCase& c = GetParam();
    EXPECT_EQ(game::ColorPick::readout(c.P, c.L, c.O, c.u, c.v, c.texX, c.texY), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ColorPick, ColorPickReadout,
    testing::Values(
        ReadoutCase{"NegativeLocalAndShortestFloats",
                    {512.0f, 300.0f, 0.0f},
                    {-12.5f, 40.0f},
                    {115.5f, 104.0f},
                    1.0f / 3.0f,
                    0.1f,
                    85,
                    13,
                    "mousePositiopn=(512.00, 300.00, 0.00)<br>delta=(-12.50, 40.00)<br>offset "
                    "delta=(115.50, 104.00)<br>x=0.33333334 y=0.1<br>texX=85 texY=13"},
        ReadoutCase{"WholeEnds",
                    {0.125f, 719.999f, 0.0f},
                    {-128.0f, -64.0f},
                    {0.0f, 0.0f},
                    0.0f,
                    1.0f,
                    0,
                    128,
                    "mousePositiopn=(0.12, 720.00, 0.00)<br>delta=(-128.00, -64.00)<br>offset "
                    "delta=(0.00, 0.00)<br>x=0 y=1<br>texX=0 texY=128"}),
    [](const testing::TestParamInfo<ReadoutCase>& i) { return i.param.name; });

TEST(ColorPick, HoldingOutsideTheImagePaintsNothingHoweverThePressBegan) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    pressAt(600.0f, 350.0f);
    w.frame();
    // Kept for comparison, as neither the paint nor the text may change while the pointer is off
    // the image.
    const Color painted = s.car.colour();
    const std::string text = s.label->text;
    EXPECT_NE(painted, painttest::kFactoryPaint);

    moveTo(900.0f, 350.0f);  // dragged off the image, still held
    w.frame();
    EXPECT_EQ(s.car.colour(), painted);
    EXPECT_EQ(s.label->text, text);  // the last readout stays

    releaseAt(900.0f, 350.0f);
    w.frame();
    pressAt(100.0f, 100.0f);  // a press that begins off the image
    w.frame();
    EXPECT_EQ(s.car.colour(), painted);
    // The point is at column 700 - 512 = 188 and row 400 - 296 = 104, while the first press was at
    // column 88 and row 54, so the new paint must differ from the old.
    moveTo(700.0f, 400.0f);  // and moves onto it: paints
    w.frame();
    EXPECT_NE(s.car.colour(), painted);
    EXPECT_EQ(s.car.colour(), s.label->color);
}

TEST(ColorPick, WithoutACarOnShowTheLabelIsNotUpdated) {
    uitest::UiTestWorld w;
    PickerScene s(w, false);
    // This car is not on show, so the picker must neither take it as its player nor paint it.
    painttest::PaintedCar hidden = painttest::addCar(w.scene(), "Hidden", false);
    pressAt(640.0f, 360.0f);
    w.frame();
    EXPECT_EQ(s.label->text, "untouched");
    EXPECT_FALSE(s.pick->player);
    EXPECT_EQ(hidden.colour(), painttest::kFactoryPaint);
}

TEST(ColorPick, ATaggedObjectWithoutAPaintTargetStillUpdatesTheLabel) {
    uitest::UiTestWorld w;
    PickerScene s(w, false);
    engine::GameObject& bare = w.scene().createObject("Bare");
    // The tag alone makes an object the picker's player. This one has nothing to paint, so
    // customizations stays empty while the label still follows.
    bare.tag = game::kCarColorTag;
    pressAt(640.0f, 360.0f);
    w.frame();
    EXPECT_NE(s.label->text, "untouched");
    EXPECT_EQ(s.pick->player.get(), &bare);
    EXPECT_FALSE(s.pick->customizations);

    // A target with no material: the label still follows, nothing is painted, nothing stops.
    bare.setActive(false);
    painttest::PaintedCar car = painttest::addCar(w.scene(), "NoPaint");
    car.object->getComponent<game::CarColor>()->materialBodyColor.reset();
    // The pointer is still held from the press above. 520 - 512 = 8 and 300 - 296 = 4 are the texX
    // and texY expected below.
    moveTo(520.0f, 300.0f);
    w.frame();
    EXPECT_NE(s.label->text.find("texX=8 texY=4"), std::string::npos);
    EXPECT_EQ(car.colour(), painttest::kFactoryPaint);
    EXPECT_EQ(w.host.world.stoppedCallbacks(), 0u);
}

TEST(ColorPick, AnImageWithoutATextureStopsBeforeTheLabel) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    // The picker already took the texture in its first frame, so clearing the image is not enough
    // and start must run again.
    s.pick->gameObject().getComponent<engine::Image>()->texture.reset();
    s.pick->start();  // as on a first frame with no texture on the image
    EXPECT_FALSE(s.pick->ColorTexture);
    pressAt(640.0f, 360.0f);
    w.frame();
    EXPECT_EQ(s.label->text, "untouched");
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
}

TEST(ColorPick, ColourEventsAreNeverRaised) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    int previews = 0, selects = 0;
    s.pick->OnColorPreview.addListener([&](const Color&) { ++previews; });
    s.pick->OnColorSelect.addListener([&](const Color&) { ++selects; });
    // Hovering, pressing, dragging, releasing and pressing off the image each get a frame of their
    // own, so an event raised in any of these states would be counted.
    moveTo(600.0f, 350.0f);
    w.frame();
    pressAt(610.0f, 350.0f);
    w.frame();
    moveTo(700.0f, 400.0f);
    w.frame();
    releaseAt(700.0f, 400.0f);
    w.frame();
    pressAt(100.0f, 100.0f);
    w.frame();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(selects, 0);
    EXPECT_NE(s.car.colour(), painttest::kFactoryPaint);  // the picker did run

    // The events themselves do reach their listeners when something raises them.
    s.pick->OnColorSelect.invoke(Color(0, 1, 0, 1));
    EXPECT_EQ(selects, 1);
}

// A listener bound by method name gets the colour as the message argument; a gone one is skipped.
TEST(ColorEvent, NamedListenersReceiveTheColour) {
    uitest::UiTestWorld w;
    struct Sink : engine::Component {
        // Starts at all zeros, which differs from the colour sent, so a message that never arrives
        // is noticed.
        Color got{0, 0, 0, 0};
        Sink() {
            registerMethod("Take",
                           [this](const engine::MessageArg& a) { got = engine::argColor(a); });
        }
    };
    Sink& sink = w.scene().createObject("Sink").addComponent<Sink>();
    engine::GameObject& goneObject = w.scene().createObject("Gone");
    Sink& gone = goneObject.addComponent<Sink>();
    game::ColorEvent e;
    e.addListener(gone, "Take");
    e.addListener(sink, "Take");
    // The listener is destroyed after it was added, and a frame passes before the event is raised,
    // so the event still holds an entry whose target is gone.
    w.host.world.destroy(goneObject);
    w.frame();
    e.invoke(Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(sink.got, Color(0.25f, 0.5f, 0.75f, 1.0f));
    // A listener that is gone is passed over but not removed, so the count stays at two.
    EXPECT_EQ(e.listenerCount(), 2u);
}

}  // namespace
