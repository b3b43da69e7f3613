/*
 * Checks car setups in three ways: the eight car files load and rank from weakest to strongest, a
 * setup survives being written and parsed, and faulty input is refused with a useful message.
 * Loading and parsing both return a result that tests true on success and then holds the setup;
 * otherwise its error text names the source, and for a bad field also the path to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/vehicle/TestCars.h"
#include "vehicle/CarSetupJson.h"

namespace {

using vehicle::CarSetupJson;

// Takes the highest torque × rpm among the curve's points up to the redline, without
// interpolating, and divides by mass. No unit conversion is done, so the figure only serves to
// compare cars: points (1000, 100) and (5000, 150) at 987.5 mass give 750000 / 987.5, about 759.
// With no point in range it is 0.
float powerToWeight(const vehicle::CarSetup& c) {
    float best = 0.0f;
    for (const auto& p : c.engine.torqueCurve)
        if (p.rpm <= c.engine.redlineRpm) best = std::max(best, p.torque * p.rpm);
    return best / c.body.mass;
}

TEST(CarSetupJson, EightCarsFromStarterToTopCar) {
    std::vector<vehicle::CarSetup> cars;
    for (int i = 1; i <= 8; ++i) {
        auto r = CarSetupJson::load(vehicle_test::carPath(i));
        // This must be fatal, because the setup is dereferenced on the following lines.
        ASSERT_TRUE(r) << r.error;
        EXPECT_LE(r.setup->engine.redlineRpm, 7600.0f);
        cars.push_back(*r.setup);
    }
    for (size_t i = 1; i < cars.size(); ++i) EXPECT_GT(powerToWeight(cars[i]), powerToWeight(cars[i - 1])) << i;
    EXPECT_GT(powerToWeight(cars.back()), 2.5f * powerToWeight(cars.front()));
    EXPECT_LT(cars.front().tyre.peakMu, cars.back().tyre.peakMu);
}

TEST(CarSetupJson, WrittenSetupReadsBackTheSame) {
    vehicle::CarSetup c;
    c.name = "Test";
    c.body.mass = 987.5f;
    c.drivetrain.gears = {3.5f, 2.1f, 1.4f};
    c.engine.torqueCurve = {{1000, 100}, {5000, 150}};
    c.brakes.antiLock = false;
    auto r = CarSetupJson::parse(CarSetupJson::write(c), "test");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.setup->name, "Test");
    EXPECT_FLOAT_EQ(r.setup->body.mass, 987.5f);
    // Exact equality, so values such as 2.1 must be written with enough digits to read back as the
    // same float.
    EXPECT_EQ(r.setup->drivetrain.gears, c.drivetrain.gears);
    EXPECT_EQ(r.setup->engine.torqueCurve.size(), 2u);
    EXPECT_FALSE(r.setup->brakes.antiLock);
}

// Indices in the messages count from zero: gears 3.0 then 3.2 blame gears[1]. The number 1e400 is
// too large for a double and is reported as bad JSON instead of becoming infinity.
TEST(CarSetupJson, BadFilesSayWhereAndWhy) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{ \"name\": \"x\", ", "not valid JSON"},
        {R"({"body": {"mass": 1e400}})", "not valid JSON"},
        {"[1, 2]", "must be an object"},
        {R"({"body": {"mas": 1000}})", "body.mas: unknown field"},
        {R"({"body": {"mass": "heavy"}})", "body.mass: must be a number"},
        {R"({"engine": {"redlineRpm": 9000}})", "engine.redlineRpm: must be between 3000 and 7600"},
        {R"({"drivetrain": {"gears": [3.0, 3.2]}})", "drivetrain.gears[1]: must be lower"},
        {R"({"engine": {"torqueCurve": [[1000, 100], [900, 120]]}})", "engine.torqueCurve[1]: rpm must rise"},
        {R"({"brakes": {"antiLock": 1}})", "brakes.antiLock: must be true or false"},
        {R"({"body": {"centerOfMassHeight": 0.3, "groundClearance": 0.35}})", "body.groundClearance: must be below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = CarSetupJson::parse(c.text, "cars/bad.json");
        EXPECT_FALSE(r);
        // Finding the prefix with rfind at position 0 means the message starts with it.
        EXPECT_EQ(r.error.rfind("cars/bad.json: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
    auto missing = CarSetupJson::load("/nonexistent/car99.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "/nonexistent/car99.json: cannot be read");
}

}  // namespace
