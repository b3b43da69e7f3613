/*
 * Builds each game event's cue as a list of notes and hands it to the running audio system on the
 * effects bus. The event functions pick pitches by MIDI number, note() turns each into a CueNote
 * with its frequency in hertz, and play() adds the name, the volume and the pause rule. Nothing is
 * kept between calls except constant pitch tables, so cues can be asked for in whatever order.
 * installUiSounds() links two of them to the UI's hooks.
 */
#include "game/sound/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiSounds.h"

namespace game::sounds {
namespace {
using engine::CueNote;
using Wave = engine::synth::Wave;

// Equal temperament around A4: MIDI 69 gives 440 Hz and twelve semitones double or halve it, so 81
// gives 880 Hz and 45 gives 110 Hz.
float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// `inWorld`: the cue belongs to the race going on and stops with its pause; the others (screens,
// menus) play on frozen screens too.
void play(std::string_view name, std::vector<CueNote> notes, float volume, bool inWorld) {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return;
    engine::VoiceOptions options;
    options.bus = engine::AudioBus::Effects;
    options.followsPause = inWorld;
    options.name = std::string(name);
    audio->playCue(std::move(notes), volume, std::move(options));
}

CueNote note(float start, int midi, float length, float level, Wave wave = Wave::Sine,
             float decay = 0.0f) {
    CueNote n;
    n.start = start;
    n.frequency = noteHz(midi);
    n.length = length;
    n.level = level;
    n.wave = wave;
    n.decay = decay;
    return n;
}
}  // namespace

void driftTick(int tier) {
    // Keeps the table index below within 0..3: tier 0 sounds like tier 1, and tier 9 like tier 4.
    tier = std::clamp(tier, 1, 4);
    // E5, G#5, B5, E6: a major chord climbed one step per tier.
    static const int kPitch[4] = {76, 80, 83, 88};
    const int p = kPitch[tier - 1];
    // The quieter, shorter sine an octave above (p + 12) gives the tick its bright edge.
    play(kDriftTick,
         {note(0.0f, p, 0.07f, 0.7f, Wave::Triangle, 0.025f),
          note(0.0f, p + 12, 0.04f, 0.2f, Wave::Sine, 0.012f)},
         0.22f, true);
}

void zoneEnter() {
    play(kZoneEnter,
         {note(0.0f, 88, 0.45f, 0.6f, Wave::Sine, 0.15f),
          note(0.08f, 95, 0.55f, 0.5f, Wave::Sine, 0.2f),
          note(0.08f, 107, 0.2f, 0.1f, Wave::Sine, 0.05f)},
         0.22f, true);
}

void zoneClear(int points) {
    // Two to six notes up a major arpeggio: a zone of a few hundred points sounds bigger than a
    // brush of one.
    static const int kArpeggio[6] = {72, 76, 79, 84, 88, 91};
    // One more note per full 250 points on top of two: 249 points give 2 notes, 600 give 4, and
    // 1000 or more give 6, the length of the table. Negative points count as zero.
    const int count = std::clamp(2 + std::max(points, 0) / 250, 2, 6);
    std::vector<CueNote> notes;
    for (int i = 0; i < count; ++i) {
        const float at = 0.07f * static_cast<float>(i);
        const bool last = i == count - 1;
        // The last note rings about three times as long as the others, so the run ends on a held
        // tone whatever its length.
        notes.push_back(note(at, kArpeggio[i], last ? 0.5f : 0.16f, 0.5f, Wave::Triangle,
                             last ? 0.18f : 0.06f));
        notes.push_back(note(at, kArpeggio[i] + 12, last ? 0.4f : 0.1f, 0.15f, Wave::Sine, 0.05f));
    }
    play(kZoneClear, std::move(notes), 0.22f, true);
}

void finish(bool newBest) {
    // Da-da-da-daaa in C, a soft square over a sine bass, then the held chord.
    std::vector<CueNote> notes = {
        note(0.00f, 67, 0.14f, 0.35f, Wave::Square, 0.1f),
        note(0.15f, 67, 0.14f, 0.35f, Wave::Square, 0.1f),
        note(0.30f, 67, 0.14f, 0.35f, Wave::Square, 0.1f),
        note(0.45f, 72, 1.10f, 0.35f, Wave::Square, 0.5f),
        note(0.45f, 76, 1.10f, 0.22f, Wave::Triangle, 0.6f),
        note(0.45f, 79, 1.10f, 0.22f, Wave::Triangle, 0.6f),
        note(0.00f, 48, 0.40f, 0.4f, Wave::Sine, 0.2f),
        note(0.45f, 36, 1.10f, 0.5f, Wave::Sine, 0.5f),
    };
    // Not tied to the race's pause, so the fanfare plays on when the finish screen freezes the
    // game.
    play(kFinish, std::move(notes), 0.3f, false);
    if (!newBest) return;
    std::vector<CueNote> sparkle;
    static const int kUp[6] = {84, 88, 91, 96, 100, 103};
    sparkle.reserve(6);
    // Starts at 0.9 and adds a note every 0.06, the last at 1.2, all while the fanfare's chord
    // from 0.45 to 1.55 is still held.
    for (int i = 0; i < 6; ++i)
        sparkle.push_back(
            note(0.9f + 0.06f * static_cast<float>(i), kUp[i], 0.5f, 0.4f, Wave::Sine, 0.15f));
    play(kNewBest, std::move(sparkle), 0.25f, false);
}

void gameOver() {
    CueNote fall = note(0.0f, 69, 0.9f, 0.35f, Wave::Triangle, 0.5f);
    // Slides two octaves down, from 440 Hz to 110 Hz, under the three falling square notes.
    fall.glideTo = noteHz(45);
    play(kGameOver,
         {fall, note(0.0f, 55, 0.25f, 0.3f, Wave::Square, 0.15f),
          note(0.25f, 51, 0.25f, 0.3f, Wave::Square, 0.15f),
          note(0.5f, 48, 0.7f, 0.3f, Wave::Square, 0.3f),
          note(0.5f, 36, 0.7f, 0.45f, Wave::Sine, 0.35f)},
         0.3f, false);
}

void coin() {
    play(kCoin,
         {note(0.0f, 83, 0.08f, 0.45f, Wave::Square, 0.05f),
          note(0.08f, 88, 0.45f, 0.45f, Wave::Square, 0.14f)},
         0.2f, false);
}

void menuMove() { play(kMenuMove, {note(0.0f, 86, 0.03f, 0.6f, Wave::Sine, 0.01f)}, 0.15f, false); }

void menuPress() {
    CueNote body = note(0.0f, 76, 0.06f, 0.6f, Wave::Triangle, 0.02f);
    body.glideTo = noteHz(81);
    play(kMenuPress, {body, note(0.0f, 93, 0.03f, 0.25f, Wave::Sine, 0.008f)}, 0.18f, false);
}

void adClosed() {
    // Filled in by hand because note() takes a MIDI pitch, while this noise sweeps between plain
    // frequencies, 2500 down to 500.
    CueNote whoosh;
    whoosh.wave = Wave::Noise;
    whoosh.frequency = 2500.0f;
    whoosh.glideTo = 500.0f;
    whoosh.length = 0.28f;
    whoosh.level = 0.5f;
    whoosh.decay = 0.12f;
    play(kAdClose, {whoosh, note(0.12f, 72, 0.2f, 0.4f, Wave::Sine, 0.07f)}, 0.2f, false);
}

void installUiSounds() {
    // Assigning replaces whatever hook was set before, so a second call changes nothing. The
    // lambdas capture nothing and so have no lifetime to look after.
    engine::UiSounds::press = [] { menuPress(); };
    engine::UiSounds::move = [] { menuMove(); };
}

}  // namespace game::sounds
