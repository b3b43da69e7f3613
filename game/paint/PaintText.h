#pragma once
// How the paint tools write numbers: vectors with two decimals, floats in their shortest
// round-trip form, both with a point as the decimal separator whatever the process locale.
#include <string>

#include "engine/core/Math.h"

namespace game::painttext {

// "12.50", "-0.25": exactly two decimals.
std::string fixed2(float v);
// "(512.00, 300.00, 0.00)" and "(-12.50, 40.00)".
std::string vector2(engine::Vec2 v);
std::string vector3(engine::Vec3 v);
// The shortest decimal text that reads back as the same 32-bit float: "0.5", "0.33333334", "1".
std::string shortestFloat(float v);
// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(float v);

}  // namespace game::painttext
