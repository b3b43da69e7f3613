#pragma once
// The one JSON line of `--stats`, and the process figures it reports.
#include <chrono>
#include <string>

#include "engine/app/EngineHost.h"

namespace app {

std::string statsJson(const engine::FrameStats& stats, uint64_t fixedSteps);
double peakRssMb();
// When this process began (its exec, before the loader ran), on the steady clock; now when the
// system does not say.
std::chrono::steady_clock::time_point processStartTime();

}  // namespace app
