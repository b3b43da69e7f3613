// The stored touch layout: read back as saved, each orientation its own; a damaged, foreign or
// unplayable file gives the defaults with one warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/LogCapture.h"
#include "touch/TouchLayoutStore.h"

using touch::ScreenSize;
using touch::TouchLayout;
using touch::TouchLayoutSettings;
using touch::TouchLayoutStore;

namespace {

// Builds settings that differ from the defaults in the landscape GAS position, opacity, mirroring
// and wheel angle. They serve three times: as the value that must survive toJson and fromJson, as
// the state a failed load must replace, and as the JSON text that the damaged cases alter in one
// place each. The helper that alters it returns an empty string when its target is missing, which
// the test checks before it writes a file.
TouchLayoutSettings movedGas() {
    TouchLayoutSettings s;
    const ScreenSize landscape{1280, 720};
    TouchLayout l = s.storedLayout(false, landscape);
    // place can refuse a spot, and the layout would then stay at its defaults, so success is
    // checked here. The edit is made on a local layout and reaches the settings only through
    // store.
    EXPECT_TRUE(l.place(2, {0.45f, 0.05f, 0.12f, 0.28f}, landscape, {}));
    s.store(false, landscape, l);
    s.opacity = 0.5f;
    s.mirrored = true;
    s.wheelDegrees = 270.0f;
    return s;
}

TEST(TouchLayoutStore, ReadsBackWhatWasSavedPerOrientation) {
    const TouchLayoutSettings s = movedGas();
    std::string error;
    auto back = TouchLayoutSettings::fromJson(s.toJson(), error);
    ASSERT_TRUE(back) << error;
    const ScreenSize landscape{1280, 720}, portrait{720, 1280};
    EXPECT_NEAR(back->storedLayout(false, landscape).controls[2].rect.x, 0.45f, 1e-5f);
    // Portrait kept its own (the defaults).
    EXPECT_EQ(back->storedLayout(false, portrait).controls,
              TouchLayout::defaults(false, portrait).controls);
    EXPECT_TRUE(back->mirrored);
    EXPECT_FLOAT_EQ(back->wheelDegrees, 270.0f);
}

// Replaces the first match only.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    return at == std::string::npos ? "" : text.replace(at, from.size(), to);
}

struct BadLayout {
    const char* name;
    std::string text;
};

class DamagedLayoutFile : public ::testing::TestWithParam<BadLayout> {};

TEST_P(DamagedLayoutFile, FallsBackToDefaultsWithOneWarning) {
    ASSERT_FALSE(GetParam().text.empty());
    const auto dir =
        std::filesystem::temp_directory_path() / ("layout-test-" + std::string(GetParam().name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / TouchLayoutStore::kFileName) << GetParam().text;
    TouchLayoutStore::setCurrent(movedGas());
    testsupport::LogCapture log;
    TouchLayoutStore::load(dir.string());
    // Comparing the JSON texts covers everything that toJson writes in one check.
    EXPECT_EQ(TouchLayoutStore::current().toJson(), TouchLayoutSettings{}.toJson());
    EXPECT_EQ(log.warnings().size(), 1u);
    std::filesystem::remove_all(dir);
}

const std::string kGood = movedGas().toJson();

// 0.44999998807907104 is the float 0.45f printed with double precision, so it finds the GAS x that
// movedGas set. Positions are fractions of the screen: with a width of 0.12, x = 1.7 lies wholly
// past the right edge, and x = 0.76 spans 0.76 to 0.88, over the brake. 1e999 is valid JSON syntax
// but too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLayoutFile,
    ::testing::Values(BadLayout{"Truncated", kGood.substr(0, kGood.size() / 2)},
                      BadLayout{"Foreign", R"({"format":"drift-controls","version":1})"},
                      BadLayout{"OpacityZero",
                                replaced(kGood, "\"opacity\": 0.5", "\"opacity\": 0")},
                      BadLayout{"WheelNan", replaced(kGood, "\"wheelDegrees\": 270.0",
                                                     "\"wheelDegrees\": 1e999")},
                      BadLayout{"GasOffScreen", replaced(kGood, "0.44999998807907104", "1.7")},
                      BadLayout{"GasOnBrake", replaced(kGood, "0.44999998807907104", "0.76")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
