/*
 * Computes trigger shapes from the track's centre line and creates no scene objects itself. Each
 * box starts from one centre-line sample, which supplies its heading, its slope where wanted and
 * its width through edgeOffset; the box is then shifted up or down from the road. The methods keep
 * no state and can be called in any order. The fall-off boxes also use the containment test to
 * find the roads above them.
 */
#include "content/TrackVolumes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

using engine::Quat;
using engine::Vec3;

namespace {

// Level along the road's heading, pitched with its slope.
Quat roadRotation(const CenterLinePoint& p, bool pitch) {
    Quat yaw = engine::yawRotation(p.heading);
    if (!pitch) return yaw;
    // Multiplying on the right pitches the box about its own sideways axis rather than the
    // world's. A slope of 0.1 pitches it by about 5.7 degrees.
    return yaw * glm::angleAxis(std::atan(p.slope), engine::kRight);
}

}  // namespace

bool VolumeBox::contains(const Vec3& p, float margin) const {
    // Undoing the rotation brings the point into the box's own axes, where three plain comparisons
    // are enough. Points on the surface count as inside.
    Vec3 local = glm::inverse(rotation) * (p - centre);
    Vec3 half = size * 0.5f + Vec3(margin);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

std::vector<VolumeBox> TrackVolumes::driftZone(const TrackData& track, const DriftZone& zone) {
    const CenterLine& line = track.centerLine();
    std::vector<VolumeBox> out;
    float d = zone.from;
    while (d < zone.to - 0.5f) {
        // Shorter boxes in tighter bends, so the road never curves out of a box's sides by more
        // than about 1.5 m.
        float curvature = 0.0f;
        for (float s = d; s <= std::min(d + 30.0f, zone.to); s += 2.0f)
            curvature = std::max(curvature, std::abs(line.at(s).curvature));
        // A chord of length L strays L * L * curvature / 8 from its arc, and this length makes
        // that 1.5 m. At a radius of 50 m (curvature 0.02) it comes to about 24.5 m.
        float length = curvature > 1e-4f ? 2.0f * std::sqrt(3.0f / curvature) : 30.0f;
        length = std::clamp(length, 10.0f, 30.0f);
        float end = std::min(d + length, zone.to);
        // On a straight zone of 33 m the first box would end at 30, so it is stretched to the full
        // 33.
        if (zone.to - end < 5.0f) end = zone.to;  // no sliver at the end
        const float mid = (d + end) * 0.5f, half = (end - d) * 0.5f;
        const CenterLinePoint p = line.at(mid);
        // Worked out after the end is settled, so a stretched box is widened to match.
        const float deviation = half * half * curvature * 0.5f;
        VolumeBox box;
        box.rotation = roadRotation(p, true);
        box.size = {2.0f * (track.edgeOffset(p) + deviation) + 1.0f, 8.0f, (end - d) + 2.0f};
        // A height of 8 lifted by 2.5 reaches from 1.5 m below the road to 6.5 m above it.
        box.centre = p.position + box.rotation * Vec3(0.0f, 2.5f, 0.0f);
        out.push_back(box);
        d = end;
    }
    return out;
}

VolumeBox TrackVolumes::across(const TrackData& track, float distance, float thickness, float height) {
    const CenterLinePoint p = track.centerLine().at(distance);
    VolumeBox box;
    box.rotation = roadRotation(p, true);
    box.size = {2.0f * track.edgeOffset(p) + 4.0f, height, thickness};
    // The bottom stays 1.5 m below the road whatever the height; the default 10 reaches 8.5 m
    // above it.
    box.centre = p.position + box.rotation * Vec3(0.0f, height * 0.5f - 1.5f, 0.0f);
    return box;
}

std::vector<VolumeBox> TrackVolumes::fallOff(const TrackData& track) {
    const CenterLine& line = track.centerLine();
    const auto& pts = line.points();
    std::vector<VolumeBox> out;
    const float step = 40.0f;
    const int count = std::max(1, static_cast<int>(std::ceil(line.length() / step)));
    for (int i = 0; i < count; ++i) {
        // The last centre is held at the line's end: a 90 m line gets boxes centred at 20, 60 and
        // 90.
        const float mid = std::min((static_cast<float>(i) + 0.5f) * step, line.length());
        const CenterLinePoint p = line.at(mid);
        VolumeBox box;
        box.rotation = roadRotation(p, false);
        const float across = 2.0f * (track.edgeOffset(p) + 45.0f);
        const float along = step + 16.0f;
        // The top sits under the lowest road anywhere above the box (another stretch of road may
        // pass over its far side).
        float low = std::numeric_limits<float>::max();
        // Tall enough to ignore height, and 15 m larger on each side, so a road whose centre runs
        // just outside the box still counts.
        VolumeBox footprint{p.position, box.rotation, {across + 30.0f, 1e6f, along + 30.0f}};
        for (const CenterLinePoint& q : pts)
            if (footprint.contains(q.position)) low = std::min(low, q.position.y);
        // If the lowest road is at 12, the top is at 7 and the box's centre at -3.
        const float top = low - kFallOffClearance;
        const float height = 20.0f;
        box.size = {across, height, along};
        box.centre = Vec3(p.position.x, top - height * 0.5f, p.position.z);
        out.push_back(box);
    }
    return out;
}

void TrackVolumes::edgeCurtains(const TrackData& track, std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    const auto& p = track.centerLine().points();
    const size_t n = p.size();
    const size_t rows = track.centerLine().closed() ? n : n - 1;
    for (float side : {-1.0f, 1.0f}) {
        // Indices start from what the array already holds, so the second side, or a caller's
        // earlier vertices, are not disturbed.
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (const CenterLinePoint& s : p) {
            const Vec3 edge = s.position + s.right * (side * (track.edgeOffset(s) + kCurtainOut));
            vertices.push_back(edge - Vec3(0.0f, kCurtainTop, 0.0f));
            vertices.push_back(edge - Vec3(0.0f, kCurtainTop + kCurtainDepth, 0.0f));
        }
        for (size_t r = 0; r < rows; ++r) {
            // The modulo joins the last pair of a closed line to the first: with 4 points, row 3
            // links pair 3 to pair 0.
            const uint32_t a = first + static_cast<uint32_t>(2 * r), b = first + static_cast<uint32_t>(2 * ((r + 1) % n));
            indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
}

}  // namespace content
