// How the race's messages move: counts that end on their figure and never pass it, a pop-up that
// grows with the tier, a banner that slides in, holds with its total and slides out.
#include <gtest/gtest.h>

#include "content/race/FeedbackMotion.h"

namespace {

namespace motion = content::motion;

// Calls the motion functions with fixed times and shares and compares the results, so no world,
// scene or clock is needed. The times are built from the functions' own constants where a phase
// begins or ends, which lets the durations be tuned without touching those checks. Sizes are
// mostly compared with one another, not with fixed figures.
TEST(FeedbackMotion, CountedTextScalesTheFirstNumberAndEndsOnTheText) {
    // The scaled number is cut, not rounded: 9 at 0.99 is 8.91 and shows as $8, so the full figure
    // never appears early. A share of 2 counts as 1, and the 4 in TIER 4 stays as it is.
    const struct {
        const char* text;
        float share;
        const char* shown;
    } cases[] = {{"$1234", 0.5f, "$617"},
                 {"$1234", 1.0f, "$1234"},
                 {"1234 GDP", 0.0f, "0 GDP"},
                 {"1234 GDP", 2.0f, "1234 GDP"},
                 {"+340  TIER 4", 0.5f, "+170  TIER 4"},
                 {"NEW BEST", 0.3f, "NEW BEST"},
                 {"", 0.5f, ""},
                 {"$9", 0.99f, "$8"}};
    for (const auto& c : cases)
        EXPECT_EQ(motion::countedText(c.text, c.share), c.shown) << c.text << " at " << c.share;
}

TEST(FeedbackMotion, ACountRisesToItsFigureAndStaysThere) {
    float last = -1.0f;
    // Steps of 0.05 from 0 to 2.
    for (int i = 0; i <= 40; ++i) {
        const float share = motion::countShare(0.05f * i, motion::kCountUpSeconds);
        EXPECT_GE(share, last);
        EXPECT_LE(share, 1.0f);
        last = share;
    }
    EXPECT_EQ(motion::countShare(0.0f, motion::kCountUpSeconds), 0.0f);
    EXPECT_EQ(motion::countShare(motion::kCountUpSeconds, motion::kCountUpSeconds), 1.0f);
}

TEST(FeedbackMotion, ThePopupGrowsWithTheTierAndTakesItsColour) {
    const float settled = 1.0f;
    // Stops at 3 because each tier is compared with the next, up to 4.
    for (int tier = 1; tier < 4; ++tier) {
        EXPECT_LT(motion::popupFontSize(tier, settled), motion::popupFontSize(tier + 1, settled));
        const engine::Color a = motion::tierColour(tier), b = motion::tierColour(tier + 1);
        EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << tier;
    }
    EXPECT_GT(motion::popupFontSize(2, motion::kPopSeconds * 0.5f), motion::popupFontSize(2, 1.0f))
        << "it pops as it appears";
    EXPECT_GE(motion::popupFontSize(1, 1.0f), 14.0f);
}

TEST(FeedbackMotion, TheBannerSlidesInHoldsItsTotalAndSlidesOut) {
    // The second argument is negative while the zone still scores; from 0 up it is the time since
    // it ended.
    EXPECT_EQ(motion::bannerIn(0.0f, -1.0f), 0.0f);
    EXPECT_EQ(motion::bannerIn(motion::kSlideSeconds, -1.0f), 1.0f);
    EXPECT_EQ(motion::bannerIn(30.0f, -1.0f), 1.0f) << "in while the zone scores";
    EXPECT_EQ(motion::bannerIn(30.0f, motion::kBannerHoldSeconds * 0.9f), 1.0f) << "held";
    // Halfway through sliding out, so the banner must be strictly between in and gone.
    const float out = motion::kBannerHoldSeconds + motion::kSlideSeconds * 0.5f;
    EXPECT_GT(motion::bannerIn(30.0f, out), 0.0f);
    EXPECT_LT(motion::bannerIn(30.0f, out), 1.0f);
    EXPECT_EQ(motion::bannerIn(30.0f, motion::kBannerHoldSeconds + motion::kSlideSeconds), 0.0f);
}

TEST(FeedbackMotion, NewBestBurstsThenBeats) {
    EXPECT_GT(motion::newBestFontSize(0.0f), 1.5f * motion::newBestFontSize(2.0f));
    float lo = 1e9f, hi = 0.0f;
    // Samples from 1.0 to 3.97, after the first burst, so the spread measures the beat alone.
    for (int i = 0; i < 100; ++i) {
        const float s = motion::newBestFontSize(1.0f + 0.03f * i);
        lo = std::min(lo, s), hi = std::max(hi, s);
    }
    EXPECT_GT(hi - lo, 2.0f) << "it keeps beating";
    EXPECT_LT(hi - lo, 10.0f) << "gently";
}

}  // namespace
