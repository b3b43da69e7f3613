#include "game/replay/ReplaySession.h"

namespace game {
namespace {
std::unique_ptr<RunRecording> g_run;
}

void ReplaySession::play(RunRecording run) {
    g_run = std::make_unique<RunRecording>(std::move(run));
}
void ReplaySession::stop() { g_run.reset(); }
const RunRecording* ReplaySession::playing() { return g_run.get(); }

}  // namespace game
