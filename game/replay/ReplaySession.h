#pragma once
// The run the next race scene plays back instead of taking the player's controls: set by the
// replay command and by "Watch replay", read by the race's cars. While one is set, a race records
// nothing and pays nothing.
#include <memory>

#include "game/replay/RunRecording.h"

namespace game {

class ReplaySession {
  public:
    static void play(RunRecording run);
    // The replay command's session: it shows one recording and nothing else, so racing again
    // plays it again and leaving the race quits (its store is in memory: a race or a menu there
    // would keep nothing of what the player did).
    static void playOnly(RunRecording run);
    static void stop();
    static const RunRecording* playing();  // nullptr: a normal race
    static bool only();                    // playing through playOnly
};

}  // namespace game
