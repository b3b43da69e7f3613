// The eight shipped set-ups load and rise in power; a broken set-up is refused with one line naming
// the file and the field at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/base/ContentError.h"
#include "content/base/ContentPaths.h"
#include "content/car/CarSetupLoader.h"
#include "content/car/CarSetupWriter.h"
#include "tests/support/CaseName.h"

namespace {

// Ranks the shipped cars, sends a set-up through the writer and back through the parser, and feeds
// the parser broken texts. The ranking uses the figure computed here: the largest torque times rpm
// on the curve up to the redline, divided by the mass. Failures arrive as ContentError, whose
// file, field and message are compared. The broken texts sit in one table, and each row runs as a
// test of its own.
float powerToWeight(const vehicle::CarSetup& c) {
    float best = 0.0f;
    // Looks at the curve's own points only, with nothing interpolated at the redline. For points
    // (1000, 100) and (5000, 150), a redline of 6000 and a mass of 1000 the result is 750000 /
    // 1000 = 750. The unit is not a real power, so the figure serves only to compare cars.
    for (const auto& p : c.engine.torqueCurve)
        if (p.rpm <= c.engine.redlineRpm) best = std::max(best, p.torque * p.rpm);
    return best / c.body.mass;
}

TEST(CarSetupLoader, EightCarsFromStarterToTopCar) {
    std::vector<vehicle::CarSetup> cars;
    for (int i = 0; i < 8; ++i) {
        // A ContentError is not caught here, so a shipped file that is refused fails the test.
        vehicle::CarSetup c = content::loadCarSetup(content::ContentPaths::carFile(i));
        EXPECT_LE(c.engine.redlineRpm, 7600.0f);
        cars.push_back(c);
    }
    // Each car must beat the one before it strictly; two equal neighbours fail, and the file order
    // is therefore the order of strength.
    for (size_t i = 1; i < cars.size(); ++i)
        EXPECT_GT(powerToWeight(cars[i]), powerToWeight(cars[i - 1])) << i;
    EXPECT_GT(powerToWeight(cars.back()), 2.5f * powerToWeight(cars.front()));
    EXPECT_LT(cars.front().tyre.peakMu, cars.back().tyre.peakMu);
}

TEST(CarSetupLoader, WrittenSetupReadsBackTheSame) {
    // The values set below must also pass the parser's own checks: the mass lies between 300 and
    // 5000, each gear is lower than the one before, and the curve has two points with rising rpm.
    vehicle::CarSetup c;
    c.name = "Test";
    c.body.mass = 987.5f;
    c.drivetrain.gears = {3.5f, 2.1f, 1.4f};
    c.engine.torqueCurve = {{1000, 100}, {5000, 150}};
    c.brakes.antiLock = false;
    const vehicle::CarSetup r = content::parseCarSetup(content::writeCarSetup(c), "test");
    EXPECT_EQ(r.name, "Test");
    EXPECT_FLOAT_EQ(r.body.mass, 987.5f);
    // Compares the ratios exactly, so the writer has to print enough digits for 2.1 and 1.4 to
    // read back as the same numbers.
    EXPECT_EQ(r.drivetrain.gears, c.drivetrain.gears);
    EXPECT_EQ(r.engine.torqueCurve.size(), 2u);
    EXPECT_FALSE(r.brakes.antiLock);
}

TEST(CarSetupLoader, MissingFileCannotBeRead) {
    try {
        content::loadCarSetup("/nonexistent/car99.json");
        // Reached only when nothing was thrown; without it a loader that accepts the path would
        // pass.
        FAIL() << "read a file that is not there";
    } catch (const content::ContentError& e) {
        // No field is involved, so the problem follows the file name directly. The words in
        // brackets are the system's own text for a missing file.
        EXPECT_STREQ(e.what(),
                     "/nonexistent/car99.json: cannot be read (No such file or directory)");
    }
}

struct BadSetup {
    // Also becomes the test's name, so no two rows may share it.
    const char* what;
    const char* text;
    const char* field;  // the path the error names; empty for the whole file
    const char* says;   // part of the problem's wording
};

class BadSetupFile : public ::testing::TestWithParam<BadSetup> {};

TEST_P(BadSetupFile, NamesFileAndField) {
    const BadSetup& c = GetParam();
    try {
        // The second argument is only the name to report; the text comes from the row and no file
        // is opened.
        content::parseCarSetup(std::string(c.text), "cars/bad.json");
        FAIL() << "accepted " << c.text;
    } catch (const content::ContentError& e) {
        const std::string message = e.what();
        EXPECT_EQ(e.file(), "cars/bad.json");
        EXPECT_EQ(e.field(), c.field) << message;
        // For the field body.mass the message must open with "cars/bad.json: body.mass: ", and for
        // a fault of the whole file with "cars/bad.json: " alone.
        const std::string lead =
            std::string("cars/bad.json: ") + (*c.field ? std::string(c.field) + ": " : "");
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the lead.
        EXPECT_EQ(message.rfind(lead, 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
    }
}

// Each row gives just the fields its fault needs. Indices in a path count from zero: in [[1000,
// 100], [13000, 120]] the bad rpm is torqueCurve[1][0]. The two huge masses fail at different
// stages: 1e400 overflows a double and is refused as JSON, while 1e300 parses and is then caught
// by the range check, being too large for a float as well.
const BadSetup kBadSetups[] = {
    {"cut short", "{ \"name\": \"x\", ", "", "is not valid JSON"},
    {"a number no double holds", R"({"body": {"mass": 1e400}})", "", "is not valid JSON"},
    {"a number no float holds", R"({"body": {"mass": 1e300}})", "body.mass",
     "must lie between 300 and 5000"},
    {"a list at the top", "[1, 2]", "", "must be an object"},
    {"a section that is not an object", R"({"body": 4})", "body", "must be an object"},
    {"a misspelt section", R"({"bodyy": {}})", "bodyy", "is not a known field"},
    {"a misspelt field", R"({"body": {"mas": 1000}})", "body.mas", "is not a known field"},
    {"a misspelt tyre curve field", R"({"tyre": {"lateral": {"D": 1}}})", "tyre.lateral.D",
     "is not a known field"},
    {"text for a number", R"({"body": {"mass": "heavy"}})", "body.mass", "must be a number"},
    {"a redline past the tachometer", R"({"engine": {"redlineRpm": 9000}})", "engine.redlineRpm",
     "must lie between 3000 and 7600 (it is 9000)"},
    {"an empty name", R"({"name": ""})", "name", "must be a non-empty string"},
    {"a number for a name", R"({"name": 3})", "name", "must be a non-empty string"},
    {"a number for anti-lock", R"({"brakes": {"antiLock": 1}})", "brakes.antiLock",
     "must be true or false"},
    {"a gear higher than the one before", R"({"drivetrain": {"gears": [3.0, 3.2]}})",
     "drivetrain.gears[1]", "must be lower than the gear before"},
    {"no gears", R"({"drivetrain": {"gears": []}})", "drivetrain.gears",
     "must be a list of 1 to 8 ratios"},
    {"nine gears", R"({"drivetrain": {"gears": [5, 4.5, 4, 3.5, 3, 2.5, 2, 1.5, 1]}})",
     "drivetrain.gears", "must be a list of 1 to 8 ratios"},
    {"a gear ratio too short", R"({"drivetrain": {"gears": [7]}})", "drivetrain.gears[0]",
     "must lie between 0.3 and 6"},
    {"a torque curve of one point", R"({"engine": {"torqueCurve": [[1000, 100]]}})",
     "engine.torqueCurve", "at least two [rpm, torque] pairs"},
    {"a torque curve point that is not a pair",
     R"({"engine": {"torqueCurve": [[1000, 100], [2000]]}})", "engine.torqueCurve[1]",
     "must be a pair [rpm, torque]"},
    {"a torque curve falling back in rpm",
     R"({"engine": {"torqueCurve": [[1000, 100], [900, 120]]}})", "engine.torqueCurve[1]",
     "rpm must rise"},
    {"a torque curve past 12000 rpm", R"({"engine": {"torqueCurve": [[1000, 100], [13000, 120]]}})",
     "engine.torqueCurve[1][0]", "must lie between 0 and 12000"},
    {"a torque curve with a huge torque",
     R"({"engine": {"torqueCurve": [[1000, 100], [2000, 1e30]]}})", "engine.torqueCurve[1][1]",
     "must lie between 0 and 2000"},
    {"ground clearance above the centre of mass",
     R"({"body": {"centerOfMassHeight": 0.3, "groundClearance": 0.35}})", "body.groundClearance",
     "must be below body.centerOfMassHeight"},
    {"wheels too large for the body", R"({"wheels": {"radius": 0.6}, "suspension": {"travel": 0.05},
       "body": {"centerOfMassHeight": 0.5}})",
     "wheels.radius", "too large for body.centerOfMassHeight and suspension.travel"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadSetupFile, ::testing::ValuesIn(kBadSetups),
                         [](const ::testing::TestParamInfo<BadSetup>& i) {
                             // The descriptions contain spaces, which GoogleTest does not allow in
                             // a test name, so they are converted first.
                             return testsupport::caseName(i.param.what);
                         });

}  // namespace
