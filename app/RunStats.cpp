#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace app {
namespace {
double percentile(std::vector<float> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
}  // namespace

double peakRssMb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;  // Linux reports KiB
}

std::string statsJson(const engine::FrameStats& s, uint64_t fixedSteps) {
    double maxMs = s.frameMs.empty() ? 0 : *std::max_element(s.frameMs.begin(), s.frameMs.end());
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "{\"frames\":%llu,\"game_seconds\":%.3f,\"wall_seconds\":%.3f,\"frame_ms_p50\":%.3f,"
                  "\"frame_ms_p99\":%.3f,\"frame_ms_max\":%.3f,\"fixed_steps\":%llu,\"peak_rss_mb\":%.1f}",
                  static_cast<unsigned long long>(s.frames), s.gameSeconds, s.wallSeconds,
                  percentile(s.frameMs, 0.5), percentile(s.frameMs, 0.99), maxMs,
                  static_cast<unsigned long long>(fixedSteps), peakRssMb());
    return buf;
}

}  // namespace app
