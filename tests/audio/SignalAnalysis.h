#pragma once
// Offline measurements for the audio tests: render a synth the way the device would (in small
// buffers) and measure level, steps and spectrum.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace audiotest {

// Renders `seconds` of a synth in device-sized buffers; returns the left channel.
inline std::vector<float> renderLeft(engine::Synth& synth, double seconds, int rate,
                                     int buffer = 256) {
    const int total = static_cast<int>(seconds * rate);
    std::vector<float> left;
    left.reserve(static_cast<size_t>(total));
    std::vector<float> stereo(2 * static_cast<size_t>(buffer));
    for (int done = 0; done < total; done += buffer) {
        const int n = std::min(buffer, total - done);
        synth.render(stereo.data(), n, rate);
        for (int i = 0; i < n; ++i) left.push_back(stereo[2 * static_cast<size_t>(i)]);
    }
    return left;
}

inline double rms(const std::vector<float>& x, size_t from = 0, size_t to = 0) {
    if (to == 0 || to > x.size()) to = x.size();
    if (from >= to) return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

inline float peak(const std::vector<float>& x) {
    float p = 0.0f;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

// Largest sample-to-sample step in [from, to): a click shows up as a step far above the signal's
// own.
inline float largestStep(const std::vector<float>& x, size_t from, size_t to) {
    float s = 0.0f;
    for (size_t i = std::max<size_t>(from, 1); i < std::min(to, x.size()); ++i)
        s = std::max(s, std::fabs(x[i] - x[i - 1]));
    return s;
}

// Hann-windowed copy, so a scan over many frequencies windows only once.
inline std::vector<double> windowed(const std::vector<float>& x) {
    std::vector<double> w(x.size());
    const double n = static_cast<double>(x.size() - 1);
    for (size_t i = 0; i < x.size(); ++i)
        w[i] = x[i] * (0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / n));
    return w;
}

// Magnitude at one frequency of a windowed signal (Goertzel).
inline double magnitudeAt(const std::vector<double>& w, double hz, int rate) {
    const double c = 2.0 * std::cos(2.0 * M_PI * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (double v : w) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
}

// The strongest frequency in [minHz, maxHz]: a coarse scan, then a fine one around its best.
inline double dominantFrequency(const std::vector<float>& x, int rate, double minHz, double maxHz,
                                double stepHz) {
    const auto w = windowed(x);
    auto scan = [&](double from, double to, double step) {
        double best = from, bestMag = -1.0;
        for (double f = from; f <= to; f += step) {
            const double m = magnitudeAt(w, f, rate);
            if (m > bestMag) {
                bestMag = m;
                best = f;
            }
        }
        return best;
    };
    const double coarse = scan(minHz, maxHz, 4.0 * stepHz);
    return scan(std::max(minHz, coarse - 4.0 * stepHz), std::min(maxHz, coarse + 4.0 * stepHz),
                stepHz);
}

// Magnitude-weighted mean frequency over [minHz, maxHz]: higher means brighter.
inline double spectralCentroid(const std::vector<float>& x, int rate, double minHz, double maxHz,
                               double stepHz) {
    const auto w = windowed(x);
    double weighted = 0.0, total = 0.0;
    for (double f = minHz; f <= maxHz; f += stepHz) {
        const double m = magnitudeAt(w, f, rate);
        weighted += m * f;
        total += m;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace audiotest
