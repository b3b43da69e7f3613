/*
 * Reads the practice lot's description and builds it as one tree of scene objects. load() checks
 * every number it reads against a range, then tests that the drift zones, the circle and the
 * figure-eight fit on the lot. build() relies on those ranges: it writes three meshes (slab,
 * painted lines, cones), each with its own writer, then hangs the trigger volumes beside them. All
 * positions are lot coordinates with the origin at the middle, and a Vec2's y holds the world's z.
 * The finished root is switched off before it is returned.
 */
#include "content/track/PracticePad.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/base/ContentError.h"
#include "content/base/JsonField.h"
#include "content/base/JsonFile.h"
#include "content/base/MeshWriter.h"
#include "engine/core/PortableMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/driving/ActivateDriftPoints.h"
#include "game/driving/PuntosControl.h"
#include "game/race/FloorDestroy.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The length is tested before either element is read, and both numbers share one range. The second
// lands in the Vec2's y but means z everywhere in this file.
Vec2 pair(const JsonField& f, float lo, float hi) {
    if (f.size() != 2) f.fail("must be [x, z]");
    return {f.at(0).number(lo, hi), f.at(1).number(lo, hi)};
}

// The 2 m minimum keeps a zone wider than its two painted border strips, which take 0.25 m each.
// The centre's limit of 500 is half the largest lot, so here it only bounds the number; whether a
// zone fits is tested in load().
PadBox box(const JsonField& f) {
    f.allowOnly({"centre", "size"});
    return {pair(f["centre"], -500.0f, 500.0f), pair(f["size"], 2.0f, 500.0f)};
}

constexpr float kPi = 3.14159265f;

// A painted line on the lot: a ring of thin quads just above the asphalt.
void ring(MeshWriter& w, Vec2 c, float r, float width, const Color& colour) {
    // About one segment for every 2 m of circumference, rounded down, and never fewer than 24 so a
    // small ring still looks round. A radius of 28 gives 87.96, so 87 segments.
    const int n = std::max(24, static_cast<int>(2.0f * kPi * r / 2.0f));
    for (int i = 0; i < n; ++i) {
        const float a0 = 2.0f * kPi * i / n, a1 = 2.0f * kPi * (i + 1) / n;
        // A point at angle a and radius rr, 1 cm above the slab's top so the paint does not share
        // a plane with the asphalt.
        auto at = [&](float a, float rr) {
            return Vec3(c.x + rr * engine::portable::cos(a), 0.01f,
                        c.y + rr * engine::portable::sin(a));
        };
        // The line is centred on r, half its width to each side: a 28 m ring 0.35 m wide runs from
        // 27.825 to 28.175.
        w.quad(at(a0, r - 0.5f * width), at(a1, r - 0.5f * width), at(a1, r + 0.5f * width),
               at(a0, r + 0.5f * width), colour, engine::kUp);
    }
}

// A flat square foot 4 cm high with the tapering body standing on top of it, which is why the
// frustum starts at 0.04.
void cone(MeshWriter& w, Vec2 at, const Color& colour) {
    const Vec3 base(at.x, 0.0f, at.y);
    w.box(base + Vec3(0.0f, 0.02f, 0.0f), Vec3(0.42f, 0.04f, 0.42f), colour);
    w.frustum(base + Vec3(0.0f, 0.04f, 0.0f), 0.17f, 0.03f, 0.68f, 10, colour);
}

// The count is rounded down, so the real gap is a little over `spacing`: a radius of 25 with 8 m
// spacing gives 19.6, so 19 cones about 8.3 m apart. Small rings get at least 6 cones, which then
// stand closer together than asked.
void cones(MeshWriter& w, Vec2 c, float r, float spacing, const Color& colour) {
    const int n = std::max(6, static_cast<int>(2.0f * kPi * r / spacing));
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * i / n;
        cone(w, Vec2(c.x + r * engine::portable::cos(a), c.y + r * engine::portable::sin(a)),
             colour);
    }
}

// The base colour is white so that the colours written into the mesh decide what is seen. Each
// call makes a new material, so changing one object's does not touch another's.
std::shared_ptr<engine::Material> painted(bool glow) {
    auto m = std::make_shared<engine::Material>(Color(1.0f, 1.0f, 1.0f), glow ? "Glow" : "Painted");
    m->unlit = glow;
    return m;
}

// The object itself is moved to `centre` and the box sits round it, so `size` is the full extent,
// not half. The object is returned so that the caller can add the component that reacts to the
// trigger.
GameObject& trigger(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 centre,
                    Vec3 size) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().localPosition = centre;
    o.addComponent<engine::BoxCollider>(size).setTrigger(true);
    return o;
}

}  // namespace

PracticePadData PracticePadData::load(const std::string& path) {
    const nlohmann::json j = readJsonFile(path);
    const JsonField f(j, path);
    // A key outside this list is an error, so a misspelt optional field is reported instead of
    // quietly leaving its default in place.
    f.allowOnly({"name", "size", "drop", "asphalt", "lines", "cone", "circle", "figureEight",
                 "coneSpacing", "driftZones", "lift"});
    PracticePadData p;
    p.name = f["name"].string();
    p.size = pair(f["size"], 60.0f, 1000.0f);
    p.drop = f.number("drop", 12.0f, 2.0f, 100.0f);
    p.asphalt = f.color("asphalt", p.asphalt);
    p.lines = f.color("lines", p.lines);
    p.cone = f.color("cone", p.cone);
    const JsonField circle = f["circle"];
    circle.allowOnly({"centre", "radius"});
    p.circleCentre = pair(circle["centre"], -500.0f, 500.0f);
    // The lower limit of 8 matters to build(), which sets the cones 3 m inside the line: the
    // smallest circle still leaves them a 5 m ring.
    p.circleRadius = circle["radius"].number(8.0f, 100.0f);
    const JsonField eight = f["figureEight"];
    eight.allowOnly({"centre", "radius"});
    p.eightCentre = pair(eight["centre"], -500.0f, 500.0f);
    p.eightRadius = eight["radius"].number(8.0f, 100.0f);
    p.coneSpacing = f.number("coneSpacing", 8.0f, 2.0f, 50.0f);
    const JsonField zones = f["driftZones"];
    if (zones.size() < 1) zones.fail("needs at least one zone");
    for (const JsonField& z : zones.elements()) p.driftZones.push_back(box(z));
    p.lift = box(f["lift"]);
    // Everything must lie on the lot, or a zone could be reached only by falling off.
    auto inside = [&](Vec2 c, Vec2 s) {
        // Works on the absolute centre, so one test covers both opposite edges. On a 260 m lot the
        // limit is 130: a circle at z = -70 with radius 28 reaches 98 and passes.
        return std::fabs(c.x) + 0.5f * s.x <= 0.5f * p.size.x &&
               std::fabs(c.y) + 0.5f * s.y <= 0.5f * p.size.y;
    };
    for (size_t i = 0; i < p.driftZones.size(); ++i)
        if (!inside(p.driftZones[i].centre, p.driftZones[i].size))
            zones.at(i).fail("must lie on the lot");
    if (!inside(p.circleCentre, Vec2(2.0f * p.circleRadius))) circle.fail("must lie on the lot");
    // The eight is two circles side by side that touch at its centre, so its bounds are four radii
    // along x and two along z: 96 by 48 m for a radius of 24.
    if (!inside(p.eightCentre, Vec2(4.0f * p.eightRadius, 2.0f * p.eightRadius)))
        eight.fail("must lie on the lot");
    return p;
}

GameObject& PracticePad::build(engine::Scene& scene, const PracticePadData& pad,
                               GameObject& gameController) {
    GameObject& root = scene.createObject(kObjectName);

    // A bright midday sky; nothing on the lot to hide the horizon.
    auto& sun = scene.createObject("Sun", &root).addComponent<engine::SunLight>();
    sun.setDirection(glm::normalize(Vec3(-0.35f, -0.85f, 0.4f)));

    // The lot: a slab whose top is at y = 0, where the cars wait (they face north, -z).
    GameObject& lot = scene.createObject("Lot", &root);
    const float thickness = 1.0f;
    engine::Mesh lotMesh("PracticeLot"), marks("PracticeMarks"), coneMesh("PracticeCones");
    {
        // Each writer lives in its own block and is finished there, because the meshes are moved
        // into shared pointers further down and must not be written to after that.
        MeshWriter w(lotMesh);
        w.box(Vec3(0.0f, -0.5f * thickness, 0.0f), Vec3(pad.size.x, thickness, pad.size.y),
              pad.asphalt);
        w.finish();
    }
    {
        MeshWriter w(marks);
        ring(w, pad.circleCentre, pad.circleRadius, 0.35f, pad.lines);
        ring(w, pad.eightCentre - Vec2(pad.eightRadius, 0.0f), pad.eightRadius, 0.35f, pad.lines);
        ring(w, pad.eightCentre + Vec2(pad.eightRadius, 0.0f), pad.eightRadius, 0.35f, pad.lines);
        // The zones' outlines, so a player sees where points are counted.
        for (const PadBox& z : pad.driftZones) {
            const Color zc(0.95f, 0.55f, 0.1f, 1.0f);
            const float x0 = z.centre.x - 0.5f * z.size.x, x1 = z.centre.x + 0.5f * z.size.x;
            const float z0 = z.centre.y - 0.5f * z.size.y, z1 = z.centre.y + 0.5f * z.size.y;
            // The outlines lie 2 mm above the rings, so that where a zone's border crosses a
            // circle the two do not flicker in one plane. The strips are laid inwards from the
            // bounds, so their outer edge is exactly the edge of the scoring volume.
            const float h = 0.012f, t = 0.25f;
            w.quad({x0, h, z0}, {x1, h, z0}, {x1, h, z0 + t}, {x0, h, z0 + t}, zc, engine::kUp);
            w.quad({x0, h, z1 - t}, {x1, h, z1 - t}, {x1, h, z1}, {x0, h, z1}, zc, engine::kUp);
            w.quad({x0, h, z0}, {x0 + t, h, z0}, {x0 + t, h, z1}, {x0, h, z1}, zc, engine::kUp);
            w.quad({x1 - t, h, z0}, {x1, h, z0}, {x1, h, z1}, {x1 - t, h, z1}, zc, engine::kUp);
        }
        w.finish();
    }
    {
        MeshWriter w(coneMesh);
        // Cones inside the circle and at each loop's centre: the posts to drift round.
        cones(w, pad.circleCentre, pad.circleRadius - 3.0f, pad.coneSpacing, pad.cone);
        cones(w, pad.eightCentre - Vec2(pad.eightRadius, 0.0f), 2.0f, 2.0f, pad.cone);
        cones(w, pad.eightCentre + Vec2(pad.eightRadius, 0.0f), 2.0f, 2.0f, pad.cone);
        // A row along each edge of the lot, so its end is seen before the drop.
        for (float x = -0.5f * pad.size.x + 2.0f; x <= 0.5f * pad.size.x - 2.0f;
             x += 2.0f * pad.coneSpacing)
            for (float zs : {-1.0f, 1.0f})
                cone(w, Vec2(x, zs * (0.5f * pad.size.y - 2.0f)), pad.cone);
        // Same spacing along the other pair of edges, 2 m in from the rim and at twice the cone
        // spacing. For 260 m and 8 m it runs from -128 to 128 in steps of 16, which is 17 cones an
        // edge.
        for (float z = -0.5f * pad.size.y + 2.0f; z <= 0.5f * pad.size.y - 2.0f;
             z += 2.0f * pad.coneSpacing)
            for (float xs : {-1.0f, 1.0f})
                cone(w, Vec2(xs * (0.5f * pad.size.x - 2.0f), z), pad.cone);
        w.finish();
    }
    lot.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(lotMesh)),
                                           painted(false));
    // Same size and offset as the drawn slab, so what the cars stand on matches what is seen.
    // Change one and the other must follow.
    auto& ground = lot.addComponent<engine::BoxCollider>(Vec3(pad.size.x, thickness, pad.size.y),
                                                         Vec3(0.0f, -0.5f * thickness, 0.0f));
    ground.setSurface("asphalt");
    scene.createObject("Marks", &root)
        .addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(marks)),
                                            painted(false));
    scene.createObject("Cones", &root)
        .addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(coneMesh)),
                                            painted(false));

    // Drift zones: each scores once per visit to the pad, like every zone.
    GameObject& zones = scene.createObject("DriftZones", &root);
    for (size_t i = 0; i < pad.driftZones.size(); ++i) {
        const PadBox& z = pad.driftZones[i];
        GameObject& zone = scene.createObject("DriftZone" + std::to_string(i + 1), &zones);
        // The box is 5 m high with its middle at 2.5, so it stands on the asphalt. Its parents are
        // left unmoved, which lets the zone's lot coordinates serve as local ones.
        trigger(scene, zone, "Volume1", Vec3(z.centre.x, 2.5f, z.centre.y),
                Vec3(z.size.x, 5.0f, z.size.y))
            .addComponent<game::PuntosControl>();
    }

    // The lift volume in the parking bay east of the start: whatever stands in it is pushed up.
    trigger(scene, root, "LiftPad", Vec3(pad.lift.centre.x, 2.0f, pad.lift.centre.y),
            Vec3(pad.lift.size.x, 4.0f, pad.lift.size.y))
        .addComponent<game::ActivateDriftPoints>();

    // A sheet under the lot reaching well past its edges: over the edge is a game over.
    GameObject& fallOff = scene.createObject("FallOff", &root);
    // The sheet is 2 m thick, so for a drop of 12 it fills y from -13 to -11, and it reaches 100 m
    // beyond each edge. At the smallest drop, 2, its top is at -1, level with the slab's
    // underside, so it does not reach up into the lot.
    trigger(scene, fallOff, "Drop", Vec3(0.0f, -pad.drop, 0.0f),
            Vec3(pad.size.x + 200.0f, 2.0f, pad.size.y + 200.0f))
        .addComponent<game::FloorDestroy>()
        .gameController = &gameController;

    root.setActive(false);
    return root;
}

}  // namespace content
