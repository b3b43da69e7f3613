#pragma once
// Key queries for game code: went down this frame, held now, went up this frame (N for nitro, Y for
// the telemetry read-out, Shift to change its page, ...).
#include "engine/input/Key.h"

namespace touch {

class Keys {
  public:
    static bool wentDown(engine::Key key);
    static bool held(engine::Key key);
    static bool wentUp(engine::Key key);
    // Either Shift key held.
    static bool shiftHeld();
};

}  // namespace touch
