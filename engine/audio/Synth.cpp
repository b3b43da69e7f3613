/*
 * Stores the output level, turning negative and non-finite values into silence.
 */
#include "engine/audio/Synth.h"

#include <cmath>

namespace engine {

void Synth::setVolume(float volume) {
    if (!std::isfinite(volume) || volume < 0.0f) volume = 0.0f;
    volume_.store(volume, std::memory_order_relaxed);
}

}  // namespace engine
