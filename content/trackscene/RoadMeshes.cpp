/*
 * Turns a track's centre line into drawn meshes and ray-cast colliders. RoadMeshes::build wraps
 * the line's samples in a RoadStrip and hands it to one builder after another: painted road, kerbs
 * and shoulders, cliff walls, end faces for an open line; the grid marks come last and work from
 * the track itself. The strip builders place points through RoadStrip::lateral with matching
 * offsets, so road, kerb, shoulder and wall share their border positions. Colours come from
 * Painter or from the track's look varied by cellNoise, which hashes cell indices, so the same
 * track gets the same colours on each build.
 */
#include "content/trackscene/RoadMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/base/MeshWriter.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

// Factors above 1 brighten and nothing clamps the result; alpha becomes 1 whatever the input had.
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }
Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
// Repeatable value from 0 to 1 for a cell: the multiplications and shifts scatter the bits and the
// low 16 become the fraction. It keeps no state, so the order of building doesn't alter a colour.
// The salt separates callers that use the same row and column numbers.
float cellNoise(size_t row, int col, uint32_t salt) {
    uint32_t h =
        static_cast<uint32_t>(row) * 2654435761u ^ (static_cast<uint32_t>(col) + salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

const Color kWhite{0.95f, 0.95f, 0.94f};
const Color kBlack{0.06f, 0.06f, 0.07f};

// Lateral positions of the road's paint columns for a half width; the count never changes along
// the road, so neighbouring rows join up.
std::vector<float> roadColumns(float halfWidth, int interior) {
    // Gives 2 * interior + 6 offsets, so 2 * interior + 5 cells. With interior 4 that is 14
    // offsets and 13 cells, and the middle cell, 6, is the 0.2 m strip from -0.1 to 0.1.
    // Painter::paint finds margins, edge lines and centre line by these positions, so the two must
    // change together. The half width has to exceed 0.65 for the offsets to ascend.
    std::vector<float> c{-halfWidth, -halfWidth + 0.3f, -halfWidth + 0.55f};
    const float a = -halfWidth + 0.55f, b = -0.1f;
    for (int k = 1; k < interior; ++k)
        c.push_back(a + (b - a) * static_cast<float>(k) / static_cast<float>(interior));
    c.push_back(-0.1f);
    c.push_back(0.1f);
    for (int k = 1; k < interior; ++k)
        c.push_back(-b + (-a + b) * static_cast<float>(k) / static_cast<float>(interior));
    c.insert(c.end(), {halfWidth - 0.55f, halfWidth - 0.3f, halfWidth});
    return c;
}

struct Painter {
    const TrackData& track;
    const CenterLine& line;

    // True within `half` metres of `centre`, measured the short way round on a closed line: with a
    // length of 1000, d = 999 and centre = 1 give a gap of 2, not 998.
    bool near(float d, float centre, float half) const {
        float gap = std::abs(d - centre);
        if (line.closed()) gap = std::min(gap, line.length() - gap);
        return gap <= half;
    }
    const DriftZone* zoneAt(float d) const {
        // Both ends count as inside and the first matching zone wins. Distances are compared
        // without wrapping, so a zone needs from <= to.
        for (const DriftZone& z : track.driftZones)
            if (d >= z.from && d <= z.to) return &z;
        return nullptr;
    }

    // Colour of the road cell at `d` along the route, in column `col` of `columns` (0 = left edge).
    Color paint(float d, size_t row, int col, int columns) const {
        const TrackLook& look = track.look;
        const int centre = columns / 2;
        const bool margin = col == 0 || col == columns - 1;
        const bool edgeLine = col == 1 || col == columns - 2;
        const bool centreLine = col == centre;
        // row / 2 gives two successive rows the same tone, within 2.5% of the road colour either
        // way.
        Color base = shade(look.road, 0.975f + 0.05f * cellNoise(row / 2, col, 7));
        if (margin) base = shade(base, 0.9f);

        // Tested before the zones, so the chequers stay whole where a drift zone covers the
        // finish.
        if (near(d, track.finish, 3.0f)) {
            // Chequered finish line, right across.
            return ((col + static_cast<int>(row)) % 2 == 0) ? kWhite : kBlack;
        }
        const DriftZone* zone = zoneAt(d);
        if (zone) {
            // For a zone from 100 to 160, cells are chequered up to 106 and plain zone colour
            // after 156. The margins skip both bands and keep their darker zone tint. In a zone
            // too short for both, the entry band wins.
            if (d - zone->from < 6.0f && !margin)
                return ((col + static_cast<int>(row)) % 2 == 0) ? look.zone : kWhite;  // entry
            if (zone->to - d < 4.0f && !margin) return look.zone;                      // exit
            // Inside a zone the edges run in the zone's colour and the centre line is solid.
            if (edgeLine || margin) return margin ? shade(look.zone, 0.8f) : look.zone;
            if (centreLine) return look.zone;
            return mixColor(base, look.zone, 0.05f);
        }
        if (edgeLine) return look.lines;
        // Dashes of 2 m with 4 m gaps: d = 7 gives 3, which is painted, while 9 and 11 give 4 and
        // 5, which are not.
        if (centreLine) return (static_cast<int>(d / 2.0f) % 3 == 0) ? look.lines : base;
        return base;
    }
};

// In the remaining kerb mode, a sample has striped kerbs if one within five samples of it bends
// tighter than a 130 m radius. The window starts the stripes ahead of a bend, carries them past it
// and bridges short straighter bits.
bool kerbActive(const TrackData& track, const std::vector<CenterLinePoint>& p, size_t i) {
    if (track.kerbWidth <= 0.0f || track.look.kerbs == KerbMode::None) return false;
    if (track.look.kerbs == KerbMode::All) return true;
    const long n = static_cast<long>(p.size());
    for (long k = -5; k <= 5; ++k) {
        long j = static_cast<long>(i) + k;
        // The second modulo is for negative numbers, whose remainder is negative in C++: with n =
        // 100, -3 becomes 97. On an open line, indices past the ends are skipped instead.
        if (track.centerLine().closed()) j = ((j % n) + n) % n;
        if (j < 0 || j >= n) continue;
        if (std::abs(p[static_cast<size_t>(j)].curvature) > 1.0f / 130.0f) return true;
    }
    return false;
}

}  // namespace

void ColliderMesh::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // Read before the insert, so it is the index of corner a. Corners aren't shared between quads.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    auto tri = [&](uint32_t i0, uint32_t i1, uint32_t i2) {
        const Vec3 n = glm::cross(vertices[i1] - vertices[i0], vertices[i2] - vertices[i0]);
        // Each triangle is turned on its own, so callers may pass corners in either direction. The
        // kerb builder relies on this, as its left and right sides are mirror images.
        if (n.y < 0.0f) std::swap(i1, i2);
        indices.insert(indices.end(), {i0, i1, i2});
    };
    tri(base, base + 1, base + 3);
    tri(base + 1, base + 2, base + 3);
}

namespace {

// The centre line's samples as the road meshes walk them: one row of cells between each sample
// and the next (a closed line's last row joins back to the first sample).
struct RoadStrip {
    const TrackData& track;
    const CenterLine& line;
    const std::vector<CenterLinePoint>& p;
    // Members initialise in the order declared, and n reads p while rows reads line and n, so this
    // order must stay. An open line needs at least one sample, or n - 1 wraps round.
    size_t n, rows;

    explicit RoadStrip(const TrackData& t)
        : track(t),
          line(t.centerLine()),
          p(line.points()),
          n(p.size()),
          rows(line.closed() ? n : n - 1) {}
    Vec3 lateral(size_t i, float offset) const { return p[i].position + p[i].right * offset; }
};

// The painted surface in columns that keep their count along the road, and its collider in cells
// of about 2 m across and one sample (2 m) along.
void buildRoadSurface(const RoadStrip& strip, MeshWriter& road, ColliderMesh& collider) {
    const auto& p = strip.p;
    const Painter painter{strip.track, strip.line};
    // Taken from the widest part of the track, so one interior count serves all rows and keeps
    // cells there to about 1.1 m. At a half width of 4, 3.35 / 1.1 rounds up to 4.
    const float halfMax = strip.track.roadWidthMax() * 0.5f;
    const int interior = std::max(1, static_cast<int>(std::ceil((halfMax - 0.65f) / 1.1f)));
    for (size_t r = 0; r < strip.rows; ++r) {
        const size_t i = r, j = (r + 1) % strip.n;
        const float hwI = p[i].width * 0.5f, hwJ = p[j].width * 0.5f;
        // A row is painted for the distance at its middle; normalize handles the closing row,
        // whose middle may run past the line's end.
        const float mid = strip.line.normalize(p[i].distance + strip.line.spacing() * 0.5f);
        const std::vector<float> ci = roadColumns(hwI, interior), cj = roadColumns(hwJ, interior);
        const int columns = static_cast<int>(ci.size()) - 1;
        for (int c = 0; c < columns; ++c) {
            Vec3 a = strip.lateral(i, ci[c]), b = strip.lateral(i, ci[c + 1]),
                 cc = strip.lateral(j, cj[c + 1]), d = strip.lateral(j, cj[c]);
            road.quad(a, b, cc, d, painter.paint(mid, r, c, columns), engine::kUp);
        }
        // Far fewer cells than the paint needs: an 8 m road gets 4. Scaling u by each end's own
        // half width lets the cells taper where the road widens or narrows.
        const int cells = std::max(1, static_cast<int>(std::lround(p[i].width / 2.0f)));
        for (int c = 0; c < cells; ++c) {
            float u0 = -1.0f + 2.0f * static_cast<float>(c) / static_cast<float>(cells);
            float u1 = -1.0f + 2.0f * static_cast<float>(c + 1) / static_cast<float>(cells);
            collider.quad(strip.lateral(i, u0 * hwI), strip.lateral(i, u1 * hwI),
                          strip.lateral(j, u1 * hwJ), strip.lateral(j, u0 * hwJ));
        }
    }
}

// On each side: the kerb band (striped where the road bends, else shoulder-coloured and with the
// shoulder's collider), then the shoulder in cells of about 2 m.
void buildKerbsAndShoulders(const RoadStrip& strip, MeshWriter& kerbs, MeshWriter& shoulders,
                            ColliderMesh& kerbCollider, ColliderMesh& shoulderCollider) {
    const auto& p = strip.p;
    const TrackLook& look = strip.track.look;
    const float k = strip.track.kerbWidth, s = strip.track.shoulderWidth;
    for (size_t r = 0; r < strip.rows; ++r) {
        const size_t i = r, j = (r + 1) % strip.n;
        const float hwI = p[i].width * 0.5f, hwJ = p[j].width * 0.5f;
        // Decided at the row's first sample, so a row is either striped or plain along its whole
        // length.
        const bool kerbOn = kerbActive(strip.track, p, i);
        for (float side : {-1.0f, 1.0f}) {
            if (k > 0.0f) {
                Vec3 a = strip.lateral(i, side * hwI), b = strip.lateral(i, side * (hwI + k));
                Vec3 c = strip.lateral(j, side * (hwJ + k)), d = strip.lateral(j, side * hwJ);
                // Stripes alternate by row, making each one sample long. Plain bands take the
                // shoulder's colour with slight noise.
                Color kc = kerbOn ? ((r % 2 == 0) ? look.kerbA : look.kerbB)
                                  : shade(look.shoulder,
                                          0.92f + 0.08f * cellNoise(r, side > 0 ? 91 : 92, 3));
                kerbs.quad(a, b, c, d, kc, engine::kUp);
                (kerbOn ? kerbCollider : shoulderCollider).quad(a, b, c, d);
            }
            // At least one cell; a 5 m shoulder rounds 2.5 up to 3 cells.
            const int sc = std::max(1, static_cast<int>(std::lround(s / 2.0f)));
            for (int c = 0; c < sc; ++c) {
                float o0 = k + s * static_cast<float>(c) / static_cast<float>(sc);
                float o1 = k + s * static_cast<float>(c + 1) / static_cast<float>(sc);
                Vec3 a = strip.lateral(i, side * (hwI + o0)),
                     b = strip.lateral(i, side * (hwI + o1));
                Vec3 cc = strip.lateral(j, side * (hwJ + o1)),
                     d = strip.lateral(j, side * (hwJ + o0));
                Color col =
                    shade(look.shoulder, 0.9f + 0.18f * cellNoise(r, c + (side > 0 ? 40 : 0), 5));
                // The outermost cell is a little darker, marking the edge before the drop.
                if (c == sc - 1) col = shade(col, 0.93f);
                shoulders.quad(a, b, cc, d, col, engine::kUp);
            }
            // The collider spans the shoulder with one quad per row: lateral offsets lie on a
            // straight line, so splitting it across would add triangles without changing the shape
            // there.
            if (s > 0.0f) {
                shoulderCollider.quad(
                    strip.lateral(i, side * (hwI + k)), strip.lateral(i, side * (hwI + k + s)),
                    strip.lateral(j, side * (hwJ + k + s)), strip.lateral(j, side * (hwJ + k)));
            }
        }
    }
}

// Cliff walls from the shoulders' outer edge down to the low ground: shared vertices along the
// road so the rock shades smoothly; rows going down.
void buildCliffWalls(const RoadStrip& strip, const TrackTerrain& terrain, MeshWriter& cliffs) {
    const auto& p = strip.p;
    const size_t n = strip.n;
    const TrackLook& look = strip.track.look;
    // The first two fractions aren't read, since rows 0 and 1 have fixed drops of 0 and 0.45 m. At
    // a depth of 10, row 2 lies at 0.45 + 9.55 * 0.12, about 1.6 m, and row 6 at the full 10.
    const float fractions[] = {0.0f, 0.0f, 0.12f, 0.3f, 0.52f, 0.76f, 1.0f};
    const float strata[] = {1.12f, 1.0f, 0.9f, 1.02f, 0.86f, 0.8f, 0.66f};
    constexpr int kRows = 7;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<uint32_t> ids(n * kRows);
        for (size_t i = 0; i < n; ++i) {
            const float edge = strip.track.edgeOffset(p[i]);
            const Vec3 top = strip.lateral(i, side * edge);
            // Two metres below the terrain, so the wall's foot is buried rather than showing a
            // gap.
            const float bottom = terrain.heightAt(top.x, top.z) - 2.0f;
            // Where the ground comes close to the shoulder or rises above it, the wall still goes
            // down 3 m and the rows keep their order.
            const float depth = std::max(top.y - bottom, 3.0f);
            // One brightness for three samples in a row, constant from top to bottom, which gives
            // broad upright streaks.
            const float noise = 0.92f + 0.16f * cellNoise(i / 3, side > 0 ? 1 : 2, 11);
            const Vec3 outward = p[i].right * side;
            for (int row = 0; row < kRows; ++row) {
                float down = row == 0   ? 0.0f
                             : row == 1 ? 0.45f
                                        : 0.45f + (depth - 0.45f) * fractions[row];
                // A small lip at the top, then the wall leans in: a car going over the edge falls
                // clear of it.
                float out = row == 1 ? 0.22f : row == 0 ? 0.0f : -0.07f * down;
                Vec3 pos = top + outward * out - Vec3(0.0f, down, 0.0f);
                Color c = shade(look.cliff, strata[row] * noise);
                // The normals are set by hand: the two lip rows tilt upwards to catch light from
                // above, the rest face almost straight out.
                Vec3 normal = glm::normalize(outward + Vec3(0.0f, row <= 1 ? 0.6f : 0.08f, 0.0f));
                ids[i * kRows + static_cast<size_t>(row)] = cliffs.vertex(pos, c, normal);
            }
        }
        // A second pass, because a face needs the vertex ids of both its samples, and a closed
        // line's last row uses those of sample 0.
        for (size_t r = 0; r < strip.rows; ++r) {
            const size_t i = r, j = (r + 1) % n;
            const Vec3 outward = p[i].right * side;
            for (int row = 0; row + 1 < kRows; ++row) {
                uint32_t a = ids[i * kRows + static_cast<size_t>(row)],
                         b = ids[i * kRows + static_cast<size_t>(row + 1)];
                uint32_t c = ids[j * kRows + static_cast<size_t>(row + 1)],
                         d = ids[j * kRows + static_cast<size_t>(row)];
                // The same corner order winds opposite ways on the two sides, hence the outward
                // direction passed along.
                cliffs.triangle(a, b, d, outward);
                cliffs.triangle(b, c, d, outward);
            }
        }
    }
}

// Closes the ends of a point-to-point road: a rock face across each end.
void buildEndFaces(const RoadStrip& strip, const TrackTerrain& terrain, MeshWriter& cliffs) {
    const auto& p = strip.p;
    for (size_t i : {size_t{0}, strip.n - 1}) {
        const Vec3 facing = p[i].forward * (i == 0 ? -1.0f : 1.0f);
        const float edge = strip.track.edgeOffset(p[i]);
        const Vec3 l = strip.lateral(i, -edge), rr = strip.lateral(i, edge);
        // The lower of the two corners' ground heights, so the level bottom edge is below the
        // terrain at both.
        const float bottom =
            std::min(terrain.heightAt(l.x, l.z), terrain.heightAt(rr.x, rr.z)) - 2.0f;
        cliffs.quad(l, rr, Vec3(rr.x, bottom, rr.z), Vec3(l.x, bottom, l.z),
                    shade(strip.track.look.cliff, 0.85f), facing);
    }
}

// Start line and grid slots: painted a hair above the road; they are only ever seen close up.
void buildGridMarks(const TrackData& track, MeshWriter& marks) {
    const CenterLine& line = track.centerLine();
    auto bar = [&](const CenterLinePoint& at, float lateralOffset, float halfLength, float along,
                   float halfDepth) {
        // The 15 mm lift keeps the paint from flickering against the road surface at the same
        // depth.
        const Vec3 c = at.position + at.right * lateralOffset + Vec3(0.0f, 0.015f, 0.0f);
        const Vec3 f = glm::normalize(Vec3(at.forward.x, 0.0f, at.forward.z));
        const Vec3 centre = c + f * along;
        marks.quad(centre - at.right * halfLength - f * halfDepth,
                   centre + at.right * halfLength - f * halfDepth,
                   centre + at.right * halfLength + f * halfDepth,
                   centre - at.right * halfLength + f * halfDepth, kWhite, engine::kUp);
    };
    const CenterLinePoint startPoint = line.at(track.start);
    // Stops 0.3 m short of each road edge, where the margin column ends and the edge line begins.
    bar(startPoint, 0.0f, startPoint.width * 0.5f - 0.3f, 0.0f, 0.3f);
    for (int slot = 0; slot < 4; ++slot) {
        GridSlot g = track.gridSlot(slot);
        // Pairs are 8 m apart and the second of a pair sits 4 m further back: slots 0 to 3 lie 4,
        // 8, 12 and 16 m before the start.
        CenterLinePoint at = line.at(track.start - 4.0f - 8.0f * static_cast<float>(slot / 2) -
                                     4.0f * static_cast<float>(slot % 2));
        // gridSlot supplies just the sideways place, as the slot's position projected onto the
        // road's right vector. The bar is then drawn 2.6 m ahead of this sample.
        float offset = glm::dot(g.position - at.position, at.right);
        bar(at, offset, 1.3f, 2.6f, 0.12f);
    }
}

}  // namespace

RoadMeshes RoadMeshes::build(const TrackData& track, const TrackTerrain& terrain) {
    RoadMeshes out;
    const RoadStrip strip(track);
    // The writers fill the meshes inside `out`, so they must be finished before it is returned.
    // The colliders are filled directly and need no such step.
    MeshWriter road(out.road), kerbs(out.kerbs), shoulders(out.shoulders), cliffs(out.cliffs),
        marks(out.marks);
    buildRoadSurface(strip, road, out.roadCollider);
    buildKerbsAndShoulders(strip, kerbs, shoulders, out.kerbCollider, out.shoulderCollider);
    buildCliffWalls(strip, terrain, cliffs);
    // A closed line joins back to its first sample and has no ends to cover.
    if (!strip.line.closed()) buildEndFaces(strip, terrain, cliffs);
    buildGridMarks(track, marks);
    road.finish();
    kerbs.finish();
    shoulders.finish();
    cliffs.finish();
    marks.finish();
    return out;
}

}  // namespace content
