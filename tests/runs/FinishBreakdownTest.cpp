// Over a whole bot run the finish breakdown accounts for every point: the per-zone points of the
// drift log, and the numbers its rows show, add up to the run's points that the finish paid out.
#include <string>

#include "content/race/RaceFeedback.h"
#include "engine/ui/Text.h"
#include "tests/runs/BotRun.h"

namespace {

class FinishBreakdown : public runtest::BotRun {};

TEST_P(FinishBreakdown, TotalsEqualTheRunsPoints) {
    open();
    ASSERT_TRUE(drive(240.0f, [](int) {})) << "the bot did not finish";
    frames(3);  // the finish screen fills its breakdown on its first frame
    const int points = stored("PuntosGanados");
    ASSERT_GT(points, 0);
    const auto& feedback = *find("RaceFeedback").getComponent<content::RaceFeedback>();
    EXPECT_EQ(feedback.log().totalPoints(), points);
    int shown = 0, rows = 0;
    for (const auto& row : feedback.zoneRows) {
        if (!row.row->activeSelf()) continue;
        ++rows;
        shown += std::stoi(row.points->text);
    }
    EXPECT_EQ(shown, points);
    EXPECT_EQ(rows, static_cast<int>(feedback.log().zones().size()));
    EXPECT_TRUE(find("FinishBreakdown").activeInHierarchy());
    EXPECT_TRUE(find("TextNewBest").activeSelf());  // nothing was stored before this run
    EXPECT_GT(feedback.progress(), 0.95f);

    // The figures count up in copies over them, and keep their own texts all the while.
    const engine::Text& earned = *find("TextDriftPointsEarned").getComponent<engine::Text>();
    EXPECT_EQ(earned.text, std::to_string(points));
    EXPECT_TRUE(find("TextDriftPointsEarnedCounting").activeInHierarchy());
    EXPECT_EQ(earned.color.a, 0.0f) << "the count is drawn by the copy";
    frames(90);
    EXPECT_FALSE(find("TextDriftPointsEarnedCounting").activeInHierarchy());
    EXPECT_EQ(earned.color.a, 1.0f);
    EXPECT_EQ(earned.text, std::to_string(points));
}

// NEW BEST is for beating the best stored before the run: a tie, or a run with no points on a
// track never driven, does not say it.
TEST(NewBest, OnlyARunThatBeatsTheStoredBestSaysSo) {
    const struct {
        int points, bestBefore;
        bool newBest;
    } cases[] = {
        {1, 0, true}, {4518, 4517, true}, {4518, 4518, false}, {4517, 4518, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(content::RaceFeedback::isNewBest(c.points, c.bestBefore), c.newBest)
            << c.points << " points over a best of " << c.bestBefore;
}

const runtest::RunChoice kRuns[] = {
    {"track1_hatch", 0, 0},    {"track2_saloon", 1, 1}, {"track3_coupe", 2, 2},
    {"track4_roadster", 3, 3}, {"track5_wagon", 4, 4},  {"track6_muscle", 5, 5},
    {"track7_hypercar", 6, 7},
};

INSTANTIATE_TEST_SUITE_P(Tracks, FinishBreakdown, ::testing::ValuesIn(kRuns), runtest::runName);

}  // namespace
