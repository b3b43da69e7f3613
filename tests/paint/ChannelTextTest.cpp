// Channel texts of the colour picker: written shortest, read back as whole numbers 0..255.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/paint/ChannelText.h"

namespace {

// No value in expected means that the text is not a channel, which differs from 0: an empty text
// reads as 0, while one of blanks alone is refused.
struct ReadCase {
    std::string name;
    std::string text;
    std::optional<int> expected;
};

class ChannelTextRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ChannelTextRead, Parses) {
    EXPECT_EQ(game::channeltext::read(GetParam().text), GetParam().expected) << GetParam().text;
}

// The number as a whole must come to an integer from 0 to 255, however it is written: 2.55e2 is
// 255 and 1200E-1 is 120, but 3e2 is 300 and refused. Parentheses mean a negative number, so (5)
// fails while (0) passes. A zero stays zero under a huge exponent. The sign given as bytes has a
// string literal of its own because a hex escape would otherwise swallow the digits 40.
INSTANTIATE_TEST_SUITE_P(
    ChannelText, ChannelTextRead,
    testing::Values(
        ReadCase{"Empty", "", 0}, ReadCase{"Plain", "128", 128}, ReadCase{"Top", "255", 255},
        ReadCase{"Zero", "0", 0}, ReadCase{"BlanksAround", " \t 12 ", 12},
        ReadCase{"LeadingPlus", "+7", 7}, ReadCase{"TrailingPlus", "7+", 7},
        ReadCase{"MinusZero", "-0", 0}, ReadCase{"TrailingMinusZero", "0-", 0},
        ReadCase{"ParenthesesZero", "(0)", 0}, ReadCase{"GroupSeparator", "0,255", 255},
        ReadCase{"Currency", "$12", 12}, ReadCase{"CurrencyAfter", "12$", 12},
        ReadCase{"GenericCurrency",
                 "\xC2\xA4"
                 "40",
                 40},
        ReadCase{"WholeWithPoint", "1.0", 1}, ReadCase{"PointOnly", "5.", 5},
        ReadCase{"Exponent", "2.55e2", 255}, ReadCase{"NegativeExponent", "1200E-1", 120},
        ReadCase{"ZeroHugeExponent", "0e999999", 0}, ReadCase{"Half", "127.5", std::nullopt},
        ReadCase{"TooBig", "256", std::nullopt}, ReadCase{"TooBigByExponent", "3e2", std::nullopt},
        ReadCase{"HugeExponent", "1e400", std::nullopt}, ReadCase{"Negative", "-1", std::nullopt},
        ReadCase{"NegativeInParentheses", "(5)", std::nullopt},
        ReadCase{"Blanks", "   ", std::nullopt}, ReadCase{"Letters", "abc", std::nullopt},
        ReadCase{"TrailingJunk", "12px", std::nullopt}, ReadCase{"TwoSigns", "+-3", std::nullopt},
        ReadCase{"ExponentWithoutDigits", "1e", std::nullopt},
        ReadCase{"BelowOne", "0.5", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& i) { return i.param.name; });

// A channel of 0 to 1 is written as its value times 255, so 0.5 gives 127.5, a text that read
// refuses because it is not whole.
struct WriteCase {
    std::string name;
    float channel;
    std::string expected;
};

class ChannelTextWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ChannelTextWrite, Shortest) {
    EXPECT_EQ(game::channeltext::write(GetParam().channel), GetParam().expected);
}

// EightBit checks that 51 / 255, which a float cannot hold exactly, still comes out as a plain 51.
INSTANTIATE_TEST_SUITE_P(ChannelText, ChannelTextWrite,
                         testing::Values(WriteCase{"One", 1.0f, "255"},
                                         WriteCase{"Half", 0.5f, "127.5"},
                                         WriteCase{"Zero", 0.0f, "0"},
                                         WriteCase{"EightBit", 51.0f / 255.0f, "51"}),
                         [](const testing::TestParamInfo<WriteCase>& i) { return i.param.name; });

}  // namespace
