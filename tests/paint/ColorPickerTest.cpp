// The sliding colour-picker panel: opening, preview, applying, closing, the one-open-panel rule,
// the alpha strip, the edit column and the message protocol with its receiver.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PaintTestWorld.h"
#include "game/paint/CarPaintReceiver.h"
#include "game/paint/ColorPicker.h"
#include "tests/ui/UiTestWorld.h"

using engine::Color;
using engine::Input;
using engine::Vec2;
using game::ColorPicker;
using game::ESTATE;

namespace {

// Each pixel says where it is: red = column / 255, green = row / 255, blue 0.5.
std::shared_ptr<engine::Texture2D> codedSpace() {
    auto t = std::make_shared<engine::Texture2D>(256, 256, false);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            t->setPixel(x, y,
                        Color(static_cast<float>(x) / 255.0f, static_cast<float>(y) / 255.0f,
                              128.0f / 255.0f, 1.0f));
    return t;
}
Color pixel(int column, int row) {
    return Color(static_cast<float>(column) / 255.0f, static_cast<float>(row) / 255.0f,
                 128.0f / 255.0f, 1.0f);
}

const Color kReceiverColour(51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 1.0f);

// Answers the ask with its colour and records every applied colour.
struct Receiver : engine::Component {
    Color colour = kReceiverColour;
    std::vector<Color> applied;
    int asks = 0;
    Receiver() {
        registerMethod("OnGetColor", [this](const engine::MessageArg& a) {
            ++asks;
            if (auto* picker = engine::argObject<ColorPicker>(a)) picker->NotifyColor(colour);
        });
        registerMethod("OnSetNewColor", [this](const engine::MessageArg& a) {
            applied.push_back(engine::argColor(a));
        });
    }
};

// GUI points: the closed square of the first panel is (20..40, 20..40); open, its colour square
// is (20..220, 20..220), its alpha strip (20..220, 220..236), its edit column (230..270, 50..190)
// and its slider column (270..330, 50..190).
const Vec2 kClosedSquare(30.0f, 30.0f);
const Vec2 kSquareCentre(120.0f, 120.0f);  // column 128, row 127
const Vec2 kSquareCorner(25.0f, 215.0f);   // column 6, row 6
const Vec2 kAlphaStrip(120.0f, 228.0f);
const Vec2 kEditColumn(240.0f, 100.0f);
const Vec2 kSliderColumn(300.0f, 100.0f);
const Vec2 kOutside(700.0f, 500.0f);

struct PickerScene {
    explicit PickerScene(uitest::UiTestWorld& world, bool withReceiver = true) : w(world) {
        car = painttest::addCar(w.scene(), "Car1");
        engine::GameObject& panel = w.scene().createObject("ColorPicker");
        picker = &panel.addComponent<ColorPicker>();
        picker->colorSpace = codedSpace();
        if (withReceiver) {
            engine::GameObject& r = w.scene().createObject("PaintReceiver");
            receiver = &r.addComponent<Receiver>();
            picker->receiver = &r;
        }
        w.frame();  // first frame: the swatch, the ask
    }
    ColorPicker& second(Vec2 startPos) {
        ColorPicker& p = w.scene().createObject("SecondPicker").addComponent<ColorPicker>();
        p.colorSpace = codedSpace();
        p.startPos = startPos;
        w.frame();
        return p;
    }
    void tap(Vec2 p) { w.tap(p.x, p.y); }
    void press(Vec2 p) {
        Input::injectPointer(p.x, p.y, true);
        w.frame();
    }
    void moveTo(Vec2 p) {  // a drag while held, a move otherwise
        Input::injectPointerMove(p.x, p.y);
        w.frame();
    }
    void release(Vec2 p) {
        Input::injectPointer(p.x, p.y, false);
        w.frame();
    }
    void settle() { w.frames(30); }  // well past the quarter-second slide
    void open() {
        tap(kClosedSquare);
        settle();
        ASSERT_EQ(picker->mState, ESTATE::Showed);
    }
    Color swatch() const { return picker->txColorDisplay->getPixel(0, 0); }

    uitest::UiTestWorld& w;
    painttest::PaintedCar car;
    ColorPicker* picker = nullptr;
    Receiver* receiver = nullptr;
};

TEST(ColorPicker, StartsClosedWithTheDefaults) {
    uitest::UiTestWorld w;
    engine::GameObject& o = w.scene().createObject("ColorPicker");
    ColorPicker& p = o.addComponent<ColorPicker>();
    EXPECT_EQ(p.Title, "Color Picker");
    EXPECT_EQ(p.startPos, Vec2(20.0f, 20.0f));
    EXPECT_EQ(p.colorSetFunctionName, "OnSetNewColor");
    EXPECT_EQ(p.colorGetFunctionName, "OnGetColor");
    EXPECT_EQ(p.mState, ESTATE::Hidden);
    EXPECT_EQ(static_cast<int>(ESTATE::Hidding), 3);
    EXPECT_EQ(p.sizeCurr, 0.0f);
    EXPECT_EQ(p.TempColor, Color(0, 0, 0, 0));
    p.SetColor(Color(1, 0, 0, 1));  // before the first frame: no swatch yet
    EXPECT_FALSE(p.txColorDisplay);
    EXPECT_EQ(p.GetColor(), Color(1, 0, 0, 1));
    w.frame();
    EXPECT_EQ(p.sizeCurr, 20.0f);
    ASSERT_TRUE(p.txColorDisplay);
    EXPECT_EQ(p.txColorDisplay->width(), 1);
    EXPECT_FALSE(p.txColorDisplay->mipmaps());
    EXPECT_EQ(w.host.world.stoppedCallbacks(), 0u);  // no receiver, no paint target: no trouble
}

// Which pointer events open the closed panel. A finger makes a press or a release without a move
// (the mouse moves to the point first, and a move over the closed panel opens it).
enum class Step { Move, Press, Release, FingerDown, FingerMove, FingerUp };
struct OpenCase {
    std::string name;
    std::vector<std::pair<Vec2, Step>> steps;
    ESTATE expected;
};

class ColorPickerOpen : public testing::TestWithParam<OpenCase> {};

TEST_P(ColorPickerOpen, ByTheRightEventOnly) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    for (auto [p, what] : GetParam().steps) {
        switch (what) {
            case Step::Move:
                s.moveTo(p);
                break;
            case Step::Press:
                s.press(p);
                break;
            case Step::Release:
                s.release(p);
                break;
            case Step::FingerDown:
                Input::injectFingerDown(5, p.x, p.y), w.frame();
                break;
            case Step::FingerMove:
                Input::injectFingerMove(5, p.x, p.y), w.frame();
                break;
            case Step::FingerUp:
                Input::injectFingerUp(5, p.x, p.y), w.frame();
                break;
        }
    }
    EXPECT_EQ(s.picker->mState, GetParam().expected);
    // Opening applies nothing.
    EXPECT_TRUE(s.receiver->applied.empty());
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
    s.settle();
    if (GetParam().expected == ESTATE::Showing) {
        EXPECT_EQ(s.picker->mState, ESTATE::Showed);
        EXPECT_EQ(s.picker->sizeCurr, 200.0f);
        EXPECT_EQ(ColorPicker::activeColorPicker.get(), s.picker);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ColorPicker, ColorPickerOpen,
    testing::Values(
        OpenCase{"FingerDownDoesNotOpen", {{kClosedSquare, Step::FingerDown}}, ESTATE::Hidden},
        OpenCase{"LiftingTheFingerOpens",
                 {{kClosedSquare, Step::FingerDown}, {kClosedSquare, Step::FingerUp}},
                 ESTATE::Showing},
        OpenCase{"FingerDraggedOntoOpens",
                 {{kOutside, Step::FingerDown}, {kClosedSquare, Step::FingerMove}},
                 ESTATE::Showing},
        OpenCase{"MouseReleaseOpens",
                 {{kClosedSquare, Step::Press}, {kClosedSquare, Step::Release}},
                 ESTATE::Showing},
        OpenCase{"MouseMoveOverOpens", {{kClosedSquare, Step::Move}}, ESTATE::Showing},
        OpenCase{"MouseDragOntoOpens",
                 {{kOutside, Step::Press}, {kClosedSquare, Step::Move}},
                 ESTATE::Showing},
        OpenCase{"MoveOutsideDoesNotOpen", {{kSquareCentre, Step::Move}}, ESTATE::Hidden},
        OpenCase{"ReleaseOutsideDoesNotOpen",
                 {{kOutside, Step::FingerDown}, {kOutside, Step::FingerUp}},
                 ESTATE::Hidden}),
    [](const testing::TestParamInfo<OpenCase>& i) { return i.param.name; });

TEST(ColorPicker, SlidesOpenAndClosedOverAnimTime) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.tap(kClosedSquare);
    EXPECT_EQ(s.picker->mState, ESTATE::Showing);
    w.frame();
    EXPECT_GT(s.picker->sizeCurr, 20.0f);
    EXPECT_LT(s.picker->sizeCurr, 200.0f);
    s.settle();
    EXPECT_EQ(s.picker->sizeCurr, 200.0f);
    s.press(kOutside);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    s.settle();
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);
    EXPECT_EQ(s.picker->sizeCurr, 20.0f);
}

// A slide time of zero set in the scene: one pass ends the slide, the size never becomes 0/0.
TEST(ColorPicker, NoSlideTimeOpensAndClosesAtOnce) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.picker->animTime = 0.0f;
    engine::GuiPass release(engine::GuiEvent{engine::GuiEventType::Release, kClosedSquare, 1});
    s.picker->_DrawGUI(release);
    ASSERT_EQ(s.picker->mState, ESTATE::Showing);
    engine::GuiPass layout(engine::GuiEvent{engine::GuiEventType::Layout, kClosedSquare, 0});
    s.picker->_DrawGUI(layout);
    EXPECT_EQ(s.picker->mState, ESTATE::Showed);
    EXPECT_EQ(s.picker->sizeCurr, 200.0f);
    engine::GuiPass press(engine::GuiEvent{engine::GuiEventType::Press, kOutside, 1});
    s.picker->_DrawGUI(press);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    s.picker->_DrawGUI(layout);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);
    EXPECT_EQ(s.picker->sizeCurr, 20.0f);
}

TEST(ColorPicker, PressPreviewsDragAppliesReleaseAppliesAndCloses) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();

    s.press(kSquareCentre);
    EXPECT_EQ(s.picker->TempColor, pixel(128, 127));
    EXPECT_EQ(s.swatch(), pixel(128, 127));
    EXPECT_EQ(s.picker->SelectedColor, kReceiverColour);  // only a preview
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
    EXPECT_TRUE(s.receiver->applied.empty());
    EXPECT_EQ(s.picker->txtR, "128");
    EXPECT_EQ(s.picker->txtG, "127");
    EXPECT_EQ(s.picker->txtB, "128");
    EXPECT_EQ(s.picker->txtA, "255");
    EXPECT_EQ(s.picker->valG, pixel(128, 127).g);

    s.moveTo(kSquareCorner);  // one drag event: applied once
    EXPECT_EQ(s.picker->SelectedColor, pixel(6, 6));
    EXPECT_EQ(s.car.colour(), pixel(6, 6));
    EXPECT_EQ(s.receiver->applied, (std::vector<Color>{pixel(6, 6)}));
    s.moveTo(kSquareCentre);
    EXPECT_EQ(s.car.colour(), pixel(128, 127));
    EXPECT_EQ(s.receiver->applied.size(), 2u);

    s.release(kSquareCentre);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    EXPECT_EQ(s.car.colour(), pixel(128, 127));
    EXPECT_EQ(s.receiver->applied.size(), 3u);  // the release applies again
    EXPECT_EQ(s.receiver->applied.back(), pixel(128, 127));
    s.settle();
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);
}

TEST(ColorPicker, PressOutsideDropsThePreviewAndCloses) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();
    s.moveTo(kSquareCentre);  // hovering previews
    EXPECT_EQ(s.picker->TempColor, pixel(128, 127));
    s.press(kOutside);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    EXPECT_EQ(s.picker->TempColor, kReceiverColour);
    EXPECT_EQ(s.swatch(), kReceiverColour);
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
    EXPECT_TRUE(s.receiver->applied.empty());
}

// Back hides the paint panel with the picker open on a preview; shown again (by a tap elsewhere),
// the picker is closed, its swatch shows the selected colour again and nothing was applied.
TEST(ColorPicker, HiddenWhileOpenItDropsThePreviewAndComesBackClosed) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();
    s.moveTo(kSquareCentre);
    EXPECT_EQ(s.swatch(), pixel(128, 127));
    s.picker->gameObject().setActive(false);
    s.tap(kOutside);  // the tap that shows the panel again
    s.picker->gameObject().setActive(true);
    w.frame();
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);
    EXPECT_EQ(s.picker->sizeCurr, static_cast<float>(s.picker->sizeHidden));
    EXPECT_EQ(s.swatch(), kReceiverColour);
    EXPECT_EQ(s.car.colour(), painttest::kFactoryPaint);
    EXPECT_TRUE(s.receiver->applied.empty());
}

TEST(ColorPicker, ADragLeavingAllAreasStaysOpenUntilTheReleaseAppliesTheSelectedColour) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();
    s.press(kSquareCentre);
    s.moveTo(kOutside);
    EXPECT_EQ(s.picker->mState, ESTATE::Showed);
    EXPECT_EQ(s.picker->TempColor, kReceiverColour);
    EXPECT_TRUE(s.receiver->applied.empty());
    s.release(kOutside);
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    EXPECT_EQ(s.car.colour(), kReceiverColour);
    EXPECT_EQ(s.receiver->applied, (std::vector<Color>{kReceiverColour}));
}

TEST(ColorPicker, TheAlphaStripLeavesThePreview) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();
    s.moveTo(kSquareCorner);
    ASSERT_EQ(s.picker->TempColor, pixel(6, 6));
    s.moveTo(kAlphaStrip);
    EXPECT_EQ(s.picker->mState, ESTATE::Showed);
    EXPECT_EQ(s.picker->TempColor, pixel(6, 6));
    w.frames(3);  // layout and repaint passes at the same point change nothing either
    EXPECT_EQ(s.picker->TempColor, pixel(6, 6));
}

TEST(ColorPicker, ASecondPanelStaysClosedUntilTheFirstIsFullyHidden) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    ColorPicker& other = s.second(Vec2(20.0f, 400.0f));
    const Vec2 otherSquare(30.0f, 410.0f);

    s.tap(kClosedSquare);  // the first one is sliding open
    s.moveTo(otherSquare);
    EXPECT_EQ(other.mState, ESTATE::Hidden);
    EXPECT_EQ(s.picker->mState, ESTATE::Showing);  // only an open panel closes
    s.settle();
    ASSERT_EQ(s.picker->mState, ESTATE::Showed);

    s.tap(otherSquare);  // the press closes the first; the release meets it still sliding
    EXPECT_EQ(s.picker->mState, ESTATE::Hidding);
    EXPECT_EQ(other.mState, ESTATE::Hidden);
    s.settle();
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);
    EXPECT_EQ(other.mState, ESTATE::Hidden);

    s.tap(otherSquare);  // now it opens
    EXPECT_EQ(other.mState, ESTATE::Showing);
    EXPECT_EQ(ColorPicker::activeColorPicker.get(), &other);

    // A destroyed active panel no longer blocks.
    s.settle();
    w.host.world.destroy(other.gameObject());
    w.frame();
    s.moveTo(kClosedSquare);
    EXPECT_EQ(s.picker->mState, ESTATE::Showing);
}

TEST(ColorPicker, AsksTheReceiverOnTheFirstFrameAndSendsEveryApply) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    EXPECT_EQ(s.receiver->asks, 1);
    EXPECT_EQ(s.picker->TempColor, kReceiverColour);
    EXPECT_EQ(s.picker->SelectedColor, kReceiverColour);
    EXPECT_EQ(s.swatch(), kReceiverColour);
    EXPECT_EQ(s.picker->txtR, "51");
    EXPECT_EQ(s.picker->txtG, "102");
    EXPECT_EQ(s.picker->txtB, "153");
    EXPECT_EQ(s.picker->valB, kReceiverColour.b);
    w.frames(3);
    EXPECT_EQ(s.receiver->asks, 1);  // once

    s.picker->SetColor(Color(1, 0, 0, 1));
    s.picker->ApplyColor();
    EXPECT_EQ(s.car.colour(), Color(1, 0, 0, 1));
    EXPECT_EQ(s.receiver->applied, (std::vector<Color>{Color(1, 0, 0, 1)}));

    // Other message names; a receiver answering neither is no error.
    s.picker->colorSetFunctionName = "Elsewhere";
    s.picker->SetColor(Color(0, 1, 0, 1));
    s.picker->ApplyColor();
    EXPECT_EQ(s.car.colour(), Color(0, 1, 0, 1));
    EXPECT_EQ(s.receiver->applied.size(), 1u);
    EXPECT_EQ(w.host.world.stoppedCallbacks(), 0u);
}

TEST(ColorPicker, WithoutAPaintTargetApplyingOnlyKeepsTheColour) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.car.object->setActive(false);  // the last target found stays in use...
    s.picker->SetColor(Color(1, 0, 0, 1));
    s.picker->ApplyColor();
    EXPECT_EQ(s.car.colour(), Color(1, 0, 0, 1));
    EXPECT_EQ(s.receiver->applied.size(), 1u);

    s.car.object->getComponent<game::CarColor>()->materialBodyColor.reset();  // ...unless no paint
    s.picker->SetColor(Color(0, 0, 1, 1));
    s.picker->ApplyColor();
    EXPECT_EQ(s.picker->SelectedColor, Color(0, 0, 1, 1));
    EXPECT_EQ(s.car.colour(), Color(1, 0, 0, 1));
    EXPECT_EQ(s.receiver->applied.size(), 1u);  // nothing painted, nothing sent
}

TEST(ColorPicker, EditColumnReadsTheChannelTextsBack) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    s.open();
    s.press(kSquareCorner);
    const Color read = s.picker->TempColor;
    ASSERT_EQ(read, pixel(6, 6));
    s.moveTo(kEditColumn);  // a drag over the edit column: the texts read back exactly
    EXPECT_EQ(s.picker->mState, ESTATE::Showed);
    EXPECT_EQ(s.picker->TempColor, read);

    s.picker->txtR = " (0) ";
    s.picker->txtG = "2.55e2";
    s.picker->txtB = "";
    s.picker->txtA = "127.5";  // not a channel: that channel stays
    w.frame();
    EXPECT_EQ(s.picker->TempColor, Color(0.0f, 1.0f, 0.0f, read.a));
    EXPECT_EQ(s.picker->valG, 1.0f);

    // The slider column sets the colour from the slider values.
    s.picker->valR = 0.25f;
    s.moveTo(kSliderColumn);
    EXPECT_EQ(s.picker->TempColor.r, 0.25f);
    EXPECT_EQ(s.picker->txtR, "63.75");  // the texts follow on the next pass
}

// Every colour of an 8-bit texture reads back unchanged through its channel texts.
TEST(ColorPicker, EveryEightBitChannelReadsBackTheSame) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    auto strip = std::make_shared<engine::Texture2D>(256, 1, false);
    for (int x = 0; x < 256; ++x)
        strip->setPixel(x, 0,
                        Color(static_cast<float>(x) / 255.0f, 0.0f,
                              static_cast<float>(255 - x) / 255.0f, 1.0f));
    s.open();
    s.press(kSquareCorner);
    s.moveTo(kEditColumn);
    for (int x = 0; x < 256; ++x) {
        const Color c = strip->getPixel(x, 0);
        s.picker->NotifyColor(c);
        EXPECT_EQ(s.picker->txtR, std::to_string(x));
        EXPECT_EQ(s.picker->txtB, std::to_string(255 - x));
        w.frame();  // passes over the edit column read the texts back
        EXPECT_EQ(s.picker->TempColor, c) << x;
    }
}

TEST(ColorPicker, AnExternalDrawerRunsThePassesInDrawOrder) {
    uitest::UiTestWorld w;
    PickerScene s(w);
    struct Drawer : engine::Component {
        std::vector<ColorPicker*> pickers;
        std::vector<int> order;
        void onGui(engine::GuiPass& pass) override {
            std::vector<ColorPicker*> sorted = pickers;
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](auto* a, auto* b) { return a->drawOrder < b->drawOrder; });
            for (ColorPicker* p : sorted) {
                order.push_back(p->drawOrder);
                p->_DrawGUI(pass);
            }
        }
    };
    s.picker->useExternalDrawer = true;
    s.picker->drawOrder = 2;
    ColorPicker& other = s.second(Vec2(20.0f, 400.0f));
    other.useExternalDrawer = true;
    other.drawOrder = 1;

    s.tap(kClosedSquare);  // nobody draws the panels yet: they do not react
    EXPECT_EQ(s.picker->mState, ESTATE::Hidden);

    Drawer& d = w.scene().createObject("Drawer").addComponent<Drawer>();
    d.pickers = {s.picker, &other};
    w.frame();  // the drawer starts
    d.order.clear();
    s.tap(kClosedSquare);
    EXPECT_EQ(s.picker->mState, ESTATE::Showing);
    ASSERT_GE(d.order.size(), 2u);
    EXPECT_EQ(d.order[0], 1);
    EXPECT_EQ(d.order[1], 2);
}

}  // namespace

namespace {

// The garage's receiver: the panel opens showing the paint of the car on show.
TEST(CarPaintReceiver, AnswersWithTheCarsPaintAndKeepsTheAppliedColour) {
    uitest::UiTestWorld w;
    painttest::PaintedCar car = painttest::addCar(w.scene(), "Car1");
    engine::GameObject& r = w.scene().createObject("PaintReceiver");
    auto& receiver = r.addComponent<game::CarPaintReceiver>();
    ColorPicker& picker = w.scene().createObject("ColorPicker").addComponent<ColorPicker>();
    picker.colorSpace = codedSpace();
    picker.receiver = &r;
    w.frame();
    EXPECT_EQ(picker.SelectedColor, painttest::kFactoryPaint);
    EXPECT_EQ(picker.TempColor, painttest::kFactoryPaint);

    picker.SetColor(Color(1, 0, 1, 1));
    picker.ApplyColor();
    EXPECT_EQ(car.colour(), Color(1, 0, 1, 1));
    EXPECT_EQ(receiver.lastApplied, Color(1, 0, 1, 1));
    EXPECT_EQ(receiver.appliedCount, 1);

    // No car on show: the ask leaves the panel's colour as it was.
    car.object->setActive(false);
    ColorPicker& late = w.scene().createObject("Late").addComponent<ColorPicker>();
    late.receiver = &r;
    w.frame();
    EXPECT_EQ(late.SelectedColor, Color(0, 0, 0, 0));
    EXPECT_EQ(receiver.appliedCount, 1);
}

}  // namespace
