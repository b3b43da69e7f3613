#pragma once
// The game's two pieces of music, written as tracker rows: a relaxed loop for the menus and a
// driving one for the races.
#include "engine/audio/MusicLoopSynth.h"

namespace game::music {

// 92 beats a minute, four bars in A minor (Am F C G), pads, a bell melody and a soft pulse.
engine::MusicPattern menuLoop();
// 124 beats a minute, four bars in E minor (Em C D B7 feel), kick, snare, hats, a saw bass and a
// square lead.
engine::MusicPattern raceLoop();

}  // namespace game::music
