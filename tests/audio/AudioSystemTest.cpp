/*
 * Runs the audio system mostly without a device, by asking it for blocks of samples and measuring
 * how loud they are. The tests cover the log line that tells how opening went, the pause taken
 * from the world at frame boundaries, the release of finished tones, and voices and worlds that
 * outlive the system. One test uses SDL's dummy driver to mix on a real audio thread. The current
 * system is a global, so each test builds its own and lets it go before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

using engine::AudioSystem;

namespace {
// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may overwrite the memory getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, as an empty value is not the same
        // as none.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Two floats per frame, left and right. The buffer starts at 1.0, so a mix that left samples
// unwritten would show up as loud, never as silence.
std::vector<float> mix(AudioSystem& a, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 1.0f);
    a.mix(out.data(), frames);
    return out;
}

// The loudest sample from an index on. The index counts floats, so callers double their frame
// numbers.
float peak(const std::vector<float>& v, size_t from = 0) {
    float p = 0.0f;
    for (size_t i = from; i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

std::shared_ptr<engine::EngineSoundSynth> idlingEngine() {
    auto synth = std::make_shared<engine::EngineSoundSynth>();
    synth->setRpm(900.0f);
    synth->setThrottle(0.2f);
    return synth;
}
}  // namespace

struct NoDeviceCase {
    const char* what;
    AudioSystem::Mode mode;
    const char* driver;  // SDL_AUDIODRIVER for the run; nullptr leaves it alone
};

class AudioWithoutDevice : public ::testing::TestWithParam<NoDeviceCase> {};

TEST_P(AudioWithoutDevice, SaysSoInOneLineAndOtherwiseWorks) {
    const NoDeviceCase c = GetParam();
    // Declared before the system so that the variable is in place when the driver is chosen, and
    // empty when the case leaves it alone.
    std::optional<ScopedEnv> env;
    if (c.driver) env.emplace("SDL_AUDIODRIVER", c.driver);
    testsupport::LogCapture log;
    // Held in an optional so that the test can destroy it early and look at what is left.
    std::optional<AudioSystem> audio;
    ASSERT_NO_THROW(audio.emplace(c.mode)) << c.what;
    EXPECT_FALSE(audio->hasDevice());
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_EQ(log.levels()[0], engine::LogLevel::Info);
    EXPECT_EQ(AudioSystem::current(), &*audio);
    EXPECT_EQ(audio->sampleRate(), AudioSystem::kPreferredSampleRate);

    engine::Voice engine = audio->createVoice(idlingEngine());
    EXPECT_TRUE(engine);
    EXPECT_TRUE(audio->playClick());
    EXPECT_GT(peak(mix(*audio, 4800)), 0.0f);  // the mix runs; there is just nobody to hear it
    audio->beginFrame();
    audio->endFrame();
    audio->setSuspended(true);
    // Still the one line from the start: playing, frames and suspending add none.
    EXPECT_EQ(log.lines().size(), 1u);

    audio.reset();
    EXPECT_EQ(AudioSystem::current(), nullptr);
    // The handle outlives its system and must turn false instead of pointing into it.
    EXPECT_FALSE(engine);
}

INSTANTIATE_TEST_SUITE_P(Ways, AudioWithoutDevice,
                         ::testing::Values(NoDeviceCase{"headless", AudioSystem::Mode::NoDevice,
                                                        nullptr},
                                           NoDeviceCase{"no such driver", AudioSystem::Mode::Device,
                                                        "no-such-sound-driver"}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names may not contain spaces.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(AudioSystem, FollowsTheGlobalAudioPause) {
    engine::World world;
    // The world is declared first and so outlives the system registered with it.
    AudioSystem audio(AudioSystem::Mode::NoDevice);
    world.addSubsystem(&audio);
    engine::Voice engine = audio.createVoice(idlingEngine());
    // The first block is thrown away so that the sound has started before it is measured.
    mix(audio, 4800);
    ASSERT_GT(peak(mix(audio, 4800)), 0.01f);

    // Switched on during the frame's callbacks: silent from the end of that frame.
    engine::AudioListener::setPaused(true);
    world.endOfFrame();
    EXPECT_TRUE(audio.paused());
    const auto fading = mix(audio, 1024);
    // The fade-out may still be heard, so the check starts after it: kFadeSeconds in frames, plus
    // one for a cut-off fraction, times two channels.
    EXPECT_EQ(
        peak(fading, 2 * static_cast<size_t>(engine::Mixer::kFadeSeconds * audio.sampleRate() + 1)),
        0.0f);
    EXPECT_EQ(peak(mix(audio, 4800)), 0.0f);
    // Starting a frame must not lift the pause while the listener is still paused.
    audio.beginFrame();
    EXPECT_EQ(peak(mix(audio, 4800)), 0.0f);

    engine::AudioListener::setPaused(false);
    audio.beginFrame();
    EXPECT_FALSE(audio.paused());
    EXPECT_GT(peak(mix(audio, 4800)), 0.01f);
}

TEST(AudioSystem, ANewSystemStartsInTheWorldsPauseState) {
    engine::World world;
    // Set before the system exists, and no frame call comes before the mix, so the silence cannot
    // come from beginFrame or endOfFrame.
    world.audioPaused = true;
    AudioSystem audio(AudioSystem::Mode::NoDevice);
    engine::Voice engine = audio.createVoice(idlingEngine());
    EXPECT_EQ(peak(mix(audio, 4800)), 0.0f);
}

TEST(AudioSystem, LeavesTheWorldsFrameWhenDestroyed) {
    engine::World world;
    {
        AudioSystem audio(AudioSystem::Mode::NoDevice);
        world.addSubsystem(&audio);
        ASSERT_EQ(world.subsystems().size(), 1u);
    }
    EXPECT_TRUE(world.subsystems().empty());
    world.endOfFrame();  // would call into a destroyed system otherwise
}

TEST(AudioSystem, TonesAreFreedAtTheEndOfTheFrameAfterPlaying) {
    AudioSystem audio(AudioSystem::Mode::NoDevice);
    ASSERT_TRUE(audio.playTone(660.0f, 0.05f));
    EXPECT_EQ(audio.mixer().activeVoices(), 1);
    const auto out = mix(audio, 4800);
    EXPECT_GT(peak(out), 0.05f);
    // 50 ms at 48000 frames a second is 2400 frames, or 4800 floats; one more frame is allowed for
    // rounding.
    EXPECT_EQ(peak(out, 2 * 2400 + 2), 0.0f);  // over after 50 ms
    audio.endFrame();
    EXPECT_EQ(audio.mixer().activeVoices(), 0);
}

// SDL's dummy driver is built into every SDL2: it exercises the real device path without hardware.
TEST(AudioSystem, OpensADeviceAndMixesOnItsThread) {
    // Must come before the system, because SDL reads the variable when audio starts.
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    testsupport::LogCapture log;
    AudioSystem audio;
    if (!audio.hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_GT(audio.sampleRate(), 0);
    // Voices come and go while the audio thread mixes.
    for (int i = 0; i < 200; ++i) {
        engine::Voice v = audio.createVoice(idlingEngine());
        v.setVolume(0.5f);
        audio.playClick();
        audio.endFrame();
    }
    audio.setSuspended(true);
    audio.setSuspended(false);
}

// Whatever this machine has, opening the default device ends in exactly one line of its own: the
// device it got, or why there is none.
TEST(AudioSystem, TheDefaultDeviceReportsItsOutcomeInOneLine) {
    testsupport::LogCapture log;
    std::optional<AudioSystem> audio;
    ASSERT_NO_THROW(audio.emplace());
    EXPECT_EQ(log.lines().size(), 1u);
    // Holds with or without a device, so code that divides by the rate needs no special case.
    EXPECT_GT(audio->sampleRate(), 0);
}
