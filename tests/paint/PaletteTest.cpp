// The palette paints the car on show with its ten fixed colours, looked up again on every press.
#include <gtest/gtest.h>

#include <string>

#include "PaintTestWorld.h"
#include "engine/scene/World.h"
#include "game/paint/UiCarCustomization.h"
#include "tests/support/HeadlessFixture.h"

using engine::Color;
using game::UiCarCustomization;

namespace {

// Divides in double and rounds once, so the expected channel is the float closest to the fraction:
// 235.0 / 255.0 is about 0.92157 and 106.0 / 255.0 about 0.41569.
float nearest(double fraction) { return static_cast<float>(fraction); }

// One palette button. The name does double duty: it is the test's name suffix, and appended to
// "setColor" it must spell the bound method, so "Red" has to go with setColorRed. It must also be
// unique and free of spaces, as gtest requires of parameter names.
struct PaletteCase {
    std::string name;
    void (UiCarCustomization::*op)();
    Color expected;
};

std::string caseName(const testing::TestParamInfo<PaletteCase>& info) { return info.param.name; }

class PaletteColour : public testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteColour, PaintsTheCarOnShow) {
    testsupport::HeadlessFixture f;
    painttest::PaintedCar car;
    UiCarCustomization* palette = nullptr;
    // The callback fills car and palette through references, so both stay empty until loadScene
    // has run it.
    f.loadScene("Garage", [&](engine::Scene& s) {
        car = painttest::addCar(s, "Car1");
        palette = &s.createObject("PaintPanel").addComponent<UiCarCustomization>();
    });
    f.frames(1);
    (palette->*GetParam().op)();
    EXPECT_EQ(car.colour(), GetParam().expected);
    // A press also leaves behind what it found: the tagged object in player and its CarColor in
    // customizations.
    EXPECT_EQ(palette->player.get(), car.object);
    EXPECT_EQ(palette->customizations.get(), car.object->getComponent<game::CarColor>());

    // The same press again changes nothing; the binding by name does the same.
    (palette->*GetParam().op)();
    EXPECT_EQ(car.colour(), GetParam().expected);
    // Back to the factory colour first, otherwise the check after the call by name would pass on
    // the paint left by the earlier press.
    car.material->setColor(painttest::kFactoryPaint);
    EXPECT_TRUE(palette->callMethod("setColor" + GetParam().name));
    EXPECT_EQ(car.colour(), GetParam().expected);
}

// Expected values written as the fractions, rounded to float here, not copied from the code.
INSTANTIATE_TEST_SUITE_P(
    Palette, PaletteColour,
    testing::Values(PaletteCase{"Red", &UiCarCustomization::setColorRed, {1, 0, 0, 1}},
                    PaletteCase{"Green", &UiCarCustomization::setColorGreen, {0, 1, 0, 1}},
                    PaletteCase{"White", &UiCarCustomization::setColorWhite, {1, 1, 1, 1}},
                    PaletteCase{"Black", &UiCarCustomization::setColorBlack, {0, 0, 0, 1}},
                    PaletteCase{"Gray", &UiCarCustomization::setColorGray, {0.5f, 0.5f, 0.5f, 1}},
                    PaletteCase{"Yellow",
                                &UiCarCustomization::setColorYellow,
                                {1, nearest(235.0 / 255.0), nearest(4.0 / 255.0), 1}},
                    PaletteCase{"Blue", &UiCarCustomization::setColorBlue, {0, 0, 1, 1}},
                    PaletteCase{"Cyan", &UiCarCustomization::setColorCyan, {0, 1, 1, 1}},
                    PaletteCase{"Magenta", &UiCarCustomization::setColorMagenta, {1, 0, 1, 1}},
                    PaletteCase{"Orange",
                                &UiCarCustomization::setColorOrange,
                                {1, nearest(106.0 / 255.0), 0, 1}}),
    caseName);

// Two tagged cars share the scene with one active at each press, so the colours show which car the
// lookup picked.
TEST(Palette, PaintsTheNewlyShownCarAndLeavesTheOneSwitchedAwayFrom) {
    testsupport::HeadlessFixture f;
    painttest::PaintedCar first, second;
    UiCarCustomization* palette = nullptr;
    f.loadScene("Garage", [&](engine::Scene& s) {
        first = painttest::addCar(s, "Car1");
        second = painttest::addCar(s, "Car2", false);
        palette = &s.createObject("PaintPanel").addComponent<UiCarCustomization>();
    });
    f.frames(1);
    palette->setColorRed();
    EXPECT_EQ(first.colour(), Color(1, 0, 0, 1));
    EXPECT_EQ(second.colour(), painttest::kFactoryPaint);

    // Only the active flags change here; the palette is not told, so the blue press must find Car2
    // by itself.
    first.object->setActive(false);  // the garage shows the next car
    second.object->setActive(true);
    palette->setColorBlue();
    EXPECT_EQ(second.colour(), Color(0, 0, 1, 1));
    // Still red from the first press, neither repainted blue nor put back to the factory colour.
    EXPECT_EQ(first.colour(), Color(1, 0, 0, 1));
    EXPECT_EQ(palette->player.get(), second.object);
}

// Three ways for a press to find nothing to paint, in order: no active tagged object, a tagged
// object without CarColor, and a CarColor without a material. Each leaves the cars' paint as it
// was.
TEST(Palette, NothingToPaintChangesNothing) {
    testsupport::HeadlessFixture f;
    painttest::PaintedCar hidden, bare;
    engine::GameObject* untargeted = nullptr;
    UiCarCustomization* palette = nullptr;
    f.loadScene("Garage", [&](engine::Scene& s) {
        hidden = painttest::addCar(s, "Hidden", false);
        palette = &s.createObject("PaintPanel").addComponent<UiCarCustomization>();
    });
    f.frames(1);
    palette->setColorRed();  // only an inactive car carries the tag
    EXPECT_FALSE(palette->player);
    EXPECT_FALSE(palette->customizations);
    EXPECT_EQ(hidden.colour(), painttest::kFactoryPaint);

    // A tagged object without a paint target.
    untargeted = &f.world.activeScene()->createObject("NoTarget");
    untargeted->tag = game::kCarColorTag;
    // The hidden car is still inactive, so the lookup lands on the new object: player is set while
    // customizations stays empty.
    palette->setColorGreen();
    EXPECT_EQ(palette->player.get(), untargeted);
    EXPECT_FALSE(palette->customizations);

    // A paint target that names no material.
    untargeted->setActive(false);
    bare = painttest::addCar(*f.world.activeScene(), "Bare");
    // Clears only the component's reference. The PaintedCar still shares ownership of the
    // material, so its colour can be read afterwards.
    bare.object->getComponent<game::CarColor>()->materialBodyColor.reset();
    palette->setColorGreen();
    EXPECT_EQ(bare.colour(), painttest::kFactoryPaint);
    EXPECT_EQ(hidden.colour(), painttest::kFactoryPaint);
}

TEST(CarColor, SetColorPaintsItsMaterial) {
    testsupport::HeadlessFixture f;
    painttest::PaintedCar car;
    f.loadScene("Garage", [&](engine::Scene& s) { car = painttest::addCar(s, "Car1"); });
    f.frames(1);
    auto* target = car.object->getComponent<game::CarColor>();
    target->setColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(car.colour(), Color(0.1f, 0.2f, 0.3f, 1.0f));
    // Reaches the same setColor by name, with the colour as the message's argument.
    EXPECT_EQ(car.object->sendMessage("setColor", Color(0, 1, 0, 1)), 1);
    EXPECT_EQ(car.colour(), Color(0, 1, 0, 1));

    // Without a material the call stops at the missing reference; nothing else breaks.
    target->materialBodyColor.reset();
    EXPECT_THROW(target->setColor(Color(1, 0, 0, 1)), engine::MissingReference);
    // The same failing call sent as a message does not throw out to the sender, and the result is
    // 1 just as for the successful one.
    EXPECT_EQ(car.object->sendMessage("setColor", Color(1, 0, 0, 1)), 1);
    // Green from the earlier message: neither failed red call touched the material, which the
    // test's own shared pointer keeps alive.
    EXPECT_EQ(car.colour(), Color(0, 1, 0, 1));
}

}  // namespace
