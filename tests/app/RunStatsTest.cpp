// The `--stats` figures: percentiles read from the fixed-size histogram agree with the sorted
// samples to a bin's width, and the JSON line carries every key in the documented order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/RunStats.h"
#include "engine/core/DurationHistogram.h"

namespace {

using engine::DurationHistogram;

// The reference answer by nearest rank: p * (n - 1), rounded half up, is the index into the sorted
// samples. For {1.0, 30.0} and p 0.5 that is 0.5 + 0.5 = 1, so 30.0. The vector comes by value, so
// sorting leaves the caller's order alone. It must not be empty, as size() - 1 would wrap around.
double sortedRank(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * double(v.size() - 1) + 0.5)];
}

// The name becomes part of the test's name, so it holds letters and digits without spaces. There
// must be at least one sample, since the test dereferences max_element's result.
struct PercentileCase {
    std::string name;
    std::vector<double> samples;
};

class HistogramPercentile : public testing::TestWithParam<PercentileCase> {};

TEST_P(HistogramPercentile, MatchesTheSortedSamplesToABin) {
    DurationHistogram h;
    for (double ms : GetParam().samples) h.add(ms);
    ASSERT_EQ(h.count(), GetParam().samples.size());
    EXPECT_DOUBLE_EQ(h.maxMs(),
                     *std::max_element(GetParam().samples.begin(), GetParam().samples.end()));
    // The rank rule shows in LongTail: p 0.9 gives 8.1 + 0.5, cut to index 8, which still reads 8,
    // while p 0.99 gives index 9 and reads the 95.5 outlier.
    for (double p : {0.0, 0.5, 0.9, 0.99, 1.0}) {
        double want = sortedRank(GetParam().samples, p);
        if (want >= DurationHistogram::kBins * DurationHistogram::kBinMs)
            EXPECT_EQ(h.percentileMs(p), h.maxMs()) << "p" << p;  // past the bins: the maximum
        else
            EXPECT_NEAR(h.percentileMs(p), want, DurationHistogram::kBinMs) << "p" << p;
    }
}

// Many samples with a long right tail around a median of 12 ms. The seed is fixed so that a
// failure repeats on the next run.
std::vector<double> frameLike() {
    std::mt19937 rng(7);
    std::lognormal_distribution<double> ms(std::log(12.0), 0.35);
    std::vector<double> v(20000);
    for (double& x : v) x = ms(rng);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Stats, HistogramPercentile,
    testing::Values(PercentileCase{"OneSample", {16.7}}, PercentileCase{"TwoSamples", {1.0, 30.0}},
                    PercentileCase{"LongTail", {8, 8, 8, 8, 8, 8, 8, 8, 8, 95.5}},
                    PercentileCase{"BeyondTheRange", {10, 10, 250, 4000}},
                    PercentileCase{"Zeros", {0, 0, 0.004, 3}},
                    PercentileCase{"FrameLike", frameLike()}),
    [](const auto& info) { return info.param.name; });

// Kept out of the table because sortedRank and max_element both need a sample to work on.
TEST(HistogramPercentile, EmptyReadsZero) {
    DurationHistogram h;
    EXPECT_EQ(h.percentileMs(0.5), 0.0);
    EXPECT_EQ(h.maxMs(), 0.0);
}

TEST(StatsJson, EveryKeyInTheDocumentedOrder) {
    engine::FrameStats s;
    s.frames = 3;
    s.gameSeconds = 0.05;
    s.pacerSleepSeconds = 0.02;
    s.startupSeconds = 0.4;
    for (double ms : {5.004, 6.004, 7.004}) s.frameMs.add(ms);
    for (double ms : {9.0, 10.0, 40.0}) s.frameWallMs.add(ms);
    engine::RenderStats frame;
    frame.drawCalls = 10;
    frame.triangles = 3001;
    // Two frames are added while s.frames is 3, so a mean over all frames and a mean over drawn
    // frames come out different below.
    for (float scale : {1.0f, 0.5f}) {  // a third frame drew nothing
        frame.renderScale = scale;
        s.render.add(frame);
    }
    s.quality = engine::QualityLevel::Auto;
    std::string json = app::statsJson(s, 4);
    const char* keys[] = {"frames",
                          "game_seconds",
                          "wall_seconds",
                          "startup_seconds",
                          "frame_ms_p50",
                          "frame_ms_p99",
                          "frame_ms_max",
                          "frame_wall_ms_p50",
                          "frame_wall_ms_p99",
                          "frame_wall_ms_max",
                          "pacer_sleep_seconds",
                          "fixed_steps",
                          "peak_rss_mb",
                          "draw_calls",
                          "triangles",
                          "shader_changes",
                          "texture_binds",
                          "mesh_binds",
                          "mesh_renderers",
                          "culled"};
    // The opening is two characters long, which is how the loop knows to put no comma before the
    // first key. regex_match has to cover the whole string, so a missing, extra or swapped key
    // fails.
    std::string pattern = "\\{";
    for (const char* k : keys)
        pattern += std::string(pattern.size() > 2 ? "," : "") + "\"" + k + "\":[0-9.]+";
    pattern +=
        ",\"quality\":\"(Low|Medium|High|Auto)\",\"render_scale_mean\":[0-9.]+"
        ",\"render_scale_min\":[0-9.]+\\}";
    EXPECT_TRUE(std::regex_match(json, std::regex(pattern))) << json;
    EXPECT_NE(json.find("\"frame_wall_ms_max\":40.000"), std::string::npos) << json;
    // The middle sample is 6.004, yet 6.005 is expected: a percentile is read from its bin and not
    // from the sample, unlike the maximum above, which is exact.
    EXPECT_NE(json.find("\"frame_ms_p50\":6.005"), std::string::npos) << json;
    EXPECT_NE(json.find("\"fixed_steps\":4,"), std::string::npos) << json;
    // The renderer's counts are per frame.
    EXPECT_NE(json.find("\"draw_calls\":6.7,"), std::string::npos) << json;
    // Two frames of 3001 triangles over three frames make 2000.67, printed as a whole number; the
    // draw calls are 20 / 3.
    EXPECT_NE(json.find("\"triangles\":2001,"), std::string::npos) << json;
    // The level of the last frame, and the mean and lowest scale the 3D view was drawn at.
    EXPECT_NE(json.find("\"quality\":\"Auto\""), std::string::npos) << json;
    // (1.0 + 0.5) / 2: the frame that drew nothing is left out, or the mean would be 0.5.
    EXPECT_NE(json.find("\"render_scale_mean\":0.750,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"render_scale_min\":0.500}"), std::string::npos) << json;
}

}  // namespace
