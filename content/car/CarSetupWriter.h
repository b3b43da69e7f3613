#pragma once
// A car set-up as the JSON text data/cars/*.json hold, every field written out; reading it back
// with parseCarSetup gives the same set-up. Replays keep a hash of this text to tell whether a
// recorded car still drives as it did, so its layout must not change lightly.
#include <string>

#include "vehicle/dynamics/CarSetup.h"

namespace content {

std::string writeCarSetup(const vehicle::CarSetup& setup);

}  // namespace content
