#include "content/trackscene/TrackProps.h"

#include <cmath>

#include "content/base/Random.h"
#include "content/trackscene/PropMeshes.h"

namespace content {

using engine::Mat4;
using engine::Vec3;

namespace {

// Fills the matrix by columns: three axes, then the origin. The scale goes on the axes alone, so a
// prop grows about its foot and `pos` stays where it is.
Mat4 frame(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin, float scale) {
    Mat4 m(1.0f);
    m[0] = engine::Vec4(x * scale, 0.0f);
    m[1] = engine::Vec4(y * scale, 0.0f);
    m[2] = engine::Vec4(z * scale, 0.0f);
    m[3] = engine::Vec4(origin, 1.0f);
    return m;
}

// FNV-1a over the id, then the row number mixed in, so rows of one track draw different numbers.
// Row 0 keeps the plain hash and row 1 is XORed with 7919; moving a row in the list therefore
// changes its layout.
uint32_t seedOf(const std::string& id, size_t row) {
    uint32_t h = 2166136261u;
    for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h ^ static_cast<uint32_t>(row * 7919u);
}

// Writes one large prop in full and as its far stand-in (the stand-in's glow is dropped: the glow
// mesh has no round shapes), and notes where each ends.
std::optional<PropSolid> writeLarge(std::string_view kind, MeshWriter& lit, MeshWriter& far,
                                    MeshWriter& glow, Random& random, const PropStyle& style,
                                    const Vec3& anchor, PropMeshSet& out) {
    Random farRandom = random;
    auto solid = PropMeshes::write(kind, lit, glow, random, style);
    engine::Mesh dropped;
    MeshWriter farGlow(dropped);
    farGlow.setTransform(far.transform());
    PropMeshes::write(kind, far, farGlow, farRandom, style);
    // The ends are index counts from the start of the mesh, taken right after the prop is written.
    // Two props of 36 indices each give ends 36 and 72, so props must be added one after another.
    out.litGroups.push_back({static_cast<uint32_t>(out.lit.indices.size()), anchor});
    out.farGroups.push_back({static_cast<uint32_t>(out.litFar.indices.size()), anchor});
    return solid;
}

}  // namespace

void TrackProps::solidBox(ColliderMesh& out, const Mat4& m, const Vec3& centre, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` pick the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary
        // 101) lies at +x, -y, +z.
        Vec3 local =
            centre + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        c[i] = Vec3(m * engine::Vec4(local, 1.0f));
    }
    const Vec3 mid = Vec3(m * engine::Vec4(centre, 1.0f));
    // Each face lists its corners around the outline, so the two triangles cut from it cover it
    // without crossing.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (int k = 0; k < 4; ++k) out.vertices.push_back(c[f[k]]);
        auto tri = [&](uint32_t a, uint32_t b, uint32_t d) {
            Vec3 n =
                glm::cross(out.vertices[b] - out.vertices[a], out.vertices[d] - out.vertices[a]);
            // A normal pointing back at the box's middle means the triangle is wound inwards, so
            // two corners are swapped. The order in the face table therefore doesn't decide which
            // way a face looks.
            if (glm::dot(n, out.vertices[a] - mid) < 0.0f) std::swap(b, d);
            out.indices.insert(out.indices.end(), {a, b, d});
        };
        tri(base, base + 1, base + 2);
        tri(base, base + 2, base + 3);
    }
}

bool TrackProps::isSmall(std::string_view kind) {
    return kind == "cone" || kind == "tyres" || kind == "bollard" || kind == "post" ||
           kind == "chevron";
}

void TrackProps::roadside(const TrackData& track, PropMeshSet& out) {
    const CenterLine& line = track.centerLine();
    MeshWriter large(out.lit), small(out.small), glow(out.glow), far(out.litFar);
    far.setDetail(kFarDetail);
    for (size_t r = 0; r < track.props.size(); ++r) {
        const PropRow& row = track.props[r];
        Random random(seedOf(track.id, r));
        const bool isLarge = !isSmall(row.kind);
        MeshWriter& lit = isLarge ? large : small;
        // Starts half a spacing in, so the row sits evenly in its range: from 100 to 200 at
        // spacing 40 gives 120 and 160. The spacing must be above zero for the loop to advance.
        for (float d = row.from + row.spacing * 0.5f; d < row.to; d += row.spacing) {
            // Jitter is a share of the spacing: 0.25 at spacing 40 moves a prop up to 10 m either
            // way.
            const float at = d + row.jitter * row.spacing * random.range(-1.0f, 1.0f);
            const CenterLinePoint p = line.at(at);
            // Keep the start grid clear, so the first thing a player sees is the road ahead.
            if (std::abs(line.routeDistance(at, track.start)) < 12.0f ||
                std::abs(line.routeDistance(track.start, at)) < 12.0f)
                continue;
            std::vector<float> sides;
            switch (row.side) {
                case PropSide::Left:
                    sides = {-1.0f};
                    break;
                case PropSide::Right:
                    sides = {1.0f};
                    break;
                case PropSide::Both:
                    sides = {-1.0f, 1.0f};
                    break;
                case PropSide::Outside:
                    // Bends with a radius over 160 m count as straight and get no prop; the
                    // `continue` moves on to the next spot in the row. Positive curvature turns
                    // right, so its outside is the left.
                    if (std::abs(p.curvature) < 1.0f / 160.0f) continue;
                    sides = {p.curvature > 0.0f ? -1.0f : 1.0f};
                    break;
            }
            // Flattened, so props stand upright on a sloping road.
            const Vec3 f = glm::normalize(Vec3(p.forward.x, 0.0f, p.forward.z));
            for (float side : sides) {
                const Vec3 pos = p.position + p.right * (side * (track.edgeOffset(p) - row.inset));
                Mat4 m;
                PropStyle style{&track.look, 0.0f};
                if (row.kind == "chevron") {
                    // Faces the oncoming car, arrow pointing the way the road turns.
                    m = frame(p.right, engine::kUp, -f, pos, row.scale);
                    style.turn = p.curvature >= 0.0f ? 1.0f : -1.0f;
                } else {
                    // Faces the road.
                    m = frame(f * -side, engine::kUp, p.right * -side, pos, row.scale);
                }
                lit.setTransform(m);
                glow.setTransform(m);
                far.setTransform(m);
                auto solid = isLarge ? writeLarge(row.kind, lit, far, glow, random, style, pos, out)
                                     : PropMeshes::write(row.kind, lit, glow, random, style);
                // The box is given in the prop's own frame, so `m` also applies the row's scale to
                // it.
                if (solid && row.solid) solidBox(out.solids, m, solid->centre, solid->size);
                ++out.count;
            }
        }
    }
    large.finish();
    small.finish();
    glow.finish();
    far.finish();
}

void TrackProps::scenery(const TrackData& track, const TrackTerrain& terrain, PropMeshSet& out) {
    const CenterLine& line = track.centerLine();
    MeshWriter lit(out.lit), glow(out.glow), far(out.litFar);
    far.setDetail(kFarDetail);
    for (size_t s = 0; s < track.scenery.size(); ++s) {
        const ScenerySpread& spread = track.scenery[s];
        Random random(spread.seed * 7u + static_cast<uint32_t>(s));
        int placed = 0;
        // Allows eight tries per wanted prop, so a count of 10 stops after 80 tries even if fewer
        // found room.
        for (int attempt = 0; attempt < spread.count * 8 && placed < spread.count; ++attempt) {
            // Near a random stretch of road, so the scenery is where the player looks.
            const CenterLinePoint p = line.at(random.range(0.0f, line.length()));
            const float edge = track.edgeOffset(p);
            const float side = random.unit() < 0.5f ? -1.0f : 1.0f;
            const float away = edge + random.range(spread.near, spread.far);
            Vec3 pos = p.position + p.right * (side * away) +
                       Vec3(random.range(-20.0f, 20.0f), 0.0f, random.range(-20.0f, 20.0f));
            const float yaw = random.range(0.0f, 360.0f);
            const float scale = random.range(spread.minScale, spread.maxScale);
            // Measured after the random shift, which may have moved the spot back towards this
            // road or near another stretch of it.
            const float clearance = terrain.distanceToRoad(pos.x, pos.z);
            // The clearance runs from the centre line, so the road's half width is part of the
            // limit: edge 8, near 5 and a footprint of 2 at scale 1.5 need 16 m.
            if (clearance < edge + spread.near + PropMeshes::footprint(spread.kind) * scale)
                continue;
            pos.y = terrain.heightAt(pos.x, pos.z);
            const Vec3 x = engine::yawRotation(yaw) * engine::kRight;
            const Vec3 z = engine::yawRotation(yaw) * Vec3(0.0f, 0.0f, 1.0f);
            const Mat4 m = frame(x, engine::kUp, z, pos, scale);
            lit.setTransform(m);
            glow.setTransform(m);
            far.setTransform(m);
            PropStyle style{&track.look, 0.0f};
            // The returned solid is not used, so scenery has no collision.
            writeLarge(spread.kind, lit, far, glow, random, style, pos, out);
            ++placed;
            ++out.count;
        }
    }
    lit.finish();
    glow.finish();
    far.finish();
}

}  // namespace content
