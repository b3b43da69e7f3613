#include "content/trackscene/TrackBarriers.h"

#include <algorithm>
#include <cmath>

#include "content/base/MeshWriter.h"
#include "content/base/Random.h"
#include "content/trackscene/PropMeshes.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

// Whether `d` lies on the stretch from `a` to `b` (wrapping over a circuit's start line).
bool within(const CenterLine& line, float d, float a, float b) {
    if (!line.closed()) return d >= a && d <= b;
    return line.routeDistance(a, d) <= line.routeDistance(a, b);
}

bool sideMatches(BarrierSide side, float s) {
    return side == BarrierSide::Both || (side == BarrierSide::Left) == (s < 0.0f);
}

float noise(size_t i, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }

// A solid between two cross-sections of the barrier: at each end the face point and the point
// `thickness` further out, from `bottom` to its own top. Six quads, each facing out of the solid.
struct Section {
    Vec3 face, out;  // at road height
    float top;       // above the road
};

void prism(MeshWriter& w, const Section& a, const Section& b, float bottom, const Color& color) {
    auto up = [](Vec3 p, float h) { return p + Vec3(0.0f, h, 0.0f); };
    const Vec3 along = b.face - a.face;
    const Vec3 outward = a.out - a.face;
    w.quad(up(a.face, bottom), up(b.face, bottom), up(b.face, b.top), up(a.face, a.top), color,
           -outward);
    w.quad(up(a.out, bottom), up(b.out, bottom), up(b.out, b.top), up(a.out, a.top),
           shade(color, 0.82f), outward);
    w.quad(up(a.face, a.top), up(b.face, b.top), up(b.out, b.top), up(a.out, a.top),
           shade(color, 1.08f), engine::kUp);
    w.quad(up(a.face, bottom), up(a.out, bottom), up(a.out, a.top), up(a.face, a.top),
           shade(color, 0.9f), -along);
    w.quad(up(b.face, bottom), up(b.out, bottom), up(b.out, b.top), up(b.face, b.top),
           shade(color, 0.9f), along);
}

void post(MeshWriter& w, const Vec3& base, float width, float height, const Color& color) {
    w.box(base + Vec3(0.0f, height * 0.5f, 0.0f), Vec3(width, height, width), color);
}

}  // namespace

bool TrackBarriers::covers(const TrackData& track, float distance, float side) {
    const TrackEdges& e = track.edges;
    if (!e.barriers) return false;
    const CenterLine& line = track.centerLine();
    for (const DriftZone& z : track.driftZones) {
        float a = z.from - e.around, b = z.to + e.around;
        if (!line.closed()) a = std::max(a, 0.0f), b = std::min(b, line.length());
        if (within(line, distance, line.closed() ? line.normalize(a) : a,
                   line.closed() ? line.normalize(b) : b))
            return true;
    }
    for (const BarrierStretch& s : e.stretches)
        if (sideMatches(s.side, side) && within(line, distance, s.from, s.to)) return true;
    return false;
}

std::vector<BarrierRun> TrackBarriers::runs(const TrackData& track) {
    std::vector<BarrierRun> out;
    if (!track.edges.barriers) return out;
    const CenterLine& line = track.centerLine();
    const auto& p = line.points();
    const size_t n = p.size();
    if (n < 2) return out;
    const size_t mergeSamples =
        static_cast<size_t>(std::ceil(kMergeGap / std::max(line.spacing(), 0.5f)));
    for (float side : {-1.0f, 1.0f}) {
        std::vector<char> on(n);
        for (size_t i = 0; i < n; ++i) on[i] = covers(track, p[i].distance, side) ? 1 : 0;
        const size_t count = static_cast<size_t>(std::count(on.begin(), on.end(), 1));
        if (count == 0) continue;
        // Short gaps between two runs close up: a short stretch with two wall ends in it is worse
        // than a wall.
        auto at = [&](size_t i) -> char& { return on[i % n]; };
        const size_t first = [&] {
            for (size_t i = 0; i < n; ++i)
                if (!on[i]) return i;
            return n;
        }();
        if (first == n) {
            BarrierRun run{side, {}, line.closed()};
            for (size_t i = 0; i < n; ++i) run.samples.push_back(i);
            out.push_back(run);
            continue;
        }
        // Walk from an uncovered sample (a circuit wraps round; a sprint's ends stay as they are).
        const size_t start = line.closed() ? first : 0;
        const size_t span = n;
        for (size_t k = 0; k < span;) {
            if (at(start + k)) {
                ++k;
                continue;
            }
            size_t gap = 0;
            while (k + gap < span && !at(start + k + gap)) ++gap;
            const bool bounded = k > 0 && k + gap < span && at(start + k - 1);
            if (bounded && gap <= mergeSamples)
                for (size_t g = 0; g < gap; ++g) at(start + k + g) = 1;
            k += gap;
        }
        BarrierRun run{side, {}, false};
        for (size_t k = 0; k <= span; ++k) {
            const bool covered = k < span && at(start + k);
            if (covered) {
                run.samples.push_back((start + k) % n);
            } else if (!run.samples.empty()) {
                out.push_back(run);
                run.samples.clear();
            }
        }
    }
    return out;
}

float TrackBarriers::inset(const TrackData& track) {
    float deepest = kMinInset;
    PropStyle style{&track.look, 0.0f};
    for (const PropRow& row : track.props) {
        if (!row.solid) continue;
        engine::Mesh lit, glow;
        MeshWriter litWriter(lit), glowWriter(glow);
        Random random(1);
        const auto solid = PropMeshes::write(row.kind, litWriter, glowWriter, random, style);
        if (!solid) continue;
        const float half = 0.5f * std::max(solid->size.x, solid->size.z) * row.scale;
        deepest = std::max(deepest, row.inset + half + kPropClearance);
    }
    return std::min(deepest, std::max(track.shoulderWidth, kMinInset));
}

float TrackBarriers::faceOffset(const TrackData& track, const BarrierRun& run, size_t k) {
    const CenterLinePoint& p = track.centerLine()[run.samples[k]];
    const float edge = track.edgeOffset(p);
    const float line = edge - inset(track);
    if (run.loop) return line;
    const float spacing = track.centerLine().spacing();
    const float fromEnd = static_cast<float>(std::min(k, run.samples.size() - 1 - k)) * spacing;
    const float t = std::clamp(fromEnd / kFlareLength, 0.0f, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    return (edge - kFlareOut) + (line - (edge - kFlareOut)) * eased;
}

BarrierMeshes TrackBarriers::build(const TrackData& track) {
    BarrierMeshes out;
    MeshWriter w(out.lit);
    const CenterLine& line = track.centerLine();
    const TrackLook& look = track.look;
    const BarrierKind kind = track.edges.kind;
    for (const BarrierRun& run : runs(track)) {
        const size_t m = run.samples.size();
        if (m < 2) continue;
        std::vector<Vec3> face(m), outward(m);
        for (size_t k = 0; k < m; ++k) {
            const CenterLinePoint& p = line[run.samples[k]];
            outward[k] = p.right * run.side;
            face[k] = p.position + outward[k] * faceOffset(track, run, k);
        }
        // The collider: smooth vertical strips along the wall's face, sharing their vertices from
        // section to section, so a car sliding along meets no seam to catch on. Only a band about
        // the cars' centre of mass height stands at the face: a push there neither rolls a car
        // away from the wall nor trips it over; above and below, set back a little, the wall
        // catches a car that leans into it.
        const size_t segments = run.loop ? m : m - 1;
        auto strip = [&](float bottom, float top, float back) {
            const uint32_t base = static_cast<uint32_t>(out.wall.vertices.size());
            for (size_t k = 0; k < m; ++k) {
                const Vec3 at = face[k] + outward[k] * back;
                out.wall.vertices.push_back(at + Vec3(0.0f, bottom, 0.0f));
                out.wall.vertices.push_back(at + Vec3(0.0f, top, 0.0f));
            }
            for (size_t k = 0; k < segments; ++k) {
                const uint32_t a = base + static_cast<uint32_t>(2 * k);
                const uint32_t b = base + static_cast<uint32_t>(2 * ((k + 1) % m));
                out.wall.indices.insert(out.wall.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
            }
        };
        strip(kBandBottom, kBandTop, 0.0f);
        strip(-kWallFoot, kBandBottom, kSetBack);
        strip(kBandTop, kWallTop, kSetBack);

        for (size_t k = 0; k < segments; ++k) {
            const size_t j = (k + 1) % m;
            const size_t sample = run.samples[k];
            auto section = [&](size_t at, float thickness, float top) {
                return Section{face[at], face[at] + outward[at] * thickness, top};
            };
            switch (kind) {
                case BarrierKind::Railing: {
                    // A pier railing: white posts, a top and a middle rail.
                    const Color steel{0.88f, 0.89f, 0.9f};
                    prism(w, section(k, 0.07f, 1.08f), section(j, 0.07f, 1.08f), 1.0f, steel);
                    prism(w, section(k, 0.06f, 0.6f), section(j, 0.06f, 0.6f), 0.53f, steel);
                    if (sample % 2 == 0)
                        post(w, face[k] + outward[k] * 0.06f, 0.1f, 1.1f, shade(steel, 0.9f));
                    break;
                }
                case BarrierKind::Crash: {
                    // A steel crash barrier: a galvanised beam on dark posts behind it.
                    const Color beam{0.7f, 0.72f, 0.74f};
                    prism(w, section(k, 0.09f, 0.8f), section(j, 0.09f, 0.8f), 0.45f, beam);
                    prism(w, section(k, 0.11f, 0.64f), section(j, 0.11f, 0.64f), 0.6f,
                          shade(beam, 0.7f));
                    if (sample % 2 == 0)
                        post(w, face[k] + outward[k] * 0.2f, 0.13f, 0.76f,
                             Color{0.3f, 0.31f, 0.33f});
                    break;
                }
                case BarrierKind::Wall: {
                    // A concrete dock wall with a hazard-striped cap.
                    const Color concrete{0.7f, 0.69f, 0.66f};
                    const Color stripe =
                        (sample / 2) % 2 ? Color{0.95f, 0.78f, 0.08f} : Color{0.1f, 0.1f, 0.1f};
                    prism(w, section(k, 0.45f, 0.85f), section(j, 0.45f, 0.85f), -0.3f,
                          shade(concrete, 0.95f + 0.1f * noise(sample / 3, 5)));
                    prism(w, section(k, 0.45f, 1.05f), section(j, 0.45f, 1.05f), 0.85f, stripe);
                    break;
                }
                case BarrierKind::Rock: {
                    // A rock face: uneven, taller than a car, in the cliffs' colour.
                    auto height = [&](size_t s) { return 1.5f + 1.1f * noise(s / 2, 17); };
                    auto depth = [&](size_t s) { return 0.9f + 0.7f * noise(s, 23); };
                    const size_t nextSample = run.samples[j];
                    prism(w, section(k, depth(sample), height(sample)),
                          section(j, depth(nextSample), height(nextSample)), -0.4f,
                          shade(look.cliff, 0.82f + 0.25f * noise(sample, 29)));
                    if (sample % 3 == 0)
                        w.blob(face[k] + outward[k] * 1.0f + Vec3(0.0f, height(sample), 0.0f),
                               0.55f + 0.3f * noise(sample, 31), 0.7f, 6,
                               shade(look.cliff, 0.75f + 0.2f * noise(sample, 37)));
                    break;
                }
            }
        }
    }
    w.finish();
    return out;
}

}  // namespace content
