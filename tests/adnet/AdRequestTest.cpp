// Requests and the line the offline network logs for each.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "adnet/AdRequest.h"
#include "adnet/OfflineAdNetwork.h"

namespace {

// `line` is compared as exact text, so the order of the keys, the spacing and the escaping are all
// part of what a case checks.
struct LogCase {
    const char* name;
    std::string unit;
    std::vector<std::pair<std::string, std::string>> extras;
    std::string line;
};
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class AdLogLine : public ::testing::TestWithParam<LogCase> {};

TEST_P(AdLogLine, UnitFirstThenTheExtrasInOrder) {
    adnet::AdRequest::Builder b;
    // Extras are added one by one in the order of the vector, which lets a case repeat a key.
    for (const auto& [k, v] : GetParam().extras) b.addExtra(k, v);
    EXPECT_EQ(adnet::OfflineAdNetwork::logLine(GetParam().unit, b.build()), GetParam().line);
}

// A repeated key keeps its first place but takes the last value: npa=0, b=x, npa=1 logs npa as "1"
// ahead of b. In the escaped case the input holds a real quote and line feed, while the raw string
// expects them as a backslash followed by a character.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdLogLine,
    ::testing::Values(
        LogCase{"npa0",
                "house-interstitial",
                {{"npa", "0"}},
                R"({"unit":"house-interstitial","extras":{"npa":"0"}})"},
        LogCase{"npaMinus1", "u", {{"npa", "-1"}}, R"({"unit":"u","extras":{"npa":"-1"}})"},
        LogCase{"noExtras", "u", {}, R"({"unit":"u","extras":{}})"},
        LogCase{"keyAddedTwiceKeepsLatestValue",
                "u",
                {{"npa", "0"}, {"b", "x"}, {"npa", "1"}},
                R"({"unit":"u","extras":{"npa":"1","b":"x"}})"},
        // A unit or value with quotes or a line break stays one line of valid JSON.
        LogCase{"escaped",
                "a\"b",
                {{"k", "line\nbreak"}},
                R"({"unit":"a\"b","extras":{"k":"line\nbreak"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdRequest, ExtraLooksUpByKey) {
    adnet::AdRequest r = adnet::AdRequest::Builder().addExtra("npa", "1").build();
    // A missing key gives a null pointer, not an empty string. ASSERT ends the test here if the
    // lookup failed, before the next line follows the pointer.
    ASSERT_NE(r.extra("npa"), nullptr);
    EXPECT_EQ(*r.extra("npa"), "1");
    EXPECT_EQ(r.extra("other"), nullptr);
    EXPECT_EQ(r.extras().size(), 1u);
}

}  // namespace
