#include "content/trackscene/BrakingBoards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/base/MeshWriter.h"
#include "content/base/PixelFont.h"

namespace content {

using engine::Color;
using engine::Vec3;

float BrakingBoards::bendSpeed(const TrackData& track, const DriftZone& zone) {
    const CenterLine& line = track.centerLine();
    float curvature = 0.0f;
    const float to = std::min(zone.from + kEntryLook, zone.to);
    for (float d = zone.from - 10.0f; d <= to; d += 2.0f)
        curvature = std::max(curvature, std::abs(line.at(d).curvature));
    if (curvature < 1e-4f) return kTopSpeed;
    return std::min(kTopSpeed, std::sqrt(kBendGrip / curvature));
}

float BrakingBoards::approachSpeed(const TrackData& track, const DriftZone& zone) {
    const CenterLine& line = track.centerLine();
    // From the standing start along the run: a floored car gains speed until a bend before this
    // zone holds it back (where a driver must slow anyway); the zone's own bend is what the
    // boards are about, so the last stretch before the gate counts as open road.
    const float toZone = line.routeDistance(track.start, zone.from);
    float v = 0.0f;
    constexpr float kStep = 2.0f;
    for (float s = 0.0f; s < toZone; s += kStep) {
        v = std::min(kTopSpeed, std::sqrt(v * v + 2.0f * kApproachAccel * kStep));
        if (s < toZone - kEntryLook) {
            const float c = std::abs(line.at(track.start + s).curvature);
            if (c > 1e-4f) v = std::min(v, std::sqrt(kBendGrip / c));
        }
    }
    return v;
}

bool BrakingBoards::needed(const TrackData& track, const DriftZone& zone) {
    return approachSpeed(track, zone) > bendSpeed(track, zone) + kMargin;
}

std::vector<BrakingBoards::Board> BrakingBoards::boards(const TrackData& track) {
    std::vector<Board> out;
    if (!track.edges.brakingBoards) return out;
    const CenterLine& line = track.centerLine();
    for (const DriftZone& z : track.driftZones) {
        if (!needed(track, z)) continue;
        for (float ahead : {kFirstBoard, kSecondBoard}) {
            const float d = z.from - ahead;
            // Never behind the start line of a sprint, nor on the grid.
            if (!line.closed() && d < track.start + 10.0f) continue;
            if (line.closed() && std::abs(line.routeDistance(track.start, d)) < 10.0f) continue;
            // Nor inside the zone before, where it would seem to be about that one.
            const float at = line.normalize(d);
            if (std::any_of(track.driftZones.begin(), track.driftZones.end(),
                            [&](const DriftZone& other) {
                                return at > other.from - 5.0f && at < other.to + 5.0f;
                            }))
                continue;
            out.push_back({line.normalize(d), static_cast<int>(ahead)});
        }
    }
    return out;
}

void BrakingBoards::build(const TrackData& track, engine::Mesh& lit, engine::Mesh& letters) {
    MeshWriter w(lit), lw(letters);
    const Color white{0.96f, 0.96f, 0.95f};
    const Color red{0.82f, 0.08f, 0.06f};
    const Color black{0.05f, 0.05f, 0.06f};
    const Color postColor{0.35f, 0.36f, 0.38f};
    for (const Board& b : boards(track)) {
        const CenterLinePoint p = track.centerLine().at(b.distance);
        const Vec3 f = glm::normalize(Vec3(p.forward.x, 0.0f, p.forward.z));
        for (float side : {-1.0f, 1.0f}) {
            // On the shoulder's outer edge, facing the oncoming cars (local z towards them).
            const Vec3 at = p.position + p.right * (side * (track.edgeOffset(p) - 0.15f));
            engine::Mat4 m(1.0f);
            m[0] = engine::Vec4(p.right, 0.0f);
            m[1] = engine::Vec4(engine::kUp, 0.0f);
            m[2] = engine::Vec4(-f, 0.0f);
            m[3] = engine::Vec4(at, 1.0f);
            w.setTransform(m);
            lw.setTransform(m);
            w.box({0.0f, 1.1f, -0.05f}, {0.12f, 2.2f, 0.12f}, postColor);
            // A red-rimmed white board with the distance in black.
            w.box({0.0f, 2.05f, 0.05f}, {1.3f, 0.95f, 0.06f}, red);
            w.box({0.0f, 2.05f, 0.085f}, {1.12f, 0.77f, 0.02f}, white);
            const std::string text = std::to_string(b.metres);
            const float pixel = std::min(0.6f / 7.0f, 0.95f / PixelFont::width(text, 1.0f));
            PixelFont::write(lw, text, {0.0f, 2.05f, 0.1f}, pixel, 0.02f, black);
        }
    }
    w.finish();
    lw.finish();
}

}  // namespace content
