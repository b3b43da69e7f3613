#pragma once
// The one JSON line of `--stats`.
#include <string>

#include "engine/app/EngineHost.h"

namespace app {

std::string statsJson(const engine::FrameStats& stats, uint64_t fixedSteps);
double peakRssMb();

}  // namespace app
