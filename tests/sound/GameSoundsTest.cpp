/*
 * Renders cues, test tones and music loops into memory and judges them mostly by peak sample, with
 * no sound device involved. The cue and volume calls name no mixer: they act on the AudioSystem
 * the test built last, so a test creates its own before playing anything. Volumes travel from the
 * current Prefs store through SoundVolumes to the mixer's buses, and the fixture swaps in an
 * in-memory store for that. Both the store and the mixer are shared state, which is why the cases
 * keep replacing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/audio/MusicLoopSynth.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefsKeys.h"
#include "game/sound/GameSounds.h"
#include "game/sound/MusicLoops.h"
#include "game/sound/SoundVolumes.h"

using engine::AudioSystem;

namespace {
std::vector<float> mix(AudioSystem& audio, int frames) {
    // Two floats per frame, left and right: 4800 frames need 9600. Each call moves the mixer on,
    // so a second call hears the stretch after the first.
    std::vector<float> out(2 * static_cast<size_t>(frames));
    audio.mix(out.data(), frames);
    return out;
}

float peak(const std::vector<float>& x) {
    float p = 0.0f;
    // The absolute value makes a negative swing count: a wave between -0.2 and 0.2 gives 0.2. An
    // empty buffer gives 0.
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

bool playing(AudioSystem& audio, std::string_view name) {
    const auto names = audio.playingSounds();
    return std::find(names.begin(), names.end(), std::string(name)) != names.end();
}

class GameSounds : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so volumes stored by one test cannot reach the
    // next.
    GameSounds() { engine::Prefs::setCurrent(engine::Prefs::inMemory()); }
    ~GameSounds() override { engine::Prefs::setCurrent(nullptr); }
    AudioSystem audio{AudioSystem::Mode::NoDevice};
};

struct EventCase {
    std::string_view name;
    std::function<void()> play;
};
}  // namespace

// Each event starts its own named cue in the mixer, and the cue is heard.
TEST_F(GameSounds, EveryEventStartsItsSound) {
    // finish() appears twice because its flag picks the cue: false must start kFinish, true
    // kNewBest.
    const std::vector<EventCase> cases = {
        {game::sounds::kDriftTick, [] { game::sounds::driftTick(3); }},
        {game::sounds::kZoneEnter, [] { game::sounds::zoneEnter(); }},
        {game::sounds::kZoneClear, [] { game::sounds::zoneClear(420); }},
        {game::sounds::kFinish, [] { game::sounds::finish(false); }},
        {game::sounds::kNewBest, [] { game::sounds::finish(true); }},
        {game::sounds::kGameOver, [] { game::sounds::gameOver(); }},
        {game::sounds::kCoin, [] { game::sounds::coin(); }},
        {game::sounds::kMenuMove, [] { game::sounds::menuMove(); }},
        {game::sounds::kMenuPress, [] { game::sounds::menuPress(); }},
        {game::sounds::kAdClose, [] { game::sounds::adClosed(); }},
    };
    for (const EventCase& c : cases) {
        // One mixer per case, or a cue still ringing from the case before would add to this one's
        // peak.
        AudioSystem fresh(AudioSystem::Mode::NoDevice);
        ASSERT_FALSE(playing(fresh, c.name));
        c.play();
        // Asked before any audio is mixed, while the cue cannot have run out yet.
        EXPECT_TRUE(playing(fresh, c.name)) << c.name;
        // The new best's sparkle comes after the fanfare: listen long enough for every cue.
        EXPECT_GT(peak(mix(fresh, 48000 * 2)), 0.005f) << c.name << " is silent";
    }
}

// A stored volume of 0 silences its bus and leaves the other one alone.
TEST_F(GameSounds, AStoredVolumeOfZeroSilencesThatBus) {
    struct Case {
        const char *key, *otherKey;
        engine::AudioBus silenced, heard;
    };
    for (const Case c : {Case{game::keys::kVolumeMusic, game::keys::kVolumeEffects,
                              engine::AudioBus::Music, engine::AudioBus::Effects},
                         Case{game::keys::kVolumeEffects, game::keys::kVolumeMusic,
                              engine::AudioBus::Effects, engine::AudioBus::Music}}) {
        // An empty store leaves everything but the two keys written below at its default.
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        AudioSystem fresh(AudioSystem::Mode::NoDevice);
        engine::VoiceOptions quiet, loud;
        quiet.bus = c.silenced;
        loud.bus = c.heard;
        // A square wave that flips sign every 40 floats, so 20 stereo frames. Its flat tops make
        // the measured peak equal 0.2 times the gain, whatever the phase.
        auto tone = [](float* out, int frames, int) {
            for (int i = 0; i < 2 * frames; ++i) out[i] = 0.2f * ((i / 40) % 2 ? 1.0f : -1.0f);
        };
        engine::Voice a = fresh.createVoice(tone, quiet);
        engine::Prefs::current().writeInt(c.key, 0);
        engine::Prefs::current().writeInt(c.otherKey, 100);
        game::SoundVolumes::apply();
        // Only the silenced voice exists so far, so the output must be exactly zero, with no
        // tolerance.
        EXPECT_EQ(peak(mix(fresh, 4800)), 0.0f) << c.key;
        engine::Voice b = fresh.createVoice(tone, loud);
        // Voice a is still running here: if it leaked through, the two equal tones could add up to
        // 0.4.
        EXPECT_NEAR(peak(mix(fresh, 4800)), 0.2f, 1e-3f) << c.key;
        // One step up and the silenced bus is back, quietly.
        a.destroy();
        // Both voices go, because the loud one at 0.2 would break the upper bound below.
        b.destroy();
        engine::Voice again = fresh.createVoice(tone, quiet);
        // Stepping both avoids asking which bus is silenced: that one goes from 0 to 10, the other
        // stays capped at 100. No apply() follows, so a step must reach the mixer by itself.
        game::SoundVolumes::stepMusic(+1);
        game::SoundVolumes::stepEffects(+1);
        const float back = peak(mix(fresh, 4800));
        EXPECT_GT(back, 0.0f) << c.key;
        // The bound is 0.04; a plain ten percent of the 0.2 tone would be 0.02.
        EXPECT_LT(back, 0.2f * 0.2f) << c.key;
    }
}

// Volumes move in steps of ten within 0..100; a value stored off the grid snaps onto it.
TEST_F(GameSounds, VolumesStepByTenWithinRange) {
    struct Case {
        int stored, direction, expected;
    };
    // Out-of-range values are clamped before the step: -20 counts as 0 and goes up to 10, 250
    // counts as 100 and goes down to 90. Off the grid, 35 goes to the next ten that way, 40 or 30,
    // not to 45 or 25.
    for (const Case c :
         {Case{100, +1, 100}, Case{0, -1, 0}, Case{70, +1, 80}, Case{70, -1, 60}, Case{35, +1, 40},
          Case{35, -1, 30}, Case{-20, +1, 10}, Case{250, -1, 90}}) {
        engine::Prefs::current().writeInt(game::keys::kVolumeMaster, c.stored);
        game::SoundVolumes::stepMaster(c.direction);
        EXPECT_EQ(game::SoundVolumes::master(), c.expected) << c.stored << " " << c.direction;
    }
    // Drops the value stored by the last case, so the getters have to fall back to their defaults.
    engine::Prefs::setCurrent(engine::Prefs::inMemory());
    EXPECT_EQ(game::SoundVolumes::master(), game::keys::kVolumeMasterDefault);
    EXPECT_EQ(game::SoundVolumes::music(), game::keys::kVolumeMusicDefault);
    EXPECT_EQ(game::SoundVolumes::effects(), game::keys::kVolumeEffectsDefault);
}

// The car stays the loudest thing while driving: no cue peaks above the engine at speed.
TEST_F(GameSounds, CuesSitUnderTheEngine) {
    float engine;
    {
        AudioSystem fresh(AudioSystem::Mode::NoDevice);
        auto synth = std::make_shared<engine::EngineSoundSynth>();
        synth->setRpm(5000.0f);
        synth->setThrottle(1.0f);
        engine::Voice car = fresh.createVoice(synth);
        car.setVolume(0.55f);  // the car's own default
        // The first 9600 frames are thrown away, so the reference peak comes from the engine
        // already running and not from its start.
        mix(fresh, 9600);
        engine = peak(mix(fresh, 48000));
    }
    const std::vector<EventCase> inRace = {
        {game::sounds::kDriftTick, [] { game::sounds::driftTick(4); }},
        {game::sounds::kZoneEnter, [] { game::sounds::zoneEnter(); }},
        {game::sounds::kZoneClear, [] { game::sounds::zoneClear(5000); }},
    };
    for (const EventCase& c : inRace) {
        AudioSystem fresh(AudioSystem::Mode::NoDevice);
        c.play();
        // Stricter than merely quieter: with an engine peak of 0.5, a cue has to stay below 0.4.
        EXPECT_LT(peak(mix(fresh, 48000)), 0.8f * engine) << c.name;
    }
}

// Both pieces are written correctly and sound, well under full scale.
TEST_F(GameSounds, BothMusicLoopsPlay) {
    for (auto pattern : {game::music::menuLoop(), game::music::raceLoop()}) {
        engine::MusicLoopSynth music(pattern);
        EXPECT_EQ(music.steps(), 64);
        std::vector<float> out(2 * 48000);
        float loud = 0.0f;
        // The buffer is reused, so each peak is folded into loud before the next render overwrites
        // it. Quiet bars cannot fail the lower bound, and one loud bar is enough to fail the
        // upper.
        for (int i = 0; i < 8; ++i) {
            music.render(out.data(), 48000, 48000);
            loud = std::max(loud, peak(out));
        }
        EXPECT_GT(loud, 0.05f);
        EXPECT_LT(loud, 0.7f);
    }
}
