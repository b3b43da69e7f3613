#pragma once
// How the driving display turns a measured value into the whole number it shows: to the nearest
// integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), held to the 32-bit range.
#include <cstdint>

namespace game {

int32_t roundHalfEven(float value);

}  // namespace game
