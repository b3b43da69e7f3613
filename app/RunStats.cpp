/*
 * Reads process figures from Linux and formats a run's frame statistics as one JSON object. The
 * process start is worked out from the kernel's own record and returned as a steady_clock time, so
 * it can be compared with other times from that clock. The JSON takes its peak memory at the
 * moment of the call.
 */
#include "app/RunStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

double peakRssMb() {
    // The figure is a high-water mark that does not fall when memory is freed.
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;  // Linux reports KiB
}

// Each failure returns the current time, as if the process had just started.
std::chrono::steady_clock::time_point processStartTime() {
    const auto now = std::chrono::steady_clock::now();
    // Field 22 of /proc/self/stat is the start in clock ticks after boot; the command name before
    // it may hold spaces and parentheses, so counting starts after the last ')'.
    std::ifstream in("/proc/self/stat");
    std::string line;
    timespec boot{};
    if (!std::getline(in, line) || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
    auto close = line.rfind(')');
    if (close == std::string::npos) return now;
    // Skipping two characters passes the ')' and the space, so the first field read is number 3.
    // The loop consumes fields 3 to 21 and leaves 22 next.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return now;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    // With 100 ticks per second, 50000 start ticks mean 500 s after boot; at a boot clock of 502.5
    // s the age is 2.5 s.
    const double age =
        double(boot.tv_sec) + boot.tv_nsec * 1e-9 - double(startTicks) / ticksPerSecond;
    // The negated test also refuses a NaN; an age above an hour is not believed either.
    if (!(age >= 0) || age > 3600.0) return now;
    return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(age));
}

std::string statsJson(const engine::FrameStats& s, uint64_t fixedSteps) {
    const engine::RenderTotals& r = s.render;
    // With no frames the divisor is 1, which keeps NaN out of the JSON. Render totals are printed
    // per frame: 300 draw calls over 120 frames give 2.5.
    const double n = s.frames ? double(s.frames) : 1.0;
    // Output beyond 1023 characters would be cut and lose the closing brace, so added fields must
    // fit.
    char buf[1024];
    std::snprintf(
        buf, sizeof buf,
        "{\"frames\":%llu,\"game_seconds\":%.3f,\"wall_seconds\":%.3f,\"startup_seconds\":%.3f,"
        "\"frame_ms_p50\":%.3f,\"frame_ms_p99\":%.3f,\"frame_ms_max\":%.3f,"
        "\"frame_wall_ms_p50\":%.3f,\"frame_wall_ms_p99\":%.3f,\"frame_wall_ms_max\":%.3f,"
        "\"pacer_sleep_seconds\":%.3f,\"fixed_steps\":%llu,\"peak_rss_mb\":%.1f,"
        "\"draw_calls\":%.1f,\"triangles\":%.0f,\"shader_changes\":%.1f,\"texture_binds\":%.1f,"
        "\"mesh_binds\":%.1f,\"mesh_renderers\":%.1f,\"culled\":%.1f,\"quality\":\"%s\","
        "\"render_scale_mean\":%.3f,\"render_scale_min\":%.3f}",
        static_cast<unsigned long long>(s.frames), s.gameSeconds, s.wallSeconds, s.startupSeconds,
        s.frameMs.percentileMs(0.5), s.frameMs.percentileMs(0.99), s.frameMs.maxMs(),
        s.frameWallMs.percentileMs(0.5), s.frameWallMs.percentileMs(0.99), s.frameWallMs.maxMs(),
        s.pacerSleepSeconds, static_cast<unsigned long long>(fixedSteps), peakRssMb(),
        double(r.drawCalls) / n, double(r.triangles) / n, double(r.shaderChanges) / n,
        double(r.textureBinds) / n, double(r.meshBinds) / n, double(r.meshRenderers) / n,
        double(r.culled) / n, engine::qualityLevelName(s.quality),
        r.frames ? r.renderScaleSum / double(r.frames) : 1.0, double(r.renderScaleMin));
    return buf;
}

}  // namespace app
