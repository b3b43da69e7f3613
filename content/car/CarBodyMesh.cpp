/*
 * Builds a car's body as a skin stretched over cross-sections taken along its length. BodyProfile
 * turns the style and the set-up into a Section at a share u of the length; the lower body, cabin,
 * cockpit and wing sample it, so they agree on where the surface is. They append to writers for
 * paint, lamps and trim, which `build` finishes and then merges. The first and last sections place
 * the lights and bumpers, and the same figures place the glow and lens meshes just outside them.
 * The nose points along -Z and heights count from the ground.
 */
#include "content/car/CarBodyMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/base/MeshWriter.h"
#include "engine/render/MeshBuilder.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {
using engine::smoothstep;

// The paint is white and light grey because the car's colour comes from the material; kPaintLow
// only shades the lower flanks.
const Color kPaint{1.0f, 1.0f, 1.0f};
const Color kPaintLow{0.82f, 0.82f, 0.82f};
const Color kGlass{0.07f, 0.09f, 0.12f};
const Color kTrim{0.05f, 0.05f, 0.06f};
const Color kHeadlight{0.98f, 0.97f, 0.9f};
const Color kLamp{1.0f, 1.0f, 1.0f};

// Piecewise linear through (u, value) keys sorted by u.
float piecewise(const std::vector<std::pair<float, float>>& keys, float u) {
    // Needs at least one key. Outside the keys the end values hold, so nothing is extrapolated.
    if (u <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (u <= keys[i].first) {
            // The floor of 1e-5 keeps two keys at the same u from dividing by zero, as when the
            // rear glass starts where it ends (roofRear equal to rearGlass).
            float t = (u - keys[i - 1].first) / std::max(keys[i].first - keys[i - 1].first, 1e-5f);
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * t;
        }
    return keys.back().second;
}

// One slice across the car: its z, three heights and the half width at the belt, the widest of the
// three levels.
struct Section {
    float z, bottom, belt, top, half;
};

// The body's outline along its length: where the axles and arches are and how tall and wide the
// body is at each point, u 0 at the nose to 1 at the tail.
class BodyProfile {
  public:
    BodyProfile(const CarBodyStyle& style, const vehicle::CarSetup& setup)
        : length(setup.body.length),
          width(setup.body.width),
          clearance(setup.body.groundClearance) {
        // The model is built only to ask where the wheels sit, so the arches follow the same
        // geometry as the physics. Adding `com` turns its wheel centres into heights above the
        // ground.
        const vehicle::VehicleModel model(setup);
        const Vec3 com(0.0f, setup.body.centerOfMassHeight, 0.0f);
        frontAxle_ = (com + model.wheelCenter(0)).z;
        rearAxle_ = (com + model.wheelCenter(2)).z;
        // Both arches take their height from wheel 0, a front one.
        wheelY_ = (com + model.wheelCenter(0)).y;
        // The arch clears the tyre by 6 cm all round.
        archR_ = setup.wheels.radius + 0.06f;
        // `piecewise` needs these in rising u. Between cowl and rear glass the top runs straight
        // from hood to deck beneath the cabin: with the default style, u 0.6 is halfway from 0.3
        // to 0.9 and gives 0.83 m.
        topKeys_ = {{0.0f, style.nose - 0.05f},    {0.05f, style.nose}, {style.cowl, style.hood},
                    {style.rearGlass, style.deck}, {0.96f, style.tail}, {1.0f, style.tail - 0.06f}};
    }

    Section at(float u) const {
        Section sec;
        sec.z = -0.5f * length + u * length;
        const float arch = archTop(sec.z);
        // Away from the wheels archTop is 0, so the ground clearance wins; inside an arch the
        // circle lifts the lower edge.
        sec.bottom = std::max(clearance, arch);
        // The floor sweeps up behind the rear wheels and a little ahead of the front ones, so the
        // tyres show under the bumpers, from behind as the chase camera sees the car.
        const float tail = 0.5f * length, nose = -0.5f * length;
        if (sec.z > rearAxle_)
            sec.bottom =
                std::max(sec.bottom, clearance + kTailLift * smoothstep(rearAxle_, tail, sec.z));
        // The edges are given axle first, then nose, so the lift grows forwards, from nothing at
        // the axle to kNoseLift at the front.
        if (sec.z < frontAxle_)
            sec.bottom =
                std::max(sec.bottom, clearance + kNoseLift * smoothstep(frontAxle_, nose, sec.z));
        // Over the wheels the wings rise enough to cover them.
        float wheelTop = 0.0f;
        // The raised stretch reaches 25 cm past each arch and stands 7 cm above its crown, which
        // leaves a strip of bodywork over the opening.
        for (float axle : {frontAxle_, rearAxle_})
            if (std::abs(sec.z - axle) < archR_ + 0.25f) wheelTop = wheelY_ + archR_ + 0.07f;
        sec.top = std::max(piecewise(topKeys_, u), wheelTop);
        // The belt is normally 70% of the way up: clearance 0.15 and top 0.85 give 0.64. Over a
        // wheel whose arch lifts the bottom to 0.70 that would fall below the opening, so bottom +
        // 0.02 wins and gives 0.72, still under the top.
        sec.belt = std::max(sec.bottom + 0.02f, clearance + 0.7f * (sec.top - clearance));
        // Behind the rear arches the body tucks in, so from behind the tyres show beside it.
        const float archEnd = rearAxle_ + archR_;
        // Three separate narrowings are subtracted from full width: 9% at the nose, 5% at the tail
        // and the tuck behind the rear arch. A car 1.8 m wide has a half width of 0.9 * 0.91 =
        // 0.819 at the nose and, once the tuck is complete, 0.9 * 0.85 = 0.765 at the tail.
        sec.half = 0.5f * width *
                   (1.0f - 0.09f * (1.0f - smoothstep(0.0f, 0.14f, u)) -
                    0.05f * (1.0f - smoothstep(1.0f, 0.88f, u)) -
                    kQuarterTuck * smoothstep(archEnd - 0.05f, archEnd + 0.2f, sec.z));
        return sec;
    }

    const float length, width, clearance;
    static constexpr float kTailLift = 0.14f;
    static constexpr float kNoseLift = 0.07f;
    static constexpr float kQuarterTuck = 0.1f;

  private:
    // Height of the arch's circle above z, or 0 when z is under neither arch. The distance test
    // also keeps the square root's argument positive.
    float archTop(float z) const {
        float best = 0.0f;
        for (float axle : {frontAxle_, rearAxle_}) {
            float dz = z - axle;
            if (std::abs(dz) < archR_)
                best = std::max(best, wheelY_ + std::sqrt(archR_ * archR_ - dz * dz));
        }
        return best;
    }

    float frontAxle_ = 0.0f, rearAxle_ = 0.0f, wheelY_ = 0.0f, archR_ = 0.0f;
    std::vector<std::pair<float, float>> topKeys_;
};

// Left bottom, left belt, left top, right top, right belt, right bottom.
std::array<Vec3, 6> corners(const Section& q) {
    // The order goes once round the section, so neighbours in the array share an edge and the last
    // joins the first; the strips and end caps both index by it. A half width of 0.9 gives 0.873
    // at the bottom, 0.9 at the belt and 0.81 at the top.
    return std::array<Vec3, 6>{Vec3(-q.half * 0.97f, q.bottom, q.z),
                               Vec3(-q.half, q.belt, q.z),
                               Vec3(-q.half * 0.9f, q.top, q.z),
                               Vec3(q.half * 0.9f, q.top, q.z),
                               Vec3(q.half, q.belt, q.z),
                               Vec3(q.half * 0.97f, q.bottom, q.z)};
}

// Lower body: sections every few centimetres so the arches come out round, closed at both ends.
// Returns the sections, nose first.
std::vector<Section> buildLowerBody(const BodyProfile& profile, MeshWriter& p, MeshWriter& t) {
    std::vector<Section> secs;
    // 64 strips need 65 sections, hence the `<=` below. On a 4.4 m car they are about 7 cm apart.
    const int count = 64;
    for (int i = 0; i <= count; ++i) secs.push_back(profile.at(static_cast<float>(i) / count));
    for (int i = 0; i < count; ++i) {
        auto a = corners(secs[static_cast<size_t>(i)]),
             b = corners(secs[static_cast<size_t>(i + 1)]);
        // Each strip joins equal corners of two neighbouring sections, and the vector passed last
        // points away from the body on that side. Five faces are paint; the floor goes to the
        // trim.
        p.quad(a[0], a[1], b[1], b[0], kPaintLow, {-1, 0, 0});
        p.quad(a[1], a[2], b[2], b[1], kPaint, {-1, 1, 0});
        p.quad(a[2], a[3], b[3], b[2], kPaint, {0, 1, 0});
        p.quad(a[3], a[4], b[4], b[3], kPaint, {1, 1, 0});
        p.quad(a[4], a[5], b[5], b[4], kPaintLow, {1, 0, 0});
        t.quad(a[5], a[0], b[0], b[5], kTrim, {0, -1, 0});
    }
    for (int end : {0, count}) {
        auto q = corners(secs[static_cast<size_t>(end)]);
        const Vec3 facing(0.0f, 0.0f, end == 0 ? -1.0f : 1.0f);
        Vec3 centre(0.0f);
        // The average of the six corners is the hub of a fan of six triangles that closes the end.
        // Each triangle has its own vertices carrying the flat `facing`, so the cap does not share
        // normals with the sides.
        for (const Vec3& v : q) centre += v / 6.0f;
        for (int k = 0; k < 6; ++k) {
            const Vec3& a = q[static_cast<size_t>(k)];
            const Vec3& b = q[static_cast<size_t>((k + 1) % 6)];
            uint32_t i0 = p.vertex(centre, kPaint, facing), i1 = p.vertex(a, kPaint, facing),
                     i2 = p.vertex(b, kPaint, facing);
            p.triangle(i0, i1, i2, facing);
        }
    }
    return secs;
}

// Glasshouse over the lower body: windscreen, painted roof and B-pillars, side and rear glass.
void buildClosedCabin(const BodyProfile& profile, const CarBodyStyle& s, MeshWriter& p,
                      MeshWriter& t) {
    const float roofHalf = 0.5f * profile.width * s.cabinWidth;
    const std::vector<std::pair<float, float>> roofKeys{
        {s.cowl, s.hood}, {s.roofFront, s.roof}, {s.roofRear, s.roof}, {s.rearGlass, s.deck}};
    // The B-pillar stands midway along the roof and takes 0.03 of the car's length. The default
    // style gives the stations 0.3, 0.45, 0.585, 0.615, 0.75 and 0.9: windscreen, front side,
    // pillar, rear side and rear glass.
    const float pillar = 0.5f * (s.roofFront + s.roofRear);
    std::vector<float> us{s.cowl,          s.roofFront, pillar - 0.015f,
                          pillar + 0.015f, s.roofRear,  s.rearGlass};
    for (size_t i = 0; i + 1 < us.size(); ++i) {
        const float u0 = us[i], u1 = us[i + 1];
        const Section b0 = profile.at(u0), b1 = profile.at(u1);
        // The roof line may not dip below the lower body, which can be raised over a wheel. At the
        // cowl and the rear glass the two normally meet, so the side panes there taper to a point.
        const float y0 = std::max(piecewise(roofKeys, u0), b0.top),
                    y1 = std::max(piecewise(roofKeys, u1), b1.top);
        // The foot of the glass stands at 0.88 of the half width, just inside the body's top edge
        // at 0.9.
        const Vec3 l0(-b0.half * 0.88f, b0.top, b0.z), l1(-b1.half * 0.88f, b1.top, b1.z);
        const Vec3 r0(b0.half * 0.88f, b0.top, b0.z), r1(b1.half * 0.88f, b1.top, b1.z);
        const Vec3 tl0(-roofHalf, y0, b0.z), tl1(-roofHalf, y1, b1.z), tr0(roofHalf, y0, b0.z),
            tr1(roofHalf, y1, b1.z);
        // The small margins absorb float rounding, so a panel that starts exactly on a roof edge
        // or pillar edge still counts.
        const bool roofPanel = u0 >= s.roofFront - 1e-4f && u1 <= s.roofRear + 1e-4f;
        const bool bPillar = u0 >= pillar - 0.016f && u1 <= pillar + 0.016f;
        if (roofPanel) {
            p.quad(tl0, tr0, tr1, tl1, kPaint, {0, 1, 0});
        } else {
            t.quad(tl0, tr0, tr1, tl1, kGlass, {0, 1, 0});
        }
        MeshWriter& side = bPillar ? p : t;
        const Color sc = bPillar ? kPaint : kGlass;
        side.quad(l0, tl0, tl1, l1, sc, {-1, 0.3f, 0});
        side.quad(r0, r1, tr1, tr0, sc, {1, 0.3f, 0});
    }
}

// Open top: a raked windscreen, a dark cockpit and two roll hoops.
void buildOpenCockpit(const BodyProfile& profile, const CarBodyStyle& s, MeshWriter& p,
                      MeshWriter& t) {
    // Everything here goes to the trim, so none of it takes the car's colour. The style's roof
    // edges still matter without a roof: the front one places the windscreen's upper edge, the
    // rear one the hoops.
    const float W = profile.width;
    const float roofHalf = 0.5f * W * s.cabinWidth;
    const Section b0 = profile.at(s.cowl), b1 = profile.at(s.roofFront);
    t.quad(Vec3(-b0.half * 0.85f, b0.top, b0.z), Vec3(b0.half * 0.85f, b0.top, b0.z),
           Vec3(roofHalf, s.roof, b1.z), Vec3(-roofHalf, s.roof, b1.z), kGlass, {0, 0.6f, -1});
    const Section mid = profile.at(0.5f * (s.roofFront + s.roofRear));
    const float cockpitLen = (s.roofRear - s.roofFront + 0.1f) * profile.length;
    // The slab is 8 cm thick but centred 2 cm below the body's top, so only its upper 2 cm show.
    t.box(Vec3(0.0f, mid.top - 0.02f, mid.z), Vec3(mid.half * 1.5f, 0.08f, cockpitLen), kTrim);
    const Section hoop = profile.at(s.roofRear);
    const Color kHoop{0.6f, 0.61f, 0.63f};
    for (float x : {-0.45f, 0.45f}) {
        // A hoop of bright tube behind each seat: two posts and a bar, open between them.
        const Vec3 base(x * W * 0.5f, hoop.top, hoop.z + 0.05f);
        for (float side : {-1.0f, 1.0f})
            t.box(base + Vec3(side * 0.15f, 0.13f, 0.0f), Vec3(0.045f, 0.26f, 0.045f), kHoop);
        // The bar is 0.345 long, the 0.3 between post centres plus one tube thickness, so it ends
        // flush with their outer faces.
        t.box(base + Vec3(0.0f, 0.2575f, 0.0f), Vec3(0.345f, 0.045f, 0.045f), kHoop);
        t.blob(Vec3(x * W * 0.5f, hoop.top + 0.08f, hoop.z - 0.12f), 0.16f, 1.2f, 6, kTrim);
    }
}

// Where the tail lamps sit: the brake glow is drawn over them.
struct TailLamps {
    float x, y;
};

// Headlamps, grille, bumpers and tail lamps on the nose and tail sections.
TailLamps buildLightsAndBumpers(const Section& front, const Section& rear, MeshWriter& p,
                                MeshWriter& l, MeshWriter& t) {
    for (float side : {-1.0f, 1.0f}) {
        t.box(Vec3(side * front.half * 0.62f, front.top - 0.1f, front.z - 0.012f),
              Vec3(0.36f, 0.11f, 0.03f), kHeadlight);
    }
    t.box(Vec3(0.0f, front.bottom + 0.5f * (front.top - front.bottom) - 0.05f, front.z - 0.01f),
          Vec3(front.half * 0.7f, 0.12f, 0.03f), kTrim);
    t.box(Vec3(0.0f, front.bottom + 0.07f, front.z - 0.01f), Vec3(front.half * 1.9f, 0.14f, 0.06f),
          kTrim);
    // Painted at the back: the dark tyres below it stand out from it.
    p.box(Vec3(0.0f, rear.bottom + 0.07f, rear.z + 0.01f), Vec3(rear.half * 1.9f, 0.14f, 0.06f),
          kPaintLow);
    // Returned so that `build` can lay the brake glow over the same spot. With a rear half width
    // of 0.765 the lamp centre is at 0.505, and its 0.42 width stays inside the body.
    const TailLamps lamps{rear.half * 0.66f, rear.top - 0.13f};
    for (float side : {-1.0f, 1.0f})
        l.box(Vec3(side * lamps.x, lamps.y, rear.z + 0.015f), Vec3(0.42f, 0.12f, 0.04f), kLamp);
    return lamps;
}

// The posts are as tall as `wing` and stand on the body at 94% of its length. The blade's span
// comes from the car's full width, not from this narrower section.
void buildRearWing(const BodyProfile& profile, float wing, MeshWriter& p, MeshWriter& t) {
    const Section w = profile.at(0.94f);
    for (float side : {-1.0f, 1.0f})
        t.box(Vec3(side * w.half * 0.55f, w.top + 0.5f * wing, w.z), Vec3(0.06f, wing, 0.14f),
              kTrim);
    p.box(Vec3(0.0f, w.top + wing + 0.03f, w.z + 0.04f), Vec3(profile.width * 0.92f, 0.05f, 0.36f),
          kPaint);
}

}  // namespace

// The style must suit the profile's key order; the set-up supplies dimensions and the name.
CarBodyMesh CarBodyMesh::build(const CarBodyStyle& s, const vehicle::CarSetup& setup) {
    const BodyProfile profile(s, setup);
    engine::Mesh paint, lamps, trim;
    MeshWriter p(paint), l(lamps), t(trim);

    const std::vector<Section> secs = buildLowerBody(profile, p, t);
    if (!s.open)
        buildClosedCabin(profile, s, p, t);
    else
        buildOpenCockpit(profile, s, p, t);
    const Section front = secs.front(), rear = secs.back();
    const TailLamps tail = buildLightsAndBumpers(front, rear, p, l, t);
    if (s.wing > 0.0f) buildRearWing(profile, s.wing, p, t);

    // The merge below reads the three meshes, so their writers are finished first. Its list order
    // decides the submesh numbers.
    p.finish();
    l.finish();
    t.finish();
    CarBodyMesh out;
    out.body = engine::MeshBuilder::merge(
        {{&paint, engine::Mat4(1.0f)}, {&lamps, engine::Mat4(1.0f)}, {&trim, engine::Mat4(1.0f)}},
        true);
    out.body.name = setup.name + " body";

    // The glow is larger than the lamp and its outer face is at 5 cm behind the tail section
    // against the lamp's 3.5 cm, so it covers the lamp instead of sharing its surface.
    MeshWriter g(out.brakeGlow);
    for (float side : {-1.0f, 1.0f})
        g.box(Vec3(side * tail.x, tail.y, rear.z + 0.04f), Vec3(0.55f, 0.18f, 0.02f),
              Color{1.0f, 1.0f, 1.0f});
    g.finish();

    // The same arrangement at the nose: the lens reaches 4.5 cm forward, the headlamp 2.7 cm.
    MeshWriter h(out.headLenses);
    for (float side : {-1.0f, 1.0f})
        h.box(Vec3(side * front.half * 0.62f, front.top - 0.1f, front.z - 0.035f),
              Vec3(0.42f, 0.15f, 0.02f), Color{1.0f, 1.0f, 1.0f});
    h.finish();
    out.headlampCentre = Vec3(0.0f, front.top - 0.1f, front.z - 0.05f);
    return out;
}

// Only sets fields on the caller's renderer; no geometry is added.
void CarBodyMesh::castShadow(engine::MeshRenderer& body) {
    body.castsBlobShadow = true;
    body.blobShadowSize = 1.12f;
    body.blobShadowEdge = 0.7f;
    body.blobShadowStrength = 0.5f;
}

}  // namespace content
