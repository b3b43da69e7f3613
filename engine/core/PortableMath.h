#pragma once
// The transcendental functions of the simulation, the same bits on every CPU and C library.
// A run is re-simulated from its inputs, on the desktop and on a phone, so every float of the car
// step must come out bit for bit the same on x86-64 and arm64. The C library's float sin, atan2,
// tan... only promise an error bound, and glibc's answers differ between the two CPUs by an ulp on
// a few inputs in a hundred, which is enough to part two runs within a second. These are plain
// IEEE arithmetic (+ - * / and sqrt round the same everywhere; the build never fuses them), with
// polynomials accurate to a float step or better over the angles a game meets. Code on the
// simulation's path calls these, never std::sin & co.; a test checks the built objects for it.
#include <cmath>

namespace engine::portable {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kHalfPi = 1.57079632679490f;

// atan on [0, 1]: a polynomial in x² (maximum error 2·10⁻⁸ rad, under one float step there).
inline float atanUnit(float t) {
    const float t2 = t * t;
    float p = 0.0028662257f;
    p = p * t2 - 0.0161657367f;
    p = p * t2 + 0.0429096138f;
    p = p * t2 - 0.0752896400f;
    p = p * t2 + 0.1065626393f;
    p = p * t2 - 0.1420889944f;
    p = p * t2 + 0.1999355085f;
    p = p * t2 - 0.3333314528f;
    return t + t * t2 * p;
}

// atan x = ±π/2 − atan(1/x) beyond [-1, 1].
inline float atan(float x) {
    const float ax = std::fabs(x);
    const bool outside = ax > 1.0f;
    float r = atanUnit(outside ? 1.0f / ax : ax);
    if (outside) r = kHalfPi - r;
    return std::copysign(r, x);
}

// The angle of (x, y) in (-π, π], as std::atan2 (atan2(±0, -0) is ±π, atan2(±0, +0) is ±0).
inline float atan2(float y, float x) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    float r;
    if (ax == 0.0f && ay == 0.0f) {
        r = std::signbit(x) ? kPi : 0.0f;
    } else if (ay <= ax) {
        r = atanUnit(ay / ax);
    } else {
        r = kHalfPi - atanUnit(ax / ay);
    }
    if (x < 0.0f && !(ax == 0.0f && ay == 0.0f)) r = kPi - r;
    return std::copysign(r, y);
}

namespace detail {
// x reduced to r in [-π/4, π/4] with x = r + k·π/2, in double; π/2 split in two parts so the
// reduction stays exact to far beyond any angle a race builds up. Returns k mod 4.
inline int reduceQuarterTurns(double x, double& r) {
    constexpr double kTwoOverPi = 0.636619772367581343;
    constexpr double kHalfPiHi = 1.57079632673412561417;  // 33 bits: k·hi is exact
    constexpr double kHalfPiLo = 6.07710050650619224932e-11;
    const double k = std::floor(x * kTwoOverPi + 0.5);
    r = (x - k * kHalfPiHi) - k * kHalfPiLo;
    return static_cast<int>(static_cast<long long>(k) & 3);
}
// Taylor series on [-π/4, π/4], truncation error below 10⁻¹¹.
inline double sinKernel(double r) {
    const double r2 = r * r;
    double p = -1.0 / 39916800.0;
    p = p * r2 + 1.0 / 362880.0;
    p = p * r2 - 1.0 / 5040.0;
    p = p * r2 + 1.0 / 120.0;
    p = p * r2 - 1.0 / 6.0;
    return r + r * r2 * p;
}
inline double cosKernel(double r) {
    const double r2 = r * r;
    double p = 1.0 / 479001600.0;
    p = p * r2 - 1.0 / 3628800.0;
    p = p * r2 + 1.0 / 40320.0;
    p = p * r2 - 1.0 / 720.0;
    p = p * r2 + 1.0 / 24.0;
    p = p * r2 - 0.5;
    return 1.0 + r2 * p;
}
inline bool finiteAngle(float x) { return std::fabs(x) < 1.0e9f; }  // also false for NaN
}  // namespace detail

inline float sin(float x) {
    if (!detail::finiteAngle(x)) return x - x;  // NaN for ±inf and NaN, as std::sin
    double r;
    switch (detail::reduceQuarterTurns(x, r)) {
        case 0:
            return static_cast<float>(detail::sinKernel(r));
        case 1:
            return static_cast<float>(detail::cosKernel(r));
        case 2:
            return static_cast<float>(-detail::sinKernel(r));
        default:
            return static_cast<float>(-detail::cosKernel(r));
    }
}

inline float cos(float x) {
    if (!detail::finiteAngle(x)) return x - x;
    double r;
    switch (detail::reduceQuarterTurns(x, r)) {
        case 0:
            return static_cast<float>(detail::cosKernel(r));
        case 1:
            return static_cast<float>(-detail::sinKernel(r));
        case 2:
            return static_cast<float>(-detail::cosKernel(r));
        default:
            return static_cast<float>(detail::sinKernel(r));
    }
}

inline float tan(float x) {
    if (!detail::finiteAngle(x)) return x - x;
    double r;
    const int q = detail::reduceQuarterTurns(x, r);
    const double s = detail::sinKernel(r), c = detail::cosKernel(r);
    return static_cast<float>((q & 1) ? -c / s : s / c);
}

// The length of (x, y): sqrt is correctly rounded everywhere, the library's hypot is not.
inline float hypot(float x, float y) {
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// e^x: 2^k · e^r with |r| <= ln2/2, the series in double (error below 10⁻¹³ relative there).
inline float exp(float x) {
    if (std::isnan(x)) return x;
    if (x > 88.8f) return INFINITY;
    if (x < -104.0f) return 0.0f;
    constexpr double kLn2 = 0.693147180559945309;
    const double k = std::floor(static_cast<double>(x) / kLn2 + 0.5);
    const double r = static_cast<double>(x) - k * kLn2;
    double p = 1.0 / 3628800.0;
    for (double d : {362880.0, 40320.0, 5040.0, 720.0, 120.0, 24.0, 6.0, 2.0, 1.0, 1.0}) {
        p = p * r + 1.0 / d;
    }
    return static_cast<float>(std::ldexp(p, static_cast<int>(k)));
}

// tanh through exp, odd by construction.
inline float tanh(float x) {
    const float ax = std::fabs(x);
    if (ax > 9.0f) return std::copysign(1.0f, x);
    const double e = exp(-2.0f * ax);
    return std::copysign(static_cast<float>((1.0 - e) / (1.0 + e)), x);
}

// acos through atan2: acos x = atan2(sqrt(1 - x²), x); x is clamped to [-1, 1] first.
inline float acos(float x) {
    const float c = std::fmin(1.0f, std::fmax(-1.0f, x));
    const double s = std::sqrt((1.0 - static_cast<double>(c)) * (1.0 + static_cast<double>(c)));
    return atan2(static_cast<float>(s), c);
}

inline float asin(float x) {
    const float c = std::fmin(1.0f, std::fmax(-1.0f, x));
    const double s = std::sqrt((1.0 - static_cast<double>(c)) * (1.0 + static_cast<double>(c)));
    return atan2(c, static_cast<float>(s));
}

}  // namespace engine::portable
