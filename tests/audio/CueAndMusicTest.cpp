#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/CueSynth.h"
#include "engine/audio/MusicLoopSynth.h"
#include "tests/audio/SignalAnalysis.h"

using engine::CueNote;
using engine::CueSynth;
using engine::Instrument;
using engine::MusicLoopSynth;
using engine::MusicPattern;
using engine::MusicTrack;
using Wave = engine::synth::Wave;

namespace {
constexpr int kRate = 48000;

// The largest jump from one sample to the next: a click shows as one far above the rest.
float largestStep(const std::vector<float>& x, size_t from, size_t to) {
    float worst = 0.0f;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < x.size(); ++i)
        worst = std::max(worst, std::fabs(x[i] - x[i - 1]));
    return worst;
}
}  // namespace

// Every shape starts and ends on silence, stays within its level, and the cue ends on time.
TEST(CueSynth, NotesStartAndEndSilentAndTheCueEndsOnTime) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Noise}) {
        CueNote n;
        n.start = 0.05f;
        n.frequency = 880.0f;
        n.length = 0.2f;
        n.level = 0.5f;
        n.wave = wave;
        n.glideTo = 440.0f;
        CueSynth cue({n});
        EXPECT_NEAR(cue.seconds(), 0.25, 1e-6);
        const auto x = audiotest::renderLeft(cue, 0.4, kRate);
        const auto startAt = static_cast<size_t>(0.05 * kRate);
        const auto endAt = static_cast<size_t>(0.25 * kRate);
        EXPECT_EQ(audiotest::peak(std::vector<float>(x.begin(), x.begin() + startAt)), 0.0f);
        EXPECT_LT(std::fabs(x[startAt + 1]), 0.05f);  // a soft attack, no click
        EXPECT_LT(std::fabs(x[endAt - 2]), 0.02f);    // lands on zero
        EXPECT_EQ(audiotest::peak(std::vector<float>(x.begin() + endAt + 1, x.end())), 0.0f);
        EXPECT_GT(audiotest::rms(x, startAt, endAt), 0.01);
        EXPECT_LE(audiotest::peak(x), 0.5f * 1.3f);  // band-limited edges overshoot a little
    }
}

// The loop point is one step boundary among the others: no jump there larger than anywhere in
// the loop, and the second pass sounds like the first once the first notes' tails have gone.
TEST(MusicLoopSynth, LoopsWithoutAGlitch) {
    MusicPattern p;
    p.bpm = 150.0f;
    MusicTrack bass;
    bass.instrument = Instrument::Bass;
    bass.level = 0.3f;
    bass.gateSteps = 2.0f;
    bass.notes = MusicLoopSynth::parseRow("E2 . E3 . G2 . A2 B2");
    MusicTrack pad;
    pad.instrument = Instrument::Pad;
    pad.level = 0.2f;
    pad.gateSteps = 7.5f;
    pad.notes = MusicLoopSynth::parseRow("E4 . . . . . . .");
    MusicTrack kick;
    kick.instrument = Instrument::Kick;
    kick.level = 0.4f;
    kick.notes = MusicLoopSynth::parseRow("C2 . . . C2 . . .");
    p.tracks = {bass, pad, kick};
    MusicLoopSynth music(p);
    ASSERT_EQ(music.steps(), 8);
    const double loop = music.loopSeconds();
    const auto x = audiotest::renderLeft(music, 3.0 * loop, kRate);
    const auto loopFrames = static_cast<size_t>(std::lround(loop * kRate));
    const float aroundLoopPoint = largestStep(x, 2 * loopFrames - 200, 2 * loopFrames + 200);
    const float inTheLoop = largestStep(x, loopFrames + 200, 2 * loopFrames - 200);
    EXPECT_LE(aroundLoopPoint, inTheLoop * 1.05f);
    // Second and third passes alike: the loop does not drift or restart differently.
    double diff = 0.0;
    for (size_t i = 0; i < loopFrames; ++i)
        diff = std::max(diff,
                        static_cast<double>(std::fabs(x[loopFrames + i] - x[2 * loopFrames + i])));
    EXPECT_LT(diff, 0.05);
    EXPECT_GT(audiotest::rms(x), 0.02);
}

TEST(MusicLoopSynth, ReadsNoteRows) {
    EXPECT_EQ(MusicLoopSynth::parseRow("C4 . A4 C#5 Bb3 -"),
              (std::vector<int>{60, MusicLoopSynth::kRest, 69, 73, 58, MusicLoopSynth::kRest}));
    std::string error;
    EXPECT_TRUE(MusicLoopSynth::parseRow("C44", &error).empty());
    EXPECT_FALSE(error.empty());
}
