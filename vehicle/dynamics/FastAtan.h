#pragma once
// The arctangent of the tyre curves and the slip angles, inline: the tyre model reads it about 130
// times per car step, and the library call was a sixth of the step. It is the portable one
// (engine/core/PortableMath.h): a polynomial in x² on [0, 1] (maximum error 2·10⁻⁸ rad, under one
// float step there) and atan x = ±π/2 − atan(1/x) beyond, the same bits on every CPU.
#include "engine/core/PortableMath.h"

namespace vehicle {

inline float fastAtan(float x) { return engine::portable::atan(x); }

}  // namespace vehicle
