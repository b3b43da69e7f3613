/*
 * Builds roadside props out of simple solids, in code, from a kind name. PropMeshes::write picks
 * the function for the kind, which appends coloured shapes to the lit writer (and light-emitting
 * parts to the glow writer) in the prop's own space, standing on y = 0 under the writer's current
 * transform. Variation comes from the caller's Random, so the same sequence of draws gives the
 * same prop, and adding or reordering a draw changes that prop and whatever is drawn from the same
 * Random after it. Functions that change the writer's transform put it back before they finish.
 */
#include "content/trackscene/PropMeshes.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Blends from a (t = 0) to b (t = 1). The result is opaque whatever the inputs' alpha, while shade
// keeps the alpha it is given.
Color mixColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
// Takes one draw and scales all three channels by it, so the brightness changes but not the hue:
// an amount of 0.15 gives a factor between 0.85 and 1.15.
Color vary(const Color& c, Random& r, float amount) {
    return shade(c, 1.0f + r.range(-amount, amount));
}

const Color kWhite{0.93f, 0.93f, 0.92f};
const Color kBlack{0.07f, 0.07f, 0.08f};
const Color kSteel{0.55f, 0.57f, 0.6f};
const Color kBark{0.36f, 0.25f, 0.16f};
const Color kLampGlow{1.0f, 0.85f, 0.55f};

void cone(MeshWriter& m) {
    const Color orange{1.0f, 0.42f, 0.05f};
    m.box({0, 0.02f, 0}, {0.46f, 0.04f, 0.46f}, kBlack);
    // Each piece starts at the height and radius where the one below ends (0.04 + 0.28 = 0.32,
    // then 0.46), so the bands form one unbroken cone with its tip at 0.72 m.
    m.frustum({0, 0.04f, 0}, 0.19f, 0.12f, 0.28f, 10, orange, false);
    m.frustum({0, 0.32f, 0}, 0.12f, 0.09f, 0.14f, 10, kWhite, false);
    m.frustum({0, 0.46f, 0}, 0.09f, 0.0f, 0.26f, 10, orange);
}

void pine(MeshWriter& m, Random& r, bool snow) {
    const Color needles = vary(Color{0.13f, 0.3f, 0.16f}, r, 0.15f);
    const Color snowC{0.92f, 0.95f, 0.98f};
    m.frustum({0, 0, 0}, 0.28f, 0.16f, 2.2f, 6, kBark);
    // Each tier is {base radius, base height, height}. They overlap, the first reaching 1.6 + 3.6
    // = 5.2 m and the second starting at 3.4 m, so no gap shows between them; the trunk's top at
    // 2.2 m is hidden in the first.
    const float tiers[3][3] = {{2.4f, 1.6f, 3.6f}, {1.8f, 3.4f, 3.2f}, {1.2f, 5.1f, 2.8f}};
    for (const auto& t : tiers) {
        m.frustum({0, t[1], 0}, t[0], 0.0f, t[2], 8, needles);
        // The snow starts 45% up the tier, where the needles' radius is 55% of the base. At 56% in
        // both radius and height it stands just proud of them from rim to tip: on the first tier
        // 1.34 m against 1.32 m, with the tip at 5.24 m against 5.2 m.
        if (snow)
            m.frustum({0, t[1] + t[2] * 0.45f, 0}, t[0] * 0.56f, 0.0f, t[2] * 0.56f, 8, snowC);
    }
}

void broadleaf(MeshWriter& m, Random& r) {
    m.frustum({0, 0, 0}, 0.3f, 0.2f, 2.6f, 6, kBark);
    const Color leaves = vary(Color{0.2f, 0.42f, 0.16f}, r, 0.15f);
    m.blob({0, 3.8f, 0}, 2.5f, 0.85f, 8, leaves);
    m.blob({0.9f, 4.6f, 0.4f}, 1.5f, 0.9f, 6, shade(leaves, 1.1f));
}

void palm(MeshWriter& m, Random& r) {
    // A leaning trunk of a few segments, then fronds drooping from the crown.
    const Color trunk{0.55f, 0.42f, 0.28f};
    const Color frond = vary(Color{0.2f, 0.5f, 0.18f}, r, 0.12f);
    Vec3 p{0, 0, 0};
    const float lean = r.range(0.08f, 0.22f);
    // Segments are 1.5 m tall but advance 1.48 m, so they overlap slightly where the trunk shifts
    // sideways. The shift grows with each segment, which bends the trunk: in all it is 3.75 times
    // lean, or 0.3 to 0.83 m. Afterwards p is the crown, 7.4 m up.
    for (int i = 0; i < 5; ++i) {
        float rb = 0.26f - 0.03f * static_cast<float>(i);
        m.frustum(p, rb, rb - 0.03f, 1.5f, 6, i % 2 ? trunk : shade(trunk, 0.85f), false);
        p += Vec3(lean * static_cast<float>(i + 1) * 0.25f, 1.48f, 0.0f);
    }
    // p is in the prop's space, so each frond's transform is built on the saved base and not on
    // the previous frond's.
    engine::Mat4 base = m.transform();
    for (int i = 0; i < 7; ++i) {
        float yaw = static_cast<float>(i) * 360.0f / 7.0f + r.range(-10.0f, 10.0f);
        engine::Mat4 t = glm::translate(base, p);
        t = glm::rotate(t, glm::radians(yaw), Vec3(0, 1, 0));
        t = glm::rotate(t, glm::radians(-28.0f), Vec3(1, 0, 0));
        m.setTransform(t);
        // Centred 1.6 m out and 3.2 m long, the frond has its inner end at the crown, which is the
        // point both rotations turn about.
        m.box({0, 0, 1.6f}, {0.9f, 0.06f, 3.2f}, frond);
    }
    // The crown's blob, and anything the caller writes next, must not inherit the last frond's
    // rotation.
    m.setTransform(base);
    m.blob(p, 0.35f, 0.8f, 6, Color{0.35f, 0.25f, 0.12f});
}

void cactus(MeshWriter& m, Random& r) {
    const Color green = vary(Color{0.28f, 0.48f, 0.25f}, r, 0.1f);
    m.frustum({0, 0, 0}, 0.34f, 0.3f, 3.2f, 8, green);
    m.blob({0, 3.2f, 0}, 0.3f, 0.8f, 8, green);
    float armH = r.range(1.2f, 1.8f);
    // The arm starts at x = 0.15, inside the stem, so the two join without a gap; the upright part
    // then rises from its outer end.
    m.box({0.55f, armH, 0}, {0.8f, 0.36f, 0.36f}, green);
    m.frustum({0.85f, armH, 0}, 0.18f, 0.16f, 1.1f, 6, green);
    if (r.unit() < 0.6f) {
        m.box({-0.5f, armH + 0.5f, 0}, {0.7f, 0.32f, 0.32f}, green);
        m.frustum({-0.75f, armH + 0.5f, 0}, 0.16f, 0.14f, 0.8f, 6, green);
    }
}

void rock(MeshWriter& m, Random& r, const TrackLook& look) {
    const Color c = vary(mixColor(look.cliff, Color{0.5f, 0.5f, 0.5f}, 0.3f), r, 0.12f);
    m.blob({0, 0.3f, 0}, 1.0f, r.range(0.5f, 0.9f), 7, c);
    if (r.unit() < 0.5f) m.blob({0.8f, 0.1f, 0.3f}, 0.55f, 0.7f, 6, shade(c, 0.9f));
}

void lamp(MeshWriter& lit, MeshWriter& glow) {
    lit.box({0, 0.3f, 0}, {0.45f, 0.6f, 0.45f}, shade(kSteel, 0.7f));
    lit.frustum({0, 0.6f, 0}, 0.13f, 0.08f, 7.0f, 8, kSteel, false);
    lit.box({0, 7.55f, 0.8f}, {0.12f, 0.12f, 1.8f}, kSteel);
    lit.box({0, 7.5f, 1.75f}, {0.45f, 0.18f, 0.8f}, shade(kSteel, 0.8f));
    // The head's underside is at 7.5 - 0.09 = 7.41 m, which is also the top of this panel, so the
    // light hangs flush beneath it.
    glow.box({0, 7.39f, 1.75f}, {0.36f, 0.04f, 0.66f}, kLampGlow);
}

void barrier(MeshWriter& m, Random& r) {
    // Concrete jersey barrier, its length along the road (x).
    const Color c = r.unit() < 0.5f ? Color{0.8f, 0.14f, 0.12f} : kWhite;
    m.box({0, 0.15f, 0}, {2.9f, 0.3f, 0.62f}, shade(c, 0.9f));
    m.box({0, 0.55f, 0}, {2.9f, 0.5f, 0.34f}, c);
}

void tyres(MeshWriter& m) {
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            // Tyres are 0.24 m tall but stacked every 0.26 m, which leaves a 2 cm gap to tell them
            // apart. The two stacks stand 4 cm from each other, since 2 x 0.38 is a little more
            // than two radii of 0.36.
            Vec3 base{0.38f * static_cast<float>(s), 0.26f * static_cast<float>(i), 0.0f};
            m.frustum(base, 0.36f, 0.36f, 0.24f, 10, kBlack);
        }
}

void bollard(MeshWriter& m) {
    const Color yellow{0.95f, 0.78f, 0.1f};
    m.frustum({0, 0, 0}, 0.13f, 0.12f, 0.6f, 8, yellow, false);
    m.frustum({0, 0.6f, 0}, 0.12f, 0.12f, 0.12f, 8, kBlack, false);
    m.frustum({0, 0.72f, 0}, 0.12f, 0.05f, 0.16f, 8, yellow);
}

void container(MeshWriter& m, Random& r) {
    const Color palette[] = {{0.7f, 0.16f, 0.12f}, {0.15f, 0.32f, 0.62f}, {0.2f, 0.5f, 0.3f},
                             {0.85f, 0.5f, 0.12f}, {0.55f, 0.56f, 0.58f}, {0.85f, 0.82f, 0.75f}};
    const int stack = 1 + r.below(3);
    for (int i = 0; i < stack; ++i) {
        const Color c = vary(palette[r.below(6)], r, 0.08f);
        // A 2.59 m box every 2.6 m puts the centres at 1.3, 3.9 and 6.5 m, with a thin seam
        // between containers. The ribs are 2.5 m wide against 2.44 m, so they stand out 3 cm on
        // each side.
        const float y = 1.3f + 2.6f * static_cast<float>(i);
        m.box({0, y, 0}, {2.44f, 2.59f, 6.06f}, c);
        // Ribs along the sides.
        for (int k = -2; k <= 2; ++k)
            m.box({0, y, 1.2f * static_cast<float>(k)}, {2.5f, 2.4f, 0.12f}, shade(c, 0.85f));
    }
}

// A lit window 1.4 × 1.6 m standing 5 cm proud of the wall at `centre`: only its outer face is
// ever seen, so that is all it is (a sixth of a box's triangles; a city has thousands of them).
void windowPane(MeshWriter& glow, const Vec3& centre, const Vec3& out, const Color& c) {
    // A horizontal vector along the wall, half a window wide. It is at right angles to out and
    // turned so that along x up points outwards, which lets one corner order serve all four walls.
    const Vec3 along = Vec3(out.z, 0.0f, -out.x) * 0.7f;
    const Vec3 up(0.0f, 0.8f, 0.0f);
    const Vec3 face = centre + out * 0.025f;
    glow.quad(face - along - up, face + along - up, face + along + up, face - along + up, c, out);
}

void building(MeshWriter& lit, MeshWriter& glow, Random& r) {
    const float w = r.range(10.0f, 22.0f), d = r.range(10.0f, 22.0f), h = r.range(14.0f, 48.0f);
    const Color wall = vary(Color{0.16f, 0.16f, 0.2f}, r, 0.25f);
    lit.box({0, h * 0.5f, 0}, {w, h, d}, wall);
    lit.box({0, h + 0.4f, 0}, {w * 0.6f, 0.8f, d * 0.5f}, shade(wall, 0.8f));
    // Lit windows on all four sides, some dark.
    const Color lights[] = {{1.0f, 0.82f, 0.45f}, {0.55f, 0.85f, 1.0f}, {1.0f, 0.45f, 0.85f}};
    const Color light = lights[r.below(3)];
    // Rows stop 2 m below the roof: a 14 m building gets windows at 3, 6.2 and 9.4 m. Along a wall
    // 10 m wide they sit at -3.4, -0.8 and 1.8 m, and the limits keep them clear of the corners.
    for (float y = 3.0f; y < h - 2.0f; y += 3.2f) {
        for (int side = 0; side < 4; ++side) {
            const float span = (side % 2 == 0) ? w : d;
            for (float a = -span * 0.5f + 1.6f; a < span * 0.5f - 1.2f; a += 2.6f) {
                // About 45% of the windows stay dark. A dark one uses one draw and a lit one two
                // (the second is its brightness), so changing these odds alters everything drawn
                // from this Random afterwards.
                if (r.unit() < 0.45f) continue;
                Vec3 c, out;
                switch (side) {
                    case 0:
                        c = {a, y, d * 0.5f + 0.02f}, out = {0, 0, 1};
                        break;
                    case 1:
                        c = {w * 0.5f + 0.02f, y, a}, out = {1, 0, 0};
                        break;
                    case 2:
                        c = {a, y, -d * 0.5f - 0.02f}, out = {0, 0, -1};
                        break;
                    default:
                        c = {-w * 0.5f - 0.02f, y, a}, out = {-1, 0, 0};
                        break;
                }
                windowPane(glow, c, out, shade(light, r.range(0.6f, 1.0f)));
            }
        }
    }
}

void flag(MeshWriter& m, Random& r, const TrackLook& look) {
    m.frustum({0, 0, 0}, 0.06f, 0.05f, 6.0f, 6, kWhite);
    const Color c = r.unit() < 0.5f ? look.zone : look.kerbA;
    m.box({0.0f, 5.0f, 0.65f}, {0.04f, 1.8f, 1.2f}, c);
}

void chevron(MeshWriter& m, float turn) {
    const Color yellow{1.0f, 0.82f, 0.1f};
    m.box({0, 0.6f, -0.05f}, {0.1f, 1.2f, 0.1f}, kSteel);
    m.box({0, 1.55f, 0}, {1.4f, 0.9f, 0.06f}, kBlack);
    // An arrowhead of two slanted bars, pointing the way the road turns.
    engine::Mat4 base = m.transform();
    // The sign of turn picks the side, +x for zero or more; its size is not used.
    const float dir = turn >= 0.0f ? 1.0f : -1.0f;
    for (int i = -1; i <= 1; i += 2) {
        // The bars sit 0.16 m above and below the board's middle and tilt 40 degrees in opposite
        // senses, so their ends meet at the arrow's tip. Multiplying by dir mirrors both the
        // offset and the tilt. At z = 0.04 they stand out from the board's front face at 0.03.
        engine::Mat4 t =
            glm::translate(base, Vec3(0.1f * dir, 1.55f + 0.16f * static_cast<float>(i), 0.04f));
        t = glm::rotate(t, glm::radians(-40.0f * static_cast<float>(i) * dir), Vec3(0, 0, 1));
        m.setTransform(t);
        m.box({0, 0, 0}, {0.5f, 0.14f, 0.04f}, yellow);
    }
    m.setTransform(base);
}

void post(MeshWriter& m) {
    m.box({0, 0.55f, 0}, {0.12f, 1.1f, 0.12f}, kWhite);
    m.box({0, 0.95f, 0}, {0.13f, 0.16f, 0.13f}, kBlack);
    m.box({0, 0.95f, 0.066f}, {0.06f, 0.1f, 0.01f}, Color{0.95f, 0.5f, 0.1f});
}

void dune(MeshWriter& m, Random& r, const TrackLook& look) {
    const Color c = vary(mixColor(look.ground, Color{1.0f, 0.9f, 0.7f}, 0.12f), r, 0.05f);
    m.blob({0, -2.0f, 0}, 14.0f, 0.28f, 10, c);
}

void mesa(MeshWriter& m, Random& r, const TrackLook& look) {
    // A flat-topped butte of stacked rock layers, narrowing as it rises.
    const float height = r.range(28.0f, 60.0f), radius = r.range(18.0f, 34.0f);
    const int layers = 4;
    // The butte starts 6 m below its origin, so uneven ground does not expose its base. The layers
    // share height + 6 between them: a height of 30 m gives four of 9 m, starting at -6, 3, 12 and
    // 21 and ending at 30.
    float y = -6.0f, rad = radius * 1.25f;
    for (int i = 0; i < layers; ++i) {
        const float h = (height + 6.0f) / static_cast<float>(layers);
        const float top = rad * (i == layers - 1 ? 0.9f : 0.86f);
        m.frustum({0, y, 0}, rad, top, h, 9,
                  shade(look.cliff, (i % 2 ? 1.0f : 0.88f) + r.range(-0.05f, 0.05f)),
                  i == layers - 1);
        y += h;
        // The next layer starts with this one's top radius, so the sides join without ledges.
        rad = top;
    }
}

}  // namespace

// Appends one prop and returns the solid to collide with, as a centre and size in the prop's
// space. An empty result has two meanings: the kind is drawn but has no solid (building, dune,
// mesa), or the kind is unknown and nothing was written.
std::optional<PropSolid> PropMeshes::write(std::string_view kind, MeshWriter& lit, MeshWriter& glow,
                                           Random& random, const PropStyle& style) {
    static const TrackLook defaultLook;
    const TrackLook& look = style.look ? *style.look : defaultLook;
    // The comma operator writes the mesh first and then yields the solid; the lines below work the
    // same way.
    if (kind == "cone") return cone(lit), PropSolid{{0, 0.35f, 0}, {0.4f, 0.7f, 0.4f}};
    // For trees the solid covers the trunk's surroundings up to 3 m and not the crown: 0.6 m wide
    // here against needles 4.8 m across.
    if (kind == "pine")
        return pine(lit, random, false), PropSolid{{0, 1.5f, 0}, {0.6f, 3.0f, 0.6f}};
    if (kind == "snowpine")
        return pine(lit, random, true), PropSolid{{0, 1.5f, 0}, {0.6f, 3.0f, 0.6f}};
    if (kind == "broadleaf")
        return broadleaf(lit, random), PropSolid{{0, 1.5f, 0}, {0.6f, 3.0f, 0.6f}};
    if (kind == "palm") return palm(lit, random), PropSolid{{0, 1.5f, 0}, {0.5f, 3.0f, 0.5f}};
    if (kind == "cactus") return cactus(lit, random), PropSolid{{0, 1.5f, 0}, {0.7f, 3.0f, 0.7f}};
    if (kind == "rock") return rock(lit, random, look), PropSolid{{0, 0.4f, 0}, {1.6f, 0.8f, 1.6f}};
    if (kind == "lamp") return lamp(lit, glow), PropSolid{{0, 3.5f, 0}, {0.35f, 7.0f, 0.35f}};
    if (kind == "barrier") return barrier(lit, random), PropSolid{{0, 0.4f, 0}, {2.9f, 0.8f, 0.6f}};
    if (kind == "tyres") return tyres(lit), PropSolid{{0, 0.39f, 0}, {1.5f, 0.78f, 0.72f}};
    if (kind == "bollard") return bollard(lit), PropSolid{{0, 0.45f, 0}, {0.26f, 0.9f, 0.26f}};
    if (kind == "container")
        return container(lit, random), PropSolid{{0, 1.3f, 0}, {2.44f, 2.6f, 6.06f}};
    if (kind == "building") return building(lit, glow, random), std::nullopt;
    if (kind == "flag")
        return flag(lit, random, look), PropSolid{{0, 3.0f, 0}, {0.15f, 6.0f, 0.15f}};
    if (kind == "chevron")
        return chevron(lit, style.turn), PropSolid{{0, 1.0f, 0}, {1.4f, 2.0f, 0.2f}};
    if (kind == "post") return post(lit), PropSolid{{0, 0.55f, 0}, {0.14f, 1.1f, 0.14f}};
    if (kind == "dune") return dune(lit, random, look), std::nullopt;
    if (kind == "mesa") return mesa(lit, random, look), std::nullopt;
    return std::nullopt;
}

// A fixed radius for each kind, whatever size write draws, so it has to suit the largest: a 22 x
// 22 m building has a half diagonal of 15.6 m, and a mesa's base reaches 34 x 1.25 = 42.5 m, but 6
// m down. Names not listed here, unknown ones included, get 1 m, so a new large kind needs its own
// line.
float PropMeshes::footprint(std::string_view kind) {
    if (kind == "building") return 16.0f;
    if (kind == "dune") return 14.0f;
    if (kind == "mesa") return 42.0f;
    if (kind == "container") return 3.3f;
    if (kind == "palm") return 3.2f;
    if (kind == "pine" || kind == "snowpine" || kind == "broadleaf") return 2.5f;
    if (kind == "rock") return 1.6f;
    return 1.0f;
}

}  // namespace content
