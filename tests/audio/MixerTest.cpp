/*
 * Plays the audio device's part for a 48 kHz mixer: the tests start voices on simple generators,
 * pull interleaved stereo with mix() and compare the samples with levels worked out by hand.
 * Constant generators let a gain be read straight from one sample. Because gains ramp, tests of a
 * final level mix kSettle frames and look at the last frame, while tests of a ramp look at the
 * first. A Voice handle must stay in scope for as long as its voice should sound, and finished
 * one-shots keep their slot until reapFinished() runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "tests/support/LogCapture.h"

using engine::Mixer;
using engine::Voice;

namespace {
constexpr int kRate = 48000;
constexpr int kSettle = 4096;  // many fade lengths: gains have reached their targets

// `calls` adds up frames, not invocations, so a test can tell how far the voice has advanced. The
// generator keeps the raw pointer, so the counter must outlive its use by the mixer.
engine::Generator constant(float value, int* calls = nullptr) {
    return [value, calls](float* out, int frames, int) {
        if (calls) *calls += frames;
        for (int i = 0; i < 2 * frames; ++i) out[i] = value;
    };
}

// The buffer holds left and right in turn: frame f is at 2 * f and 2 * f + 1. The loud fill
// exposes a mixer that adds to the buffer or leaves part of it unwritten.
std::vector<float> mix(Mixer& m, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 123.0f);  // must be overwritten
    m.mix(out.data(), frames);
    return out;
}

// `from` is a sample index, so callers double a frame count. The comparison is exact: a fade that
// merely gets very small does not pass.
bool allZero(const std::vector<float>& v, size_t from = 0) {
    for (size_t i = from; i < v.size(); ++i)
        if (v[i] != 0.0f) return false;
    return true;
}
}  // namespace

struct GainCase {
    const char* name;
    float volume, pan, master;
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

// Balance law: the centre leaves both channels alone; panning only ever turns the far side down.
TEST_P(MixerGain, VolumePanAndMasterSetTheChannelLevels) {
    const GainCase c = GetParam();
    auto m = Mixer::create(kRate);
    Voice v = m->createVoice(constant(0.5f));
    ASSERT_TRUE(v);
    v.setVolume(c.volume);
    v.setPan(c.pan);
    m->setMasterVolume(c.master);
    const auto out = mix(*m, kSettle);
    // QuieterHalfRight: 0.5 * 0.8 * 1 gives 0.4; the left is scaled by min(1, 0.5) to 0.2, the
    // right by min(1, 1.5), held at 1, and stays 0.4.
    const float left = 0.5f * c.volume * c.master * std::min(1.0f, 1.0f - c.pan);
    const float right = 0.5f * c.volume * c.master * std::min(1.0f, 1.0f + c.pan);
    EXPECT_NEAR(out[out.size() - 2], left, 1e-4f);
    EXPECT_NEAR(out[out.size() - 1], right, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerGain,
                         ::testing::Values(GainCase{"FullCentre", 1.0f, 0.0f, 1.0f},
                                           GainCase{"QuieterCentre", 0.4f, 0.0f, 1.0f},
                                           GainCase{"HardLeft", 1.0f, -1.0f, 1.0f},
                                           GainCase{"HardRight", 1.0f, 1.0f, 1.0f},
                                           GainCase{"QuieterHalfRight", 0.8f, 0.5f, 1.0f},
                                           GainCase{"SlightlyLeftAtHalfMaster", 1.0f, -0.25f, 0.5f},
                                           GainCase{"MasterMuted", 1.0f, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<GainCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(Mixer, VolumeChangesAreRampedNotStepped) {
    auto m = Mixer::create(kRate);
    Voice v = m->createVoice(constant(0.5f));
    // Plays at full level first, so that the volume change has an old level to ramp down from.
    mix(*m, kSettle);
    v.setVolume(0.0f);
    const auto out = mix(*m, kSettle);
    EXPECT_GT(out[0], 0.45f);  // the first frame is still near the old level
    EXPECT_NEAR(out[out.size() - 1], 0.0f, 1e-5f);
    // Steps by two to compare each left sample with the one a frame earlier: the ramp may hold or
    // fall, but never rise.
    for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(out[i], out[i - 2]) << "frame " << i / 2;
}

TEST(Mixer, PauseFadesToExactSilenceAndFreezesVoices) {
    auto m = Mixer::create(kRate);
    int calls = 0;
    Voice v = m->createVoice(constant(0.5f, &calls));
    mix(*m, 1024);

    m->setPaused(true);
    const auto fading = mix(*m, 1024);
    EXPECT_GT(fading[0], 0.45f);  // a fade, not a cut
    // Rounded up, so a frame only partly covered by the fade still counts as fading; doubled below
    // to index samples.
    const auto fadeFrames = static_cast<size_t>(std::ceil(Mixer::kFadeSeconds * kRate));
    EXPECT_TRUE(allZero(fading, 2 * fadeFrames));

    // Counted only after the fading buffer, as voices may still be pulled while the fade runs. The
    // three silent buffers after it must add nothing.
    const int callsBefore = calls;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(allZero(mix(*m, 1024)));
    EXPECT_EQ(calls, callsBefore) << "voices must not advance while paused";

    m->setPaused(false);
    const auto resumed = mix(*m, kSettle);
    EXPECT_NEAR(resumed[resumed.size() - 1], 0.5f, 1e-4f);
    EXPECT_GT(calls, callsBefore);
}

TEST(Mixer, HasSixteenVoicesAndSaysOnceWhenFull) {
    auto m = Mixer::create(kRate);
    // Captures before the slots fill up, so the two refusals below, one from each way to start a
    // sound, must share a single line.
    testsupport::LogCapture log;
    std::vector<Voice> voices;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        voices.push_back(m->createVoice(constant(0.01f)));
        ASSERT_TRUE(voices.back()) << "voice " << i;
    }
    EXPECT_FALSE(m->createVoice(constant(0.01f)));
    EXPECT_FALSE(m->playOneShot(constant(0.01f), 0.1));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(m->activeVoices(), Mixer::kMaxVoices);

    // Freeing one slot from the middle must make room at once, without a call to reapFinished().
    voices[3].destroy();
    EXPECT_FALSE(voices[3]);
    EXPECT_TRUE(m->createVoice(constant(0.01f)));
}

TEST(Mixer, TheHandleOwnsTheVoice) {
    auto m = Mixer::create(kRate);
    {
        Voice scoped = m->createVoice(constant(0.5f));
        EXPECT_EQ(m->activeVoices(), 1);
    }
    EXPECT_EQ(m->activeVoices(), 0);
    EXPECT_TRUE(allZero(mix(*m, 256)));

    Voice a = m->createVoice(constant(0.5f));
    Voice b = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(m->activeVoices(), 1);
    Voice c = m->createVoice(constant(0.25f));
    // Two voices are active before this move and one after it. The 0.25 below shows that the
    // survivor is c's: b's old voice would give 0.5, both together 0.75.
    b = std::move(c);  // the voice b held is stopped
    EXPECT_EQ(m->activeVoices(), 1);
    const auto out = mix(*m, 256);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
}

TEST(Mixer, AHandleOutlivingItsMixerIsInert) {
    // Declared outside the block so that the mixer dies first. The calls after it must do nothing,
    // and volume() reads 0, not the 0.3 just set.
    Voice v;
    {
        auto m = Mixer::create(kRate);
        v = m->createVoice(constant(0.5f));
        ASSERT_TRUE(v);
    }
    EXPECT_FALSE(v);
    v.setVolume(0.3f);
    v.setPan(1.0f);
    EXPECT_EQ(v.volume(), 0.0f);
    v.destroy();
}

TEST(Mixer, OneShotsPlayTheirLengthThenFreeThemselves) {
    auto m = Mixer::create(kRate);
    ASSERT_TRUE(m->playOneShot(constant(0.5f), 0.01));
    const auto out = mix(*m, 1024);
    // 0.01 s is 480 frames: the last audible frame is 479, at sample 958 and still at full level,
    // and silence starts at sample 960.
    const size_t length = static_cast<size_t>(0.01 * kRate);
    EXPECT_NEAR(out[2 * (length - 1)], 0.5f, 1e-6f);
    EXPECT_TRUE(allZero(out, 2 * length));
    EXPECT_EQ(m->activeVoices(), 1);  // freed on the main thread, not the audio thread
    m->reapFinished();
    EXPECT_EQ(m->activeVoices(), 0);
}

TEST(Mixer, AFailingGeneratorIsMutedAndReportedOnce) {
    auto m = Mixer::create(kRate);
    int throws = 0;
    Voice bad = m->createVoice([&throws](float*, int, int) {
        ++throws;
        throw std::runtime_error("broken synth");
    });
    Voice good = m->createVoice(constant(0.25f));
    testsupport::LogCapture log;
    auto out = mix(*m, 256);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    // The second round of mix() and reapFinished() gives the broken voice its chance to be called
    // or reported again; both counts must stay at one.
    m->reapFinished();
    mix(*m, 256);
    m->reapFinished();
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.levels().at(0), engine::LogLevel::Error);
    EXPECT_TRUE(bad);  // its owner still holds it; it just stays quiet
}

TEST(Mixer, TheBusStaysWithinFullScaleAndFinite) {
    auto m = Mixer::create(kRate);
    std::vector<Voice> voices;
    // Fifteen voices at 1.0 would add up to 15, and the NaN voice would spoil any plain sum it
    // joined.
    for (int i = 0; i < Mixer::kMaxVoices - 1; ++i)
        voices.push_back(m->createVoice(constant(1.0f)));
    voices.push_back(m->createVoice(constant(std::numeric_limits<float>::quiet_NaN())));
    const auto loud = mix(*m, 1024);
    for (float s : loud) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::fabs(s), 1.0f);
    }
    voices.back().destroy();
    // Dropping the other handles stops their voices, which leaves one voice at 0.5 to show that
    // the bus recovers after the overload and the NaN.
    voices.resize(1);
    voices[0].setVolume(0.5f);
    const auto quiet = mix(*m, kSettle);
    EXPECT_NEAR(quiet[quiet.size() - 1], 0.5f, 1e-4f);  // normal levels pass untouched
}

TEST(Mixer, BufferSizeDoesNotChangeTheResult) {
    auto make = [] {
        auto m = Mixer::create(kRate);
        return m;
    };
    // Each call returns a generator with its own phase starting at 0, so both mixers get the same
    // signal. The phase carries over between buffers, which keeps the sine continuous however it
    // is cut.
    auto sine = [] {
        return [phase = 0.0](float* out, int frames, int rate) mutable {
            for (int i = 0; i < frames; ++i) {
                out[2 * i] = out[2 * i + 1] = static_cast<float>(0.5 * std::sin(phase));
                phase += 2.0 * M_PI * 440.0 / rate;
            }
        };
    };
    auto whole = make();
    auto pieces = make();
    Voice a = whole->createVoice(sine());
    Voice b = pieces->createVoice(sine());
    a.setPan(0.3f);
    b.setPan(0.3f);
    const auto once = mix(*whole, 3000);
    std::vector<float> joined;
    // The pieces add up to the same 3000 frames, in sizes from a single frame to 1024.
    for (int n : {1, 511, 700, 1024, 764}) {
        auto part = mix(*pieces, n);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    ASSERT_EQ(joined.size(), once.size());
    for (size_t i = 0; i < once.size(); ++i) ASSERT_FLOAT_EQ(joined[i], once[i]) << "sample " << i;
}
