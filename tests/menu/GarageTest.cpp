// The garage: car buy buttons against the money, purchases, choosing and viewing a car, the
// first-frame rule for the held template across two menu visits, and the turntable.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/menu/CarRotationMenu.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;
using Garage = MenuTestBase;

// Checks buying, choosing and viewing cars through the selector, with money, sold flags and the
// chosen car read back from the stored preferences. Most tests store their values, open the menu
// so that its first frame applies them, call the selector and then look at named objects. Three
// numberings meet here: buttons and sold flags count from 1, while prices and the chosen car count
// from 0. The turntable tests stand apart and use a small scene of their own.
struct CarShopCase {
    std::string name;
    int car;  // 2..8
    // Added to the car's own price, so the cases stay on the boundary when a price changes.
    int32_t moneyOffset;
    bool buyable;
};

// Builds three cases for each of cars 2 to 8, 21 in all: one unit short, exactly the price and one
// unit over. Car 1 has no case.
std::vector<CarShopCase> carShopCases() {
    std::vector<CarShopCase> out;
    for (int c = 2; c <= 8; ++c) {
        const std::string n = "Car" + std::to_string(c);
        out.push_back({n + "_OneBelow", c, -1, false});
        out.push_back({n + "_AtPrice", c, 0, true});
        out.push_back({n + "_Above", c, 1, true});
    }
    return out;
}

class CarShopButtons : public MenuTestBase, public ::testing::WithParamInterface<CarShopCase> {};

TEST_P(CarShopButtons, BuyableExactlyFromThePrice) {
    const CarShopCase& c = GetParam();
    // Prices are indexed from 0, so car 4 reads entry 3.
    store(keys::kMoneyAmount, kCarPrices[c.car - 1] + c.moneyOffset);
    openMenu();
    EXPECT_EQ(button("ButtonBuyCar" + std::to_string(c.car)).interactable, c.buyable);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarShopButtons, ::testing::ValuesIn(carShopCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Garage, BuyingTakesThePriceHidesItsButtonAndShowsSelectOnTheNextFrame) {
    store(keys::kMoneyAmount, 5000);
    openMenu();
    // Hidden beforehand so that its return can only come from the purchase. It is still hidden
    // right after the call and shown one frame later, which pins the change to the per-frame pass.
    find("ButtonSelectCar4").setActive(false);
    garage().buyCar04();
    EXPECT_EQ(stored(keys::kMoneyAmount), 5000 - kCarPrices[3]);
    EXPECT_EQ(stored("IsCar04Sold"), 1);
    EXPECT_TRUE(button("ButtonViewCar4").interactable);
    EXPECT_FALSE(active("TextCarPrice4"));
    EXPECT_FALSE(active("ButtonBuyCar4"));
    EXPECT_FALSE(active("ButtonSelectCar4"));
    frame();
    EXPECT_TRUE(active("ButtonSelectCar4"));
}

TEST_F(Garage, TwoCarsAffordableOneAtATime) {
    // Both cars are within reach at first. Buying car 3 leaves exactly 100, which is below the
    // price of car 2, so that button must switch off on the next frame. The test relies on car 2
    // costing more than 100 and at most 100 more than car 3.
    store(keys::kMoneyAmount, kCarPrices[2] + 100);  // car 3 or car 2, not both
    openMenu();
    EXPECT_TRUE(button("ButtonBuyCar2").interactable);
    EXPECT_TRUE(button("ButtonBuyCar3").interactable);
    garage().buyCar03();
    frame();
    EXPECT_FALSE(button("ButtonBuyCar2").interactable);
}

TEST_F(Garage, AnOwnedCarStaysOwnedWhateverTheMoney) {
    store("IsCar08Sold", 1);
    openMenu();
    EXPECT_FALSE(active("ButtonBuyCar8"));
    EXPECT_TRUE(button("ButtonViewCar8").interactable);
    // Extra money re-runs the affordability check on a car already owned; it must not bring the
    // buy button back.
    store(keys::kMoneyAmount, 1000000);
    frame();
    EXPECT_FALSE(active("ButtonBuyCar8"));
    EXPECT_TRUE(button("ButtonViewCar8").interactable);
}

struct SelectCase {
    std::string name;
    int index;
    bool recorded;
};

class SelectCar : public MenuTestBase, public ::testing::WithParamInterface<SelectCase> {};

// Valid indices are 0 to 7. An index outside them must leave both the stored choice and the held
// template as they were, so -1 and 8 still end on 0 and Template1.
TEST_P(SelectCar, RecordsOnlyIndicesOfTheList) {
    const SelectCase& c = GetParam();
    openMenu();
    ASSERT_EQ(stored(keys::kCocheActivar), 0);
    garage().Select(c.index);
    if (c.recorded) {
        EXPECT_EQ(stored(keys::kCocheActivar), c.index);
        EXPECT_EQ(heldTemplate(), "Template" + std::to_string(c.index + 1));
    } else {
        EXPECT_EQ(stored(keys::kCocheActivar), 0);
        EXPECT_EQ(heldTemplate(), "Template1");
    }
}

INSTANTIATE_TEST_SUITE_P(Range, SelectCar,
                         ::testing::Values(SelectCase{"First", 0, true},
                                           SelectCase{"Fourth", 3, true},
                                           SelectCase{"Last", 7, true},
                                           SelectCase{"Negative", -1, false},
                                           SelectCase{"PastTheEnd", 8, false}),
                         [](const auto& info) { return info.param.name; });

struct ViewCase {
    std::string name;
    int index;
    // With -1 no loop index matches, so all eight models and panels must be off.
    int shown;  // -1: none
};

class ViewCar : public MenuTestBase, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewCar, ShowsExactlyThatCarAndRecordsNothing) {
    const ViewCase& c = GetParam();
    store(keys::kCocheActivar, 2);
    openMenu();
    // The first visit resets the stored choice to 0, so the 2 stored before opening would be lost;
    // choosing again afterwards gives the final check a value that viewing could disturb.
    garage().Select(2);
    // As a button calls it: inside the engine's guard, which an index outside the arrays stops.
    engine::World::guarded(&garage(), "ViewCar", [&] { garage().ViewCar(c.index); });
    for (int j = 0; j < 8; ++j) {
        const std::string n = std::to_string(j + 1);
        // For a bad index car 1, shown on opening, must be off too: the old models are switched
        // off before the index stops the call.
        EXPECT_EQ(active("UiCar" + n), j == c.shown) << j;
        EXPECT_EQ(active("CarUi" + n), j == c.shown) << j;
    }
    EXPECT_EQ(stored(keys::kCocheActivar), 2);
}

INSTANTIATE_TEST_SUITE_P(Range, ViewCar,
                         ::testing::Values(ViewCase{"Sixth", 5, 5}, ViewCase{"First", 0, 0},
                                           ViewCase{"Negative", -1, -1},
                                           ViewCase{"PastTheEnd", 8, -1}),
                         [](const auto& info) { return info.param.name; });

// The stored 5 is overwritten with 0 on this visit, and only the first model and its panel are
// left showing.
TEST_F(Garage, FirstVisitOfARunChoosesCar1AndShowsIt) {
    store(keys::kCocheActivar, 5);
    openMenu();
    EXPECT_EQ(stored(keys::kCocheActivar), 0);
    EXPECT_EQ(heldTemplate(), "Template1");
    EXPECT_TRUE(active("UiCar1"));
    EXPECT_TRUE(active("CarUi1"));
    for (int j = 2; j <= 8; ++j) EXPECT_FALSE(active("UiCar" + std::to_string(j))) << j;
}

// The held template and the stored choice part ways here: after the race the menu holds Template1
// while the preference still says 3. Code that needs the player's choice must therefore not take
// it from the held template.
TEST_F(Garage, ASecondVisitHoldsCar1AgainButKeepsTheStoredChoice) {
    openMenu();
    garage().Select(3);
    EXPECT_EQ(heldTemplate(), "Template4");
    app.world.loadScene(raceIndex);
    frame();
    app.world.loadScene(menuIndex);
    frame();
    // The scene's own states stay: the rule does not hide the models on a second visit.
    find("UiCar3").setActive(true);
    frame();
    EXPECT_EQ(heldTemplate(), "Template1");
    EXPECT_EQ(stored(keys::kCocheActivar), 3);
    EXPECT_TRUE(active("UiCar3"));
}

struct TurnCase {
    std::string name;
    int fps;
    float timeScale;
    // Expected turn over one second of frame time, not the speed set on the component.
    float degreesPerSecond;
};

class Turntable : public MenuTestBase, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turntable, TurnsAtItsSpeedInGameTime) {
    const TurnCase& c = GetParam();
    app.loadScene("Stand", [](engine::Scene& s) {
        s.createObject("Stand").addComponent<game::CarRotationMenu>();
    });
    engine::GameObject& stand = find("Stand");
    // A start angle other than zero shows that the turn adds to the existing rotation; the frozen
    // case must stay at 10.
    stand.transform().localRotation = engine::yawRotation(10.0f);
    engine::Time::setTimeScale(c.timeScale);
    // As many frames as the rate, each 1/rate long, add up to one second. At 24 fps each step is
    // about 1.04 degrees, and 24 of them take the yaw from 10 to 35, the same as 60 smaller steps.
    for (int i = 0; i < c.fps; ++i) {
        engine::Input::beginFrame();
        app.loop.frame(1.0f / static_cast<float>(c.fps));
    }
    EXPECT_NEAR(stand.transform().yaw(), 10.0f + c.degreesPerSecond, 0.05f);
    // The test never sets this reference; the component has to point it at its own object.
    EXPECT_EQ(stand.getComponent<game::CarRotationMenu>()->thisCar.get(), &stand);
}

INSTANTIATE_TEST_SUITE_P(Rates, Turntable,
                         ::testing::Values(TurnCase{"At60fps", 60, 1.0f, 25.0f},
                                           TurnCase{"At24fps", 24, 1.0f, 25.0f},
                                           TurnCase{"Frozen", 60, 0.0f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace menutest
