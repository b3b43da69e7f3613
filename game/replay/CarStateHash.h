#pragma once
// Hashes of a car's state for the recorded checks: exact bit patterns, so a re-simulation matches
// only when it is the same run to the last bit.
#include <cstdint>

#include "game/replay/RunRecording.h"

namespace vehicle {
class VehicleController;
}

namespace game {

class CarStateHash {
  public:
    // The car's fields now, with the run's points so far.
    static StateCheck check(const vehicle::VehicleController& car, uint32_t tick, int32_t points);
    // Every field and the points in one value (the end of a run).
    static uint64_t combined(const StateCheck& check);
    static uint64_t fnv1a(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);
};

}  // namespace game
