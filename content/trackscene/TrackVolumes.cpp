/*
 * Turns a track's centre line into trigger shapes of two kinds: oriented boxes for drift zones and
 * slabs across the road, and triangle strips for the fall-off surfaces. Each shape is placed from
 * centre-line samples, using their position, direction and edge offset. The mesh builders append
 * to the caller's vectors, and the sheets take their width from a separate pass that compares
 * samples of the road with each other. Nothing is kept between calls, so they may come in any
 * order.
 */
#include "content/trackscene/TrackVolumes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/PortableMath.h"

namespace content {

using engine::Quat;
using engine::Vec3;

namespace {

// Level along the road's heading, pitched with its slope.
Quat roadRotation(const CenterLinePoint& p, bool pitch) {
    Quat yaw = engine::yawRotation(p.heading);
    if (!pitch) return yaw;
    // The pitch is applied first, in the box's own frame, and the yaw after it; swapped, the box
    // would tilt about the world's right axis and lean sideways on most headings.
    return yaw * engine::angleAxis(engine::portable::atan(p.slope), engine::kRight);
}

}  // namespace

// Moves the point into the box's own axes, where the test is three comparisons. The margin is
// added to each half size, so 1 makes the box 2 m longer on every axis; points exactly on a face
// count as inside.
bool VolumeBox::contains(const Vec3& p, float margin) const {
    Vec3 local = glm::inverse(rotation) * (p - centre);
    Vec3 half = size * 0.5f + Vec3(margin);
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
}

std::vector<VolumeBox> TrackVolumes::driftZone(const TrackData& track, const DriftZone& zone) {
    const CenterLine& line = track.centerLine();
    // Split the zone so the road never curves out of a box's sides by more than about 1.5 m:
    // shorter pieces in tighter bends.
    std::vector<float> cuts{zone.from};
    // A zone of 0.5 m or less leaves a single cut and so yields no boxes.
    for (float d = zone.from; d < zone.to - 0.5f;) {
        float curvature = 0.0f;
        for (float s = d; s <= std::min(d + 30.0f, zone.to); s += 2.0f)
            curvature = std::max(curvature, std::abs(line.at(s).curvature));
        // An arc of length L bulges L * L * curvature / 8 from its chord, and this L makes that
        // 1.5 m. Curvature 0.03 gives 2 * sqrt(100) = 20 m; below about 0.013 the 30 m cap takes
        // over, above 0.12 the 10 m floor.
        float length = curvature > 1e-4f ? 2.0f * std::sqrt(3.0f / curvature) : 30.0f;
        float end = std::min(d + std::clamp(length, 10.0f, 30.0f), zone.to);
        if (zone.to - end < 5.0f) end = zone.to;  // no sliver at the end
        cuts.push_back(end);
        d = end;
    }
    std::vector<VolumeBox> out;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float d0 = cuts[i], d1 = cuts[i + 1], mid = 0.5f * (d0 + d1);
        const CenterLinePoint p = line.at(mid);
        // Measured again over the final piece: the first pass looked at up to 30 m from its start,
        // which may be more than the piece covers, or less when the end was stretched to the
        // zone's end.
        float curvature = 0.0f;
        for (float s = d0; s <= d1; s += 1.0f)
            curvature = std::max(curvature, std::abs(line.at(s).curvature));
        const float half = 0.5f * (d1 - d0);
        // The middle term is the bulge of the piece, so bends held at the 10 m floor still get a
        // wide enough box.
        const float halfWidth = track.edgeOffset(p) + half * half * curvature * 0.5f + 0.5f;
        // Where two boxes meet in a bend, their ends are not parallel and a wedge would open on the
        // outside; each reaches past the seam far enough to cover it. The zone's own two ends stay
        // where the gates are.
        auto reachPast = [&](float seam) {
            // The remainder wraps the difference in degrees: headings 359 and 1 are 2 apart, not
            // 358. The 60 degree cap below keeps the tangent from blowing up.
            float turn = std::abs(std::remainder(line.at(seam).heading - p.heading, 360.0f));
            return halfWidth * engine::portable::tan(glm::radians(std::min(turn, 60.0f))) + 1.0f;
        };
        const float back = i == 0 ? std::min(reachPast(d0), 3.0f) : reachPast(d0);
        const float ahead = i + 2 == cuts.size() ? std::min(reachPast(d1), 3.0f) : reachPast(d1);
        VolumeBox box;
        box.rotation = roadRotation(p, true);
        box.size = {2.0f * halfWidth, 8.0f, 2.0f * half + back + ahead};
        // Forward is the box's local -z, so a longer reach ahead shifts the centre to negative z:
        // back 1 and ahead 3 give -1. Upwards the box spans 1.5 m below the road to 6.5 m above.
        box.centre = p.position + box.rotation * Vec3(0.0f, 2.5f, 0.5f * (back - ahead));
        out.push_back(box);
    }
    return out;
}

VolumeBox TrackVolumes::across(const TrackData& track, float distance, float thickness,
                               float height) {
    const CenterLinePoint p = track.centerLine().at(distance);
    VolumeBox box;
    box.rotation = roadRotation(p, true);
    box.size = {2.0f * track.edgeOffset(p) + 4.0f, height, thickness};
    // The bottom stays 1.5 m below the road whatever the height; the default 10 m slab ends 8.5 m
    // above it.
    box.centre = p.position + box.rotation * Vec3(0.0f, height * 0.5f - 1.5f, 0.0f);
    return box;
}

std::vector<float> TrackVolumes::dropReach(const TrackData& track, float side) {
    const auto& p = track.centerLine().points();
    const CenterLine& line = track.centerLine();
    std::vector<float> reach(p.size(), kDropReach);
    for (size_t i = 0; i < p.size(); ++i) {
        const float edge = track.edgeOffset(p[i]);
        for (size_t j = 0; j < p.size(); ++j) {
            float apart = std::abs(p[j].distance - p[i].distance);
            // On a loop the shorter way round counts: with a length of 1000, samples at 10 and 990
            // are 20 m apart.
            if (line.closed()) apart = std::min(apart, line.length() - apart);
            // Samples close along the road belong to the same stretch and would otherwise cut back
            // its own sheet.
            if (apart < 40.0f) continue;
            const float keep = track.edgeOffset(p[j]) + kDropKeepOff;
            const Vec3 gap = p[j].position - p[i].position;
            // Compared squared and in the horizontal plane only, so a road passing above or below
            // counts as near too.
            if (gap.x * gap.x + gap.z * gap.z >
                (edge + kDropReach + keep) * (edge + kDropReach + keep))
                continue;
            // Another stretch of road is near: stop the sheet short of it.
            while (reach[i] > 0.0f) {
                const Vec3 out = p[i].position + p[i].right * (side * (edge + reach[i]));
                const float dx = out.x - p[j].position.x, dz = out.z - p[j].position.z;
                if (dx * dx + dz * dz >= keep * keep) break;
                reach[i] = std::max(0.0f, reach[i] - 2.0f);
            }
        }
    }
    return reach;
}

void TrackVolumes::dropSheets(const TrackData& track, std::vector<Vec3>& vertices,
                              std::vector<uint32_t>& indices) {
    const auto& p = track.centerLine().points();
    const size_t n = p.size();
    const size_t rows = track.centerLine().closed() ? n : n - 1;
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<float> reach = dropReach(track, side);
        // Indices are offset by what the vectors already hold, so the second side does not point
        // into the first.
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (size_t i = 0; i < n; ++i) {
            const float edge = track.edgeOffset(p[i]);
            const Vec3 down(0.0f, kFallOffClearance, 0.0f);
            // The inner edge lies 1 m in under the road, and the outer one at least 0.5 m beyond
            // its edge, so a strip keeps some width even where the reach is 0.
            vertices.push_back(p[i].position + p[i].right * (side * (edge - 1.0f)) - down);
            vertices.push_back(p[i].position +
                               p[i].right * (side * (edge + std::max(reach[i], 0.5f))) - down);
        }
        for (size_t r = 0; r < rows; ++r) {
            // Each sample owns two vertices, inner then outer. The modulo joins the last row of a
            // closed track to the first; an open one has a row fewer and never wraps.
            const uint32_t a = first + static_cast<uint32_t>(2 * r),
                           b = first + static_cast<uint32_t>(2 * ((r + 1) % n));
            indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
}

void TrackVolumes::edgeCurtains(const TrackData& track, std::vector<Vec3>& vertices,
                                std::vector<uint32_t>& indices) {
    const auto& p = track.centerLine().points();
    const size_t n = p.size();
    const size_t rows = track.centerLine().closed() ? n : n - 1;
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (const CenterLinePoint& s : p) {
            const Vec3 edge = s.position + s.right * (side * (track.edgeOffset(s) + kCurtainOut));
            // Top and bottom share one horizontal position, so the curtain hangs upright, from 0.3
            // m to 8.3 m under the road.
            vertices.push_back(edge - Vec3(0.0f, kCurtainTop, 0.0f));
            vertices.push_back(edge - Vec3(0.0f, kCurtainTop + kCurtainDepth, 0.0f));
        }
        for (size_t r = 0; r < rows; ++r) {
            const uint32_t a = first + static_cast<uint32_t>(2 * r),
                           b = first + static_cast<uint32_t>(2 * ((r + 1) % n));
            indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    if (track.centerLine().closed()) return;
    // A point-to-point road also ends in a drop: close both ends.
    for (size_t i : {size_t{0}, n - 1}) {
        // Flattened so that a sloping road still gets a horizontal offset: backwards from the
        // first sample, forwards from the last.
        const Vec3 out = glm::normalize(Vec3(p[i].forward.x, 0.0f, p[i].forward.z)) *
                         (i == 0 ? -kCurtainOut : kCurtainOut);
        const float half = track.edgeOffset(p[i]) + kCurtainOut;
        const uint32_t a = static_cast<uint32_t>(vertices.size());
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 corner = p[i].position + out + p[i].right * (side * half);
            vertices.push_back(corner - Vec3(0.0f, kCurtainTop, 0.0f));
            vertices.push_back(corner - Vec3(0.0f, kCurtainTop + kCurtainDepth, 0.0f));
        }
        // The corners were pushed as top and bottom of the left side, then of the right, so these
        // two triangles share the diagonal from a + 1 to a + 2.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
}

}  // namespace content
