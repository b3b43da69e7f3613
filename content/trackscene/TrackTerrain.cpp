/*
 * Makes the ground around a track as a regular height grid, from which the drawn tiles, the
 * collider and the height queries are read. The constructor finds each grid point's nearest road,
 * shapes hills from noise, settles the rim to a far level and last of all presses the ground down
 * below the road. That last order matters: neither hills nor rim may end up covering the track.
 * Road distances found on the way are kept to colour water and to answer distance queries.
 */
#include "content/trackscene/TrackTerrain.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "content/base/MeshWriter.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {
using engine::smoothstep;

// Unsigned arithmetic wraps, so negative grid coordinates hash as well as positive ones. The low
// 24 bits divided by their largest value give 0 to 1, both ends included.
float hash2(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 16777215.0f;
}

float valueNoise(float x, float z, uint32_t seed) {
    // Floor, not a plain cast, keeps the cells even across zero: -0.3 falls in cell -1 with a
    // fraction of 0.7.
    int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(ix), fz = z - static_cast<float>(iz);
    // Eases the fraction so the slope is zero at the lattice points; plain linear blending would
    // leave creases along the cell borders.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fz = fz * fz * (3.0f - 2.0f * fz);
    float a = hash2(ix, iz, seed), b = hash2(ix + 1, iz, seed);
    float c = hash2(ix, iz + 1, seed), d = hash2(ix + 1, iz + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

// 0..1, a few octaves.
float fbm(float x, float z, uint32_t seed) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int o = 0; o < 4; ++o) {
        sum += valueNoise(x, z, seed + static_cast<uint32_t>(o) * 17u) * amp;
        norm += amp;
        // Slightly more than double, so the lattice points of the octaves don't fall on top of
        // each other.
        x *= 2.03f;
        z *= 2.03f;
        amp *= 0.5f;
    }
    // The four weights add up to 0.9375, and dividing by them brings the sum back to the full 0 to
    // 1 range.
    return sum / norm;
}

Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

TrackTerrain::TrackTerrain(const TrackData& track, float cell, float margin)
    : track_(track), cell_(cell) {
    const auto& pts = track.centerLine().points();
    float loX = std::numeric_limits<float>::max(), hiX = -loX, loZ = loX, hiZ = -loX;
    for (const auto& p : pts) {
        loX = std::min(loX, p.position.x);
        hiX = std::max(hiX, p.position.x);
        loZ = std::min(loZ, p.position.z);
        hiZ = std::max(hiZ, p.position.z);
    }
    // The origin is snapped down to a multiple of the cell: a low edge of -437 with margin 100 and
    // cell 10 starts at -540.
    x0_ = std::floor((loX - margin) / cell) * cell;
    z0_ = std::floor((loZ - margin) / cell) * cell;
    // One more point than cells, since both ends of the last cell need one. With a high edge of
    // 437 in the same example, 1077 m take 108 cells and so 109 points.
    nx_ = static_cast<int>(std::ceil((hiX + margin - x0_) / cell)) + 1;
    nz_ = static_cast<int>(std::ceil((hiZ + margin - z0_) / cell)) + 1;

    const float drop = track.drop;
    const float hills = track.look.hills;
    const float base = track.groundHeight();
    farLevel_ = base + hills * 0.45f;
    const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(track.id));
    heights_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(nz_), base);
    roadDistance_.assign(heights_.size(), 0.0f);

    // Every other sample is plenty: they lie 2 m apart and the grid is 10 m. Each sample touches
    // only the grid points around it that it can matter to ("splats"), which is far cheaper than
    // every grid point looking at every sample.
    std::vector<const CenterLinePoint*> samples;
    for (size_t i = 0; i < pts.size(); i += 2) samples.push_back(&pts[i]);
    const float lowest = track.lowestRoad();
    float highest = lowest;
    for (const CenterLinePoint* sp : samples) highest = std::max(highest, sp->position.y);
    const float edgeMax = track.roadWidthMax() * 0.5f + track.kerbWidth + track.shoulderWidth;
    const float hillReach = edgeMax + 220.0f;  // where the hills reach their full height

    // Calls `fn` with the index and flat distance of each grid point within `radius` of the
    // sample. The index box is rounded outwards and clipped to the grid, then the circle test
    // drops its corners.
    auto splat = [&](const CenterLinePoint& sp, float radius, auto&& fn) {
        const int i0 =
            std::max(0, static_cast<int>(std::floor((sp.position.x - radius - x0_) / cell)));
        const int i1 =
            std::min(nx_ - 1, static_cast<int>(std::ceil((sp.position.x + radius - x0_) / cell)));
        const int k0 =
            std::max(0, static_cast<int>(std::floor((sp.position.z - radius - z0_) / cell)));
        const int k1 =
            std::min(nz_ - 1, static_cast<int>(std::ceil((sp.position.z + radius - z0_) / cell)));
        for (int k = k0; k <= k1; ++k)
            for (int i = i0; i <= i1; ++i) {
                const float dx = x0_ + cell * static_cast<float>(i) - sp.position.x;
                const float dz = z0_ + cell * static_cast<float>(k) - sp.position.z;
                const float d2 = dx * dx + dz * dz;
                if (d2 <= radius * radius)
                    fn(static_cast<size_t>(k) * static_cast<size_t>(nx_) + static_cast<size_t>(i),
                       std::sqrt(d2));
            }
    };

    // The nearest stretch of road, out to where it stops mattering.
    std::vector<float> followY(heights_.size(), lowest);
    // Starting at the reach doubles as a cap: a stored `hillReach` means that far or farther.
    // Points no sample touches also keep the lowest road height in `followY`.
    roadDistance_.assign(heights_.size(), hillReach);
    for (const CenterLinePoint* sp : samples)
        splat(*sp, hillReach, [&](size_t v, float d) {
            if (d < roadDistance_[v]) {
                roadDistance_[v] = d;
                followY[v] = sp->position.y;
            }
        });

    for (int k = 0; k < nz_; ++k) {
        for (int i = 0; i < nx_; ++i) {
            const size_t v =
                static_cast<size_t>(k) * static_cast<size_t>(nx_) + static_cast<size_t>(i);
            const float x = x0_ + cell * static_cast<float>(i),
                        z = z0_ + cell * static_cast<float>(k);
            const float nearest = roadDistance_[v];
            // The ground first follows the height of the nearest road, so it climbs and falls with
            // the track.
            float h = followY[v] - drop;
            if (hills > 0.0f) {
                float n = fbm(x / 180.0f, z / 180.0f, seed);
                // The weight is zero until 15 m past the widest road edge, so hills start to rise
                // only clear of the shoulders.
                h += hills * n * smoothstep(edgeMax + 15.0f, hillReach, nearest);
            } else if (track.look.groundSurface != "water") {
                // Without hills, dry ground still gets gentle bumps of at most 0.6 m up or down,
                // while water stays flat.
                h += 1.2f * (fbm(x / 60.0f, z / 60.0f, seed) - 0.5f) *
                     smoothstep(edgeMax, edgeMax + 60.0f, nearest);
            }
            // Towards the grid's rim the ground settles to the far level, so it meets the far
            // plane.
            float rim = std::min({x - x0_, maxX() - x, z - z0_, maxZ() - z});
            // On the rim the height is exactly the far level, 80 m in it is half way there, and
            // from 160 m in it is untouched.
            h = h + (farLevel_ - h) * (1.0f - smoothstep(0.0f, 160.0f, rim));
            heights_[v] = h;
        }
    }

    // Under and beside every stretch of road the ground stays `drop` below it; further out it may
    // climb, 0.6 m per metre. A sample can only pull down ground that could otherwise be higher
    // than its limit, which bounds how far it reaches.
    const float groundMax = std::max(highest - drop + hills + 1.0f, farLevel_ + 1.0f);
    for (const CenterLinePoint* sp : samples) {
        const float edge = track.edgeOffset(*sp);
        const float floorY = sp->position.y - drop;
        // The distance at which the rising limit meets `groundMax`. With a maximum of 50, a floor
        // of 2 and an edge of 10, that is 48 / 0.6 + 10 + 8 = 98 m; beyond it the sample could not
        // lower anything.
        const float reach = (groundMax - floorY) / 0.6f + edge + 8.0f;
        splat(*sp, reach, [&](size_t v, float d) {
            // Taking the minimum makes the order of samples irrelevant: where two stretches pass
            // close by, the lower one's limit wins. The first 8 m past the edge stay at the floor
            // before the climb begins.
            heights_[v] = std::min(heights_[v], floorY + 0.6f * std::max(0.0f, d - edge - 8.0f));
        });
    }
    if (track.look.groundSurface == "water")
        for (float& h : heights_) h = std::min(h, base);
}

float TrackTerrain::heightAt(float x, float z) const {
    // Points outside the grid take the height at its rim. The small step back from the last point
    // keeps `i + 1` inside: with 109 points, `i` is at most 107.
    float fx = std::clamp((x - x0_) / cell_, 0.0f, static_cast<float>(nx_ - 1) - 1e-3f);
    float fz = std::clamp((z - z0_) / cell_, 0.0f, static_cast<float>(nz_ - 1) - 1e-3f);
    int i = static_cast<int>(fx), k = static_cast<int>(fz);
    float u = fx - static_cast<float>(i), v = fz - static_cast<float>(k);
    float a = at(i, k), b = at(i + 1, k), c = at(i, k + 1), d = at(i + 1, k + 1);
    // Blends all four corners, while the drawn cells are two flat triangles, so the result can
    // differ a little from the drawn ground inside a cell.
    return (a + (b - a) * u) * (1.0f - v) + (c + (d - c) * u) * v;
}

float TrackTerrain::distanceToRoad(float x, float z) const {
    // The grid's nearest-sample distances answer points far from the road; near it, the samples
    // themselves do.
    const float fx = std::clamp((x - x0_) / cell_, 0.0f, static_cast<float>(nx_ - 1));
    const float fz = std::clamp((z - z0_) / cell_, 0.0f, static_cast<float>(nz_ - 1));
    const size_t v = static_cast<size_t>(std::lround(fz)) * static_cast<size_t>(nx_) +
                     static_cast<size_t>(std::lround(fx));
    // The nearest grid point can be up to 0.71 of a cell away, so a whole cell is taken off and
    // the far answer errs on the short side. A caller keeping things off the road then rejects too
    // much, not too little.
    const float coarse = roadDistance_[v] - cell_;
    if (coarse > 60.0f) return coarse;
    float best = std::numeric_limits<float>::max();
    // Goes through all the points of the line, which is why only spots near the road get here.
    // Squares are compared and a single root is taken at the end; height plays no part.
    for (const auto& p : track_.centerLine().points()) {
        float dx = x - p.position.x, dz = z - p.position.z;
        best = std::min(best, dx * dx + dz * dz);
    }
    return std::sqrt(best);
}

std::vector<engine::Mesh> TrackTerrain::meshes(const TrackLook& look, int tileCells) const {
    return tiles(look, tileCells, 1);
}

std::vector<engine::Mesh> TrackTerrain::coarseMeshes(const TrackLook& look, int step,
                                                     int tileCells) const {
    // A step of zero or less becomes 1, which gives the full mesh.
    return tiles(look, tileCells, std::max(step, 1));
}

std::vector<engine::Mesh> TrackTerrain::tiles(const TrackLook& look, int tileCells,
                                              int step) const {
    // Offset from the seed of the hills, so the colour patches don't trace their shapes.
    const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(track_.id)) + 99u;
    const bool water = look.groundSurface == "water";
    const float base = track_.groundHeight();
    auto vertexAt = [&](MeshWriter& out, int i, int k) {
        const float x = x0_ + cell_ * static_cast<float>(i),
                    z = z0_ + cell_ * static_cast<float>(k);
        const float h = at(i, k);
        // Normal from the neighbours (central differences).
        float hl = at(std::max(i - 1, 0), k), hr = at(std::min(i + 1, nx_ - 1), k);
        float hd = at(i, std::max(k - 1, 0)), hu = at(i, std::min(k + 1, nz_ - 1));
        Vec3 n = glm::normalize(Vec3(hl - hr, 2.0f * cell_, hd - hu));
        float patch = fbm(x / 45.0f, z / 45.0f, seed);
        // Brightness runs from 0.86 to 1.14 of the ground colour.
        Color c = shade(look.ground, 0.86f + 0.28f * patch);
        if (water) {
            // Deeper water further out; a pale rim at the cliffs' feet.
            const float d = roadDistance_[static_cast<size_t>(k) * static_cast<size_t>(nx_) +
                                          static_cast<size_t>(i)];
            c = mixColor(shade(look.ground, 1.25f), shade(look.ground, 0.8f),
                         smoothstep(20.0f, 300.0f, d));
        } else {
            // Steep slopes show bare rock; high ground is a little lighter.
            float steep = smoothstep(0.45f, 0.8f, 1.0f - n.y);
            c = mixColor(c, shade(look.cliff, 0.95f), steep * 0.8f);
            c = shade(c, 1.0f + 0.12f * smoothstep(base, base + 80.0f, h));
        }
        return out.vertex({x, h, z}, c, n);
    };

    // In tiles, so the renderer can skip the ones out of view.
    std::vector<engine::Mesh> out;
    // At zero the tile loops below would not advance.
    tileCells = std::max(tileCells, 1);
    for (int k0 = 0; k0 + 1 < nz_; k0 += tileCells) {
        for (int i0 = 0; i0 + 1 < nx_; i0 += tileCells) {
            // Neighbouring tiles share their border points: with 109 points and 32 cells a tile,
            // the columns run 0-32, 32-64, 64-96 and 96-108. Each tile writes its own copy of the
            // border vertices.
            const int k1 = std::min(k0 + tileCells, nz_ - 1),
                      i1 = std::min(i0 + tileCells, nx_ - 1);
            engine::Mesh tile("Terrain");
            MeshWriter w(tile);
            const int width = i1 - i0 + 1;
            // A coarse tile writes only the grid points it uses.
            constexpr uint32_t kUnwritten = ~0u;
            std::vector<uint32_t> index;
            for (int k = k0; k <= k1; ++k)
                for (int i = i0; i <= i1; ++i)
                    index.push_back(step == 1 ? vertexAt(w, i, k) : kUnwritten);
            // Takes whole-grid coordinates and writes a vertex on first use; later triangles of
            // the tile reuse it.
            auto id = [&](int a, int b) {
                uint32_t& v = index[static_cast<size_t>((b - k0) * width + (a - i0))];
                if (v == kUnwritten) v = vertexAt(w, a, b);
                return v;
            };
            auto fineCells = [&](int ia, int ib, int ka, int kb) {
                for (int k = ka; k < kb; ++k)
                    for (int i = ia; i < ib; ++i) {
                        w.triangle(id(i, k), id(i, k + 1), id(i + 1, k), engine::kUp);
                        w.triangle(id(i + 1, k), id(i, k + 1), id(i + 1, k + 1), engine::kUp);
                    }
            };
            if (step == 1) {
                fineCells(i0, i1, k0, k1);
            } else {
                // Each coarse cell is a fan around its centre over its outline, which keeps every
                // grid point where the outline runs along the tile's edge.
                for (int ck = k0; ck < k1; ck += step)
                    for (int ci = i0; ci < i1; ci += step) {
                        const int ce = std::min(ci + step, i1), ke = std::min(ck + step, k1);
                        // A cell cut to one grid step by the tile's end has no grid point strictly
                        // inside to serve as the fan's centre, so it is drawn in full.
                        if (ce - ci < 2 || ke - ck < 2) {
                            fineCells(ci, ce, ck, ke);
                            continue;
                        }
                        std::vector<uint32_t> ring;
                        auto side = [&](int ia, int ka, int ib, int kb, bool onEdge) {
                            // On the tile's edge the side keeps all its grid points, so a coarse
                            // tile meets a full one without gaps. Inner sides give only their
                            // first corner, as the coarse cell next door does.
                            const int n =
                                onEdge ? std::max(std::abs(ib - ia), std::abs(kb - ka)) : 1;
                            // The end point is left out because the next side starts with it. With
                            // step 4, a cell in the tile's first corner gets 4 + 1 + 1 + 4 = 10
                            // ring points and as many triangles, where the full mesh has 32; an
                            // inner cell gets 4.
                            for (int j = 0; j < n; ++j)
                                ring.push_back(id(ia + (ib - ia) * j / n, ka + (kb - ka) * j / n));
                        };
                        side(ci, ck, ce, ck, ck == k0);
                        side(ce, ck, ce, ke, ce == i1);
                        side(ce, ke, ci, ke, ke == k1);
                        side(ci, ke, ci, ck, ci == i0);
                        // Written directly and not through `id`, since only this fan uses it.
                        const uint32_t centre = vertexAt(w, (ci + ce) / 2, (ck + ke) / 2);
                        for (size_t j = 0; j < ring.size(); ++j)
                            w.triangle(centre, ring[j], ring[(j + 1) % ring.size()], engine::kUp);
                    }
            }
            w.finish();
            out.push_back(std::move(tile));
        }
    }
    // The far ground: a wide ring out to where the fog swallows everything.
    engine::Mesh ring("FarGround");
    MeshWriter w(ring);
    const float far = 3000.0f;
    const Color farColor = water ? shade(look.ground, 0.8f) : shade(look.ground, 0.95f);
    // Slightly below the far level, so the plane doesn't flicker against ground that has settled
    // to that level.
    const float y = farLevel_ - 0.3f;
    const float ax = minX(), bx = maxX(), az = minZ(), bz = maxZ();
    auto slab = [&](float x0, float z0, float x1, float z1) {
        w.quad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, farColor, engine::kUp);
    };
    // The first two slabs run the full width and take the corners; the other two fill only the
    // gaps beside the grid, so none overlap. The ring is the last mesh in the result, after the
    // terrain tiles.
    slab(ax - far, az - far, bx + far, az);
    slab(ax - far, bz, bx + far, bz + far);
    slab(ax - far, az, ax, bz);
    slab(bx, az, bx + far, bz);
    w.finish();
    out.push_back(std::move(ring));
    return out;
}

void TrackTerrain::colliderMesh(int stride, float lift, std::vector<Vec3>& vertices,
                                std::vector<uint32_t>& indices) const {
    stride = std::max(stride, 1);
    const int cx = (nx_ - 1) / stride + 1, cz = (nz_ - 1) / stride + 1;
    // The arrays may already hold other geometry, so new indices count on from the vertices
    // present.
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (int k = 0; k < cz; ++k)
        for (int i = 0; i < cx; ++i) {
            int gi = std::min(i * stride, nx_ - 1), gk = std::min(k * stride, nz_ - 1);
            // `lift` moves the collider up or down against the drawn ground without changing its
            // shape.
            vertices.emplace_back(x0_ + cell_ * static_cast<float>(gi), at(gi, gk) + lift,
                                  z0_ + cell_ * static_cast<float>(gk));
        }
    auto id = [&](int i, int k) { return first + static_cast<uint32_t>(k * cx + i); };
    for (int k = 0; k + 1 < cz; ++k)
        for (int i = 0; i + 1 < cx; ++i) {
            // Up-facing: (x, z) -> (x, z+1) -> (x+1, z) turns counter-clockwise seen from above.
            indices.insert(indices.end(), {id(i, k), id(i, k + 1), id(i + 1, k)});
            indices.insert(indices.end(), {id(i + 1, k), id(i, k + 1), id(i + 1, k + 1)});
        }
}

}  // namespace content
