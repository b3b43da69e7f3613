#pragma once
// The offline network's house ads: the game promotes its own tracks and cars. Each creative is
// drawn here from the content itself, a track as the outline of its road seen from above and a car
// as its side profile in its own paint.
#include <vector>

#include "adnet/HouseAdCreative.h"
#include "content/car/RaceContent.h"

namespace content {

// One creative per track and car a player can buy (all but the first of each), tracks and cars
// taking turns, each passed over once the player owns it; last, one about the game itself that
// is always worth showing.
std::vector<adnet::HouseAdCreative> houseAdCreatives(const RaceContent& race);

}  // namespace content
