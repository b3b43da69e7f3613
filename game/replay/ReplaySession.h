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
    static void stop();
    static const RunRecording* playing();  // nullptr: a normal race
};

}  // namespace game
