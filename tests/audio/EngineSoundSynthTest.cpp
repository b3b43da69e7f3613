/*
 * Checks the engine synth by rendering samples offline and measuring their dominant frequency,
 * level, peak and brightness. Most tests go through one helper that sets speed and throttle,
 * discards the fade-in and returns the steady part. Comparisons are mostly relative, between two
 * synths or two settings, so they do not depend on exact sample values. The jump tests need two
 * synths that have rendered the same amount, since only then do their noise and phases match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/EngineSoundSynth.h"
#include "tests/audio/SignalAnalysis.h"

using engine::EngineSoundSynth;
using namespace audiotest;

namespace {
constexpr int kRate = 24000;  // plenty for an engine note, and keeps the spectral scans quick

// Each call builds a new synth, so results do not depend on earlier renders. The settings passed
// to the constructor fix the cylinder count; speed and throttle are set afterwards.
std::vector<float> steady(int cylinders, float rpm, float throttle, double seconds = 0.5) {
    EngineSoundSynth::Settings settings;
    settings.cylinders = cylinders;
    EngineSoundSynth synth(settings);
    synth.setRpm(rpm);
    synth.setThrottle(throttle);
    renderLeft(synth, 0.15, kRate);  // let the level fade in
    return renderLeft(synth, seconds, kRate);
}

// A four-stroke fires every cylinder once per two crank revolutions.
double expectedFiringHz(int cylinders, float rpm) { return rpm / 60.0 / 2.0 * cylinders; }
}  // namespace

struct PitchCase {
    int cylinders;
    float rpm;
    float throttle;
};

class EnginePitch : public ::testing::TestWithParam<PitchCase> {};

// Throttle varies between the cases as well, because load may change the tone but must not move
// its strongest frequency.
TEST_P(EnginePitch, DominantFrequencyIsTheFiringFrequency) {
    const PitchCase c = GetParam();
    const auto samples = steady(c.cylinders, c.rpm, c.throttle);
    const double expected = expectedFiringHz(c.cylinders, c.rpm);
    const double found = dominantFrequency(samples, kRate, 10.0, 2500.0, 1.0);
    // Four cylinders at 900 rpm fire 30 times a second, which allows 3.2 Hz either way. The fixed
    // 2 Hz keeps the limit from becoming too narrow for the 1 Hz scan at low speeds.
    EXPECT_NEAR(found, expected, 0.04 * expected + 2.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EnginePitch,
                         ::testing::Values(PitchCase{4, 900, 0.0f}, PitchCase{4, 3000, 0.5f},
                                           PitchCase{4, 7500, 1.0f}, PitchCase{6, 2500, 0.3f},
                                           PitchCase{8, 1800, 1.0f}, PitchCase{8, 6000, 0.0f},
                                           PitchCase{2, 4000, 0.7f}),
                         [](const auto& info) {
                             // Throttle is left out of the name, so two cases with equal cylinders
                             // and speed would collide; GoogleTest needs unique names.
                             return std::to_string(info.param.cylinders) + "cyl_" +
                                    std::to_string(static_cast<int>(info.param.rpm)) + "rpm";
                         });

TEST(EngineSoundSynth, PitchRisesStepByStepFromIdleToRedline) {
    for (float throttle : {0.0f, 1.0f}) {
        double previous = 0.0;
        // Seven speeds from 800 to 8000 rpm; for four cylinders the firing frequency climbs from
        // about 26.7 to 266.7 Hz. The steps are whole numbers that a float holds exactly, so the
        // last one is reached.
        for (float rpm = 800.0f; rpm <= 8000.0f; rpm += 1200.0f) {
            const double f =
                dominantFrequency(steady(4, rpm, throttle, 0.4), kRate, 10.0, 2500.0, 1.0);
            // The comparison is strict, so a pitch that sticks at one value between two steps
            // fails too.
            EXPECT_GT(f, previous) << "rpm " << rpm << " throttle " << throttle;
            previous = f;
        }
    }
}

TEST(EngineSoundSynth, LoadMakesItLouderAndBrighter) {
    for (float rpm : {1500.0f, 4000.0f, 7000.0f}) {
        const auto coasting = steady(4, rpm, 0.0f);
        const auto loaded = steady(4, rpm, 1.0f);
        // Full throttle must be at least 20 percent louder than none at the same speed. The
        // centroid below must also rise by 15 percent, so turning up the volume alone would not be
        // enough.
        EXPECT_GT(rms(loaded), 1.2 * rms(coasting)) << "rpm " << rpm;
        EXPECT_GT(spectralCentroid(loaded, kRate, 20.0, 6000.0, 10.0),
                  1.15 * spectralCentroid(coasting, kRate, 20.0, 6000.0, 10.0))
            << "rpm " << rpm;
    }
}

TEST(EngineSoundSynth, AudibleButNeverClippingAcrossTheRange) {
    for (int cylinders : {3, 4, 8, 12})
        for (float rpm : {600.0f, 3000.0f, 8000.0f, EngineSoundSynth::kMaxRpm})
            for (float throttle : {0.0f, 1.0f}) {
                const auto s = steady(cylinders, rpm, throttle, 0.3);
                // Full scale is 1.0, so this limit keeps some headroom in all 32 combinations. The
                // lower bound on the level fails a synth that avoids clipping by being nearly
                // silent.
                EXPECT_LT(peak(s), 0.9f)
                    << cylinders << " cyl, " << rpm << " rpm, throttle " << throttle;
                EXPECT_GT(rms(s), 0.03)
                    << cylinders << " cyl, " << rpm << " rpm, throttle " << throttle;
            }
}

TEST(EngineSoundSynth, EngineOffIsExactSilence) {
    const auto s = steady(4, 0.0f, 1.0f, 0.2);
    // Exact zero is required even at full throttle, so no noise may remain when the speed is 0.
    EXPECT_EQ(peak(s), 0.0f);
}

TEST(EngineSoundSynth, VolumeScalesTheOutput) {
    EngineSoundSynth full, half;
    for (auto* s : {&full, &half}) {
        s->setRpm(3000.0f);
        s->setThrottle(0.5f);
    }
    half.setVolume(0.5f);
    const auto a = renderLeft(full, 0.5, kRate);
    const auto b = renderLeft(half, 0.5, kRate);
    // The first quarter second, 6000 samples, is skipped on both sides because a volume change is
    // eased in. After that half the volume must give half the level, within 1 percent of the full
    // one.
    EXPECT_NEAR(rms(b, kRate / 4), 0.5 * rms(a, kRate / 4), 0.01 * rms(a, kRate / 4));
}

// The levels before and after one change; each case alters either throttle or volume and keeps the
// other fixed.
struct Jump {
    const char* what;
    float throttleBefore, volumeBefore;
    float throttleAfter, volumeAfter;
};

class EngineJump : public ::testing::TestWithParam<Jump> {};

// A jump in throttle or volume is eased in, not applied from one sample to the next (a click). A
// twin synth that never sees the jump runs in lockstep (same seed, same speed, so the same noise
// and phases); the level ratio between the two shows how fast the change arrives.
TEST_P(EngineJump, ParameterJumpsAreEasedIn) {
    const Jump j = GetParam();
    constexpr int rate = 48000;
    // 96 samples at this rate, short enough to catch a change that arrives at once.
    constexpr size_t window = rate / 500;  // 2 ms
    EngineSoundSynth jumping, twin;
    for (auto* s : {&jumping, &twin}) {
        s->setRpm(2500.0f);
        s->setThrottle(j.throttleBefore);
        s->setVolume(j.volumeBefore);
        // Both synths settle at the old values for the same time, which also keeps them in step
        // before the jump.
        renderLeft(*s, 0.3, rate);
    }
    jumping.setThrottle(j.throttleAfter);
    jumping.setVolume(j.volumeAfter);
    const auto a = renderLeft(jumping, 0.6, rate);
    const auto b = renderLeft(twin, 0.6, rate);

    // Dividing by the twin's level in the same window cancels the pulses of the engine note, so
    // what remains is the effect of the jump.
    auto ratio = [&](size_t from) {
        return rms(a, from, from + window) / rms(b, from, from + window);
    };
    const double first = ratio(0);
    // Starts four windows, 8 ms, before the end, long after the jump has been eased in.
    const double settled = ratio(a.size() - 4 * window);
    // If the level did not change, the next check would say nothing about easing, so the test
    // stops here.
    ASSERT_GT(std::fabs(settled - 1.0), 0.25) << j.what << ": the jump should change the level";
    // The first 2 ms may cover less than 30 percent of the change. If a fade up settles at a ratio
    // of 5, the first window must stay below 2.2.
    EXPECT_LT(std::fabs(first - 1.0), 0.3 * std::fabs(settled - 1.0)) << j.what;
}

INSTANTIATE_TEST_SUITE_P(Jumps, EngineJump,
                         ::testing::Values(Jump{"gas", 0.0f, 1.0f, 1.0f, 1.0f},
                                           Jump{"lift", 1.0f, 1.0f, 0.0f, 1.0f},
                                           Jump{"fade up", 0.5f, 0.2f, 0.5f, 1.0f},
                                           Jump{"fade down", 0.5f, 1.0f, 0.5f, 0.1f}),
                         [](const auto& info) {
                             // Spaces are not allowed in test names, so "fade up" becomes
                             // "fade_up".
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(EngineSoundSynth, OutOfRangeAndNonFiniteInputsAreClamped) {
    EngineSoundSynth synth;
    // Comparisons with NaN are false, so a plain range clamp could let it through; here it has to
    // end up as 0.
    synth.setRpm(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(synth.rpm(), 0.0f);
    synth.setRpm(1e9f);
    EXPECT_EQ(synth.rpm(), EngineSoundSynth::kMaxRpm);
    synth.setRpm(-50.0f);
    EXPECT_EQ(synth.rpm(), 0.0f);
    // Infinity counts as invalid and gives 0, not the upper limit, whereas the finite 3.0 below is
    // clamped to 1.
    synth.setThrottle(std::numeric_limits<float>::infinity());
    EXPECT_EQ(synth.throttle(), 0.0f);
    synth.setThrottle(3.0f);
    EXPECT_EQ(synth.throttle(), 1.0f);
    synth.setVolume(-1.0f);
    EXPECT_EQ(synth.volume(), 0.0f);
}
