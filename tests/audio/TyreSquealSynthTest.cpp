/*
 * Renders the tyre squeal synth offline and measures it: exact silence below the slip threshold, a
 * level that grows above it, a strongest frequency near pitchHz, a gradual release and a peak with
 * headroom. Steady-state checks go through steady(), which uses a fresh synth for each
 * measurement, while the release test keeps one synth across two renders because the change
 * between them is what it measures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/TyreSquealSynth.h"
#include "tests/audio/SignalAnalysis.h"

using engine::TyreSquealSynth;
using namespace audiotest;

namespace {
constexpr int kRate = 48000;
constexpr double kAudible = 0.01;  // -40 dBFS: clearly heard over an engine at game volume

std::vector<float> steady(const TyreSquealSynth::Settings& settings, float slip,
                          double seconds = 0.4) {
    TyreSquealSynth synth(settings);
    synth.setSlip(slip);
    // Rendered and thrown away: the synth keeps its state between renders, so the part returned
    // starts 0.2 s in, past the onset.
    renderLeft(synth, 0.2, kRate);
    return renderLeft(synth, seconds, kRate);
}

TyreSquealSynth::Settings withThreshold(float threshold) {
    TyreSquealSynth::Settings s;
    s.threshold = threshold;
    return s;
}
}  // namespace

class SquealThreshold : public ::testing::TestWithParam<float> {};

TEST_P(SquealThreshold, ExactSilenceBelowAndAudibleAbove) {
    const float threshold = GetParam();
    const auto settings = withThreshold(threshold);
    // For a threshold of 0.15 the silent slips are 0, 0.075 and 0.13, and the audible ones below
    // are 0.23, 0.31 and 1.
    for (float slip : {0.0f, 0.5f * threshold, threshold - 0.02f})
        EXPECT_EQ(peak(steady(settings, slip)), 0.0f)
            << "slip " << slip << " under threshold " << threshold;

    double previous = 0.0;
    for (float slip : {threshold + 0.08f, threshold + 0.16f, 1.0f}) {
        const double level = rms(steady(settings, slip));
        EXPECT_GT(level, kAudible) << "slip " << slip << " over threshold " << threshold;
        EXPECT_GT(level, previous) << "slip " << slip << ": more slip, louder squeal";
        previous = level;
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SquealThreshold, ::testing::Values(0.15f, 0.3f, 0.6f),
                         [](const ::testing::TestParamInfo<float>& i) {
                             // Test names cannot hold a decimal point, so 0.15 becomes
                             // SlipRatio15Percent. Adding 0.5 rounds to the nearest whole number
                             // where the cast alone would cut down.
                             return "SlipRatio" +
                                    std::to_string(static_cast<int>(i.param * 100.0f + 0.5f)) +
                                    "Percent";
                         });

TEST(TyreSquealSynth, PitchFollowsTheTyresSetting) {
    double previous = 0.0;
    for (float pitch : {600.0f, 900.0f, 1400.0f}) {
        TyreSquealSynth::Settings s;
        s.pitchHz = pitch;
        // The scan reaches 4000 Hz, above twice the highest pitch, so an overtone stronger than
        // the fundamental would fail the test. The 12 % tolerance allows 72 Hz either side of 600.
        const double found = dominantFrequency(steady(s, 1.0f, 0.5), kRate, 200.0, 4000.0, 2.0);
        EXPECT_NEAR(found, pitch, 0.12 * pitch);
        EXPECT_GT(found, previous);
        previous = found;
    }
}

TEST(TyreSquealSynth, FadesToExactSilenceWhenTheTyresGripAgain) {
    TyreSquealSynth synth;
    synth.setSlip(1.0f);
    const auto sliding = renderLeft(synth, 0.3, kRate);
    // Skips the first 0.1 s, so the onset does not lower the sliding level that the release is
    // compared with.
    ASSERT_GT(rms(sliding, kRate / 10), kAudible);
    synth.setSlip(0.0f);
    const auto release = renderLeft(synth, 0.6, kRate);
    // No cut: the first moments after letting go are still near the sliding level.
    EXPECT_GT(rms(release, 0, kRate / 100), 0.5 * rms(sliding, kRate / 10));
    // The last 0.1 s of the release: the fade must have reached exact zero within half a second.
    const std::vector<float> tail(release.begin() + kRate / 2, release.end());
    EXPECT_EQ(peak(tail), 0.0f);
}

TEST(TyreSquealSynth, NeverClips) {
    TyreSquealSynth synth;
    // Full slip at full volume, with the other settings at their defaults, must still peak below
    // 0.9 of full scale.
    synth.setSlip(1.0f);
    synth.setVolume(1.0f);
    EXPECT_LT(peak(renderLeft(synth, 1.0, kRate)), 0.9f);
}
