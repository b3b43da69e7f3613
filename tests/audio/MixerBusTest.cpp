#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

using engine::AudioBus;
using engine::Mixer;
using engine::Voice;
using engine::VoiceOptions;

namespace {
constexpr int kRate = 48000;
constexpr int kSettle = 48000;  // a second: every fade, the duck's too, has settled

engine::Generator constant(float value) {
    return [value](float* out, int frames, int) {
        for (int i = 0; i < 2 * frames; ++i) out[i] = value;
    };
}

VoiceOptions on(AudioBus bus, bool followsPause = true, std::string name = "") {
    VoiceOptions o;
    o.bus = bus;
    o.followsPause = followsPause;
    o.name = std::move(name);
    return o;
}

float last(Mixer& m, int frames = kSettle) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    m.mix(out.data(), frames);
    return out[out.size() - 2];
}
}  // namespace

struct BusCase {
    const char* name;
    float effects, music, master;
};

class MixerBuses : public ::testing::TestWithParam<BusCase> {};

// Each bus scales its own voices only, under the master; a bus at 0 is exact silence.
TEST_P(MixerBuses, EachBusScalesOnlyItsOwnVoices) {
    const BusCase c = GetParam();
    for (AudioBus bus : {AudioBus::Effects, AudioBus::Music}) {
        auto m = Mixer::create(kRate);
        Voice v = m->createVoice(constant(0.1f), on(bus));
        m->setBusVolume(AudioBus::Effects, c.effects);
        m->setBusVolume(AudioBus::Music, c.music);
        m->setMasterVolume(c.master);
        const float busGain = bus == AudioBus::Effects ? c.effects : c.music;
        const float got = last(*m);
        EXPECT_NEAR(got, 0.1f * busGain * c.master, 1e-4f)
            << (bus == AudioBus::Music ? "music" : "effects");
        if (busGain == 0.0f || c.master == 0.0f) {
            EXPECT_EQ(got, 0.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, MixerBuses,
                         ::testing::Values(BusCase{"all_full", 1, 1, 1},
                                           BusCase{"music_muted", 1, 0, 1},
                                           BusCase{"effects_muted", 0, 1, 1},
                                           BusCase{"halves", 0.5f, 0.25f, 0.5f},
                                           BusCase{"master_muted", 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pause stops the world's voices; the music and a frozen screen's own sounds play on, and the
// music sinks while the duck holds.
TEST(MixerBuses, PauseStopsOnlyTheVoicesThatFollowItAndTheDuckLowersMusic) {
    auto m = Mixer::create(kRate);
    Voice car = m->createVoice(constant(0.1f), on(AudioBus::Effects, true));
    Voice music = m->createVoice(constant(0.2f), on(AudioBus::Music, false));
    EXPECT_NEAR(last(*m), 0.3f, 1e-4f);
    m->setPaused(true);
    m->setMusicDuck(0.25f);
    EXPECT_NEAR(last(*m, 3 * kSettle), 0.05f, 1e-4f);
    m->setPaused(false);
    m->setMusicDuck(1.0f);
    EXPECT_NEAR(last(*m, 3 * kSettle), 0.3f, 1e-4f);
}

// The list of playing sounds names what was started, and drops a one-shot once it has played.
TEST(MixerBuses, PlayingSoundsListsNamedVoicesUntilTheyEnd) {
    auto m = Mixer::create(kRate);
    Voice music = m->createVoice(constant(0.1f), on(AudioBus::Music, false, "music"));
    ASSERT_TRUE(
        m->playOneShot(constant(0.1f), 0.01, 1.0f, 0.0f, on(AudioBus::Effects, false, "chime")));
    EXPECT_EQ(m->playingSounds(), (std::vector<std::string>{"music", "chime"}));
    last(*m, 480);
    EXPECT_EQ(m->playingSounds(), (std::vector<std::string>{"music"}));
    m->reapFinished();
    EXPECT_EQ(m->activeVoices(), 1);
}

// Without a device the one-shots still end in game time, except those the pause holds.
TEST(MixerBuses, UnheardTimeEndsOneShotsButNotPausedOnes) {
    auto m = Mixer::create(kRate);
    ASSERT_TRUE(
        m->playOneShot(constant(0.1f), 0.1, 1.0f, 0.0f, on(AudioBus::Effects, true, "world")));
    ASSERT_TRUE(
        m->playOneShot(constant(0.1f), 0.1, 1.0f, 0.0f, on(AudioBus::Effects, false, "screen")));
    m->setPaused(true);
    m->advanceUnheard(kRate / 5);
    EXPECT_EQ(m->playingSounds(), (std::vector<std::string>{"world"}));
    m->setPaused(false);
    m->advanceUnheard(kRate / 5);
    EXPECT_TRUE(m->playingSounds().empty());
}

// A voice let go with a fade falls to silence without a jump and then frees its slot; the handle
// is empty at once.
TEST(MixerBuses, AFadedOutVoiceFallsSmoothlyAndIsFreed) {
    auto m = Mixer::create(kRate);
    Voice v = m->createVoice(constant(0.5f), on(AudioBus::Music, false, "music"));
    last(*m, 4800);
    v.fadeOutAndDestroy();
    EXPECT_FALSE(v);
    EXPECT_TRUE(m->playingSounds().empty());
    const int fade = static_cast<int>(Mixer::kFadeOutSeconds * kRate) + 1;
    std::vector<float> out(2 * static_cast<size_t>(fade) + 2 * 480);
    m->mix(out.data(), fade + 480);
    float jump = 0.0f;
    for (size_t i = 2; i < out.size(); i += 2)
        jump = std::max(jump, std::fabs(out[i] - out[i - 2]));
    EXPECT_LT(jump, 0.01f);  // 0.5 straight to 0 would be a click
    EXPECT_GT(out[0], 0.4f);
    EXPECT_EQ(out[out.size() - 2], 0.0f);
    m->reapFinished();
    EXPECT_EQ(m->activeVoices(), 0);
}

// However many loud voices pile up, the sum stays under -1 dBFS.
TEST(MixerBuses, TheLimiterKeepsTheSumUnderMinusOneDbfs) {
    auto m = Mixer::create(kRate);
    std::vector<Voice> voices;
    for (int i = 0; i < Mixer::kMaxVoices; ++i)
        voices.push_back(m->createVoice(constant(i % 2 ? 0.9f : 1.0f)));
    std::vector<float> out(2 * 4800);
    m->mix(out.data(), 4800);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, std::pow(10.0f, -1.0f / 20.0f));
    EXPECT_GT(peak, 0.8f);  // limited, not muted
}
