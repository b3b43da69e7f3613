#pragma once
// One call per event the player should hear, each a short cue synthesized on the spot and played
// through the engine's audio system (nothing happens without one). They sit under the car: the
// engine stays the loudest thing while driving. The names are what the mixer lists while a cue
// plays, for tests and tools.
#include <string_view>

namespace game::sounds {

inline constexpr std::string_view kDriftTick = "drift-tick";
inline constexpr std::string_view kZoneEnter = "zone-enter";
inline constexpr std::string_view kZoneClear = "zone-clear";
inline constexpr std::string_view kFinish = "finish";
inline constexpr std::string_view kNewBest = "new-best";
inline constexpr std::string_view kGameOver = "game-over";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kMenuMove = "menu-move";
inline constexpr std::string_view kMenuPress = "menu-press";
inline constexpr std::string_view kAdClose = "ad-close";

// A drift's tier went up a step (1..4): a tick that rises with the tier.
void driftTick(int tier);
// The car entered a drift zone.
void zoneEnter();
// A zone is done; the more points it earned, the longer the run of notes.
void zoneClear(int points);
// The finish screen, with a sparkle on top for a new best score.
void finish(bool newBest);
void gameOver();
void coin();
void menuMove();
void menuPress();
void adClosed();

// Makes every button press and focus move of the UI play menuPress / menuMove.
void installUiSounds();

}  // namespace game::sounds
