/*
 * Writes the two loops out as data: each function fills a MusicPattern with a tempo and a set of
 * tracks whose notes are text, one token per step. track() bundles an instrument's settings with
 * its row, and row() has the synth's own parser turn the text into note numbers. Both patterns are
 * 64 steps long, four bars of 16, and each track has to fill all of them to stay in line with the
 * others. Nothing is played here; the caller gets the pattern by value.
 */
#include "game/sound/MusicLoops.h"

#include <stdexcept>
#include <string>

namespace game::music {
namespace {
using engine::Instrument;
using engine::MusicLoopSynth;
using engine::MusicTrack;

// Rows are written in this file, so a bad one is a programming error caught by the tests.
std::vector<int> row(const std::string& text) {
    // The parser reports a bad row through this string. Throwing turns it into a failure that
    // leaves menuLoop() or raceLoop() before a half-built pattern can be used.
    std::string error;
    std::vector<int> notes = MusicLoopSynth::parseRow(text, &error);
    if (!error.empty()) throw std::logic_error("music row: " + error);
    return notes;
}

MusicTrack track(Instrument instrument, float level, float pan, float gate,
                 const std::string& notes) {
    MusicTrack t;
    t.instrument = instrument;
    t.level = level;
    t.pan = pan;
    t.gateSteps = gate;
    t.notes = row(notes);
    return t;
}
}  // namespace

engine::MusicPattern menuLoop() {
    engine::MusicPattern p;
    // A step lasts 60 / 92 / 4 = 0.163 seconds, so the 64 steps come round after about 10.4
    // seconds.
    p.bpm = 92.0f;
    p.stepsPerBeat = 4;
    // 4 bars of 16 steps. Pads hold each bar's chord; a bell sings over them.
    const std::string bar = " . . . . . . . . . . . . . . .";
    // A note and the fifteen dots of `bar` make one 16-step bar. This pad and the next two each
    // hold one note of the chord: A3, E4 and C4 give A minor in the first bar. The gate of 15.5
    // lets go half a step before the next chord.
    p.tracks.push_back(track(Instrument::Pad, 0.10f, -0.3f, 15.5f,
                             "A3" + bar + " F3" + bar + " C4" + bar + " G3" + bar));
    p.tracks.push_back(track(Instrument::Pad, 0.09f, 0.3f, 15.5f,
                             "E4" + bar + " C4" + bar + " G4" + bar + " D4" + bar));
    p.tracks.push_back(track(Instrument::Pad, 0.07f, 0.0f, 15.5f,
                             "C4" + bar + " A3" + bar + " E4" + bar + " B3" + bar));
    // The chord's root falls on steps 0 and 8 and its fifth on step 12, for example A2, A2, E2 in
    // the first bar.
    p.tracks.push_back(track(Instrument::Bass, 0.16f, 0.0f, 3.5f,
                             "A2 . . . . . . . A2 . . . E2 . . . "
                             "F2 . . . . . . . F2 . . . C3 . . . "
                             "C3 . . . . . . . C3 . . . G2 . . . "
                             "G2 . . . . . . . G2 . . . D3 . . ."));
    p.tracks.push_back(track(Instrument::Bell, 0.10f, 0.2f, 3.0f,
                             "E5 . . . C5 . . . A4 . . . C5 . . . "
                             "A4 . . . . . C5 . F5 . . . E5 . . . "
                             "G5 . . . E5 . . . C5 . . . E5 . D5 . "
                             "D5 . . . B4 . . . G4 . . . . . . ."));
    // Hits halfway between the beats, on steps 2, 6, 10 and 14. The last bar adds one on step 13
    // as a small lead back to the start.
    p.tracks.push_back(track(Instrument::Hat, 0.03f, 0.4f, 0.5f,
                             ". . C6 . . . C6 . . . C6 . . . C6 . "
                             ". . C6 . . . C6 . . . C6 . . . C6 . "
                             ". . C6 . . . C6 . . . C6 . . . C6 . "
                             ". . C6 . . . C6 . . . C6 . . C6 C6 ."));
    return p;
}

engine::MusicPattern raceLoop() {
    engine::MusicPattern p;
    // A step lasts 60 / 124 / 4 = 0.121 seconds, and the whole loop about 7.7 seconds.
    p.bpm = 124.0f;
    p.stepsPerBeat = 4;
    // All four beats plus a pickup on step 15. The space at the end matters: the bars are joined
    // as text, and without it the last C2 would run into the next bar's first.
    const std::string kick = "C2 . . . C2 . . . C2 . . . C2 . . C2 ";
    p.tracks.push_back(track(Instrument::Kick, 0.30f, 0.0f, 2.0f, kick + kick + kick + kick));
    const std::string snare = ". . . . G3 . . . . . . . G3 . . . ";
    // The backbeat falls on steps 4 and 12; the fourth bar is written out because it adds a fill
    // on steps 14 and 15.
    p.tracks.push_back(track(Instrument::Snare, 0.13f, 0.1f, 2.0f,
                             snare + snare + snare + ". . . . G3 . . . . . . . G3 . G3 G3"));
    const std::string hats = "C6 . C6 C6 C6 . C6 C6 C6 . C6 C6 C6 . C6 C6 ";
    p.tracks.push_back(track(Instrument::Hat, 0.035f, -0.35f, 0.5f, hats + hats + hats + hats));
    // Each bar drives its root and the octave above: E, C, D, then B. The last bar ends B1 D#2
    // F#2, a climb through the B chord that pulls back to E.
    p.tracks.push_back(track(Instrument::Bass, 0.17f, 0.0f, 1.5f,
                             "E2 . E2 E3 . E2 E3 . E2 . E2 E3 . E2 D3 E3 "
                             "C2 . C2 C3 . C2 C3 . C2 . C2 C3 . C2 B2 C3 "
                             "D2 . D2 D3 . D2 D3 . D2 . D2 D3 . D2 C3 D3 "
                             "B1 . B1 B2 . B1 B2 . B1 . B1 B2 . B1 D#2 F#2"));
    p.tracks.push_back(track(Instrument::Lead, 0.07f, 0.25f, 1.5f,
                             "B4 . . G4 . . E4 . F#4 . G4 . A4 . G4 . "
                             "E4 . . . G4 . . . . . . . . . . . "
                             "F#4 . . D4 . . A4 . B4 . A4 . F#4 . D4 . "
                             "D#4 . . . F#4 . . . B4 . . . . . . ."));
    // Holds the third of each bar's chord (G over E, E over C, F# over D, D# over B), the note
    // that tells minor from major above the bass roots.
    p.tracks.push_back(track(Instrument::Pad, 0.05f, -0.25f, 15.5f,
                             "G3 . . . . . . . . . . . . . . . "
                             "E3 . . . . . . . . . . . . . . . "
                             "F#3 . . . . . . . . . . . . . . . "
                             "D#3 . . . . . . . . . . . . . . ."));
    return p;
}

}  // namespace game::music
