/*
 * Holds one run for the process and lends it out by raw pointer, which dangles after the next play
 * or stop.
 */
#include "game/replay/ReplaySession.h"

namespace game {
namespace {
std::unique_ptr<RunRecording> g_run;
bool g_only = false;
}  // namespace

void ReplaySession::play(RunRecording run) {
    g_run = std::make_unique<RunRecording>(std::move(run));
    g_only = false;
}
void ReplaySession::playOnly(RunRecording run) {
    play(std::move(run));
    // After play(), which clears the flag.
    g_only = true;
}
void ReplaySession::stop() {
    g_run.reset();
    g_only = false;
}
const RunRecording* ReplaySession::playing() { return g_run.get(); }
bool ReplaySession::only() { return g_run && g_only; }

}  // namespace game
