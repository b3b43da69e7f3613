#pragma once
// `drift replay FILE`: a recorded run re-driven in the race scene, watched in a window or, with
// --headless --verify, checked against every recorded state. Saved progress is never touched.
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// Exit status: 0 every state matched (or the window was closed), 1 the first difference, 2 a
// bad or foreign file or an engine that cannot start.
int runReplayCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
