// Levels of a raw recording of float stereo (what SDL's disk audio driver writes for the game's
// device): its length, peak and RMS in dBFS, and the share of 50 ms windows that are not silent
// (above -50 dBFS RMS), one line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw_levels FILE RATE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "raw_levels: cannot read %s\n", argv[1]);
        return 2;
    }
    const double rate = std::atof(argv[2]);
    double sum = 0.0, peak = 0.0;
    long long samples = 0;
    const auto window = static_cast<long long>(0.05 * rate) * 2;
    double windowSum = 0.0;
    long long windows = 0, loudWindows = 0;
    const double quiet = std::pow(10.0, -50.0 / 10.0);  // mean square of -50 dBFS
    float buffer[4096];
    while (in.read(reinterpret_cast<char*>(buffer), sizeof buffer) || in.gcount() > 0) {
        const auto n = static_cast<size_t>(in.gcount()) / sizeof(float);
        for (size_t i = 0; i < n; ++i) {
            const double v = buffer[i];
            if (!std::isfinite(v)) {
                std::printf("seconds %.1f peak_dbfs inf rms_dbfs inf active 1\n",
                            samples / 2.0 / rate);
                return 0;
            }
            sum += v * v;
            windowSum += v * v;
            peak = std::fmax(peak, std::fabs(v));
            ++samples;
            if (window > 0 && samples % window == 0) {
                ++windows;
                if (windowSum / static_cast<double>(window) > quiet) ++loudWindows;
                windowSum = 0.0;
            }
        }
    }
    auto db = [](double x) { return x > 0.0 ? 20.0 * std::log10(x) : -200.0; };
    std::printf("seconds %.1f peak_dbfs %.2f rms_dbfs %.2f active %.3f\n", samples / 2.0 / rate,
                db(peak), db(samples ? std::sqrt(sum / static_cast<double>(samples)) : 0.0),
                windows ? static_cast<double>(loudWindows) / static_cast<double>(windows) : 0.0);
    return 0;
}
