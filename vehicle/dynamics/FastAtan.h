#pragma once
// The arctangent of the tyre curves and the slip angles, inline: the tyre model reads it about 130
// times per car step, and the library call was a sixth of the step. A polynomial in x² on [0, 1]
// (maximum error 2·10⁻⁸ rad, under one float step there) and atan x = ±π/2 − atan(1/x) beyond.
#include <cmath>

namespace vehicle {

inline float fastAtan(float x) {
    const float ax = std::fabs(x);
    const bool outside = ax > 1.0f;
    const float t = outside ? 1.0f / ax : ax;
    const float t2 = t * t;
    float p = 0.0028662257f;
    p = p * t2 - 0.0161657367f;
    p = p * t2 + 0.0429096138f;
    p = p * t2 - 0.0752896400f;
    p = p * t2 + 0.1065626393f;
    p = p * t2 - 0.1420889944f;
    p = p * t2 + 0.1999355085f;
    p = p * t2 - 0.3333314528f;
    float r = t + t * t2 * p;
    if (outside) r = 1.57079632679f - r;
    return std::copysign(r, x);
}

}  // namespace vehicle
