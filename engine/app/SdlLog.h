#pragma once
// The engine's log through SDL_Log: on Android that is logcat (standard error goes nowhere
// there); on the desktop SDL's output is pointed at standard error with the log's own line format
// ("drift: warning: ..."), so nothing changes for the terminal, scripts or tests.
namespace engine {

void routeLogThroughSdl();

}  // namespace engine
