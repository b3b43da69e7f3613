/*
 * Turns one track's data into a tree of scene objects under a single root. The mesh classes hand
 * over render meshes and collider meshes, which the small helpers here wrap into objects; the
 * volume class hands over boxes, which become triggers. The terrain comes first because the road,
 * the scenery and the fall-off skin are all derived from it. The run's chain is built from its end
 * backwards, since each link stores a reference to an object that must already exist. The finished
 * root is returned inactive, so a track takes part in the scene only once something activates it.
 */
#include "content/TrackBuilder.h"

#include <cmath>

#include "content/RoadMeshes.h"
#include "content/TrackInfo.h"
#include "content/TrackProps.h"
#include "content/TrackSigns.h"
#include "content/TrackTerrain.h"
#include "content/TrackVolumes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/driving/PuntosControl.h"
#include "game/race/ActivarFinalLap.h"
#include "game/race/FinishWaypoint.h"
#include "game/race/FloorDestroy.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Each call makes a new material, so a change to one object's material leaves the other objects
// alone. Glowing ones are unlit, which keeps the sun from shading them.
std::shared_ptr<engine::Material> vertexColoured(bool glow) {
    auto m = std::make_shared<engine::Material>(Color(1.0f, 1.0f, 1.0f), glow ? "Glow" : "Painted");
    m->unlit = glow;
    return m;
}

// The object is created even for a mesh without vertices, just without a renderer, so a caller can
// still hang a collider or children on the result.
GameObject& meshObject(engine::Scene& scene, GameObject& parent, const std::string& name, engine::Mesh mesh,
                       bool glow = false) {
    GameObject& o = scene.createObject(name, &parent);
    if (!mesh.vertices.empty()) {
        auto shared = std::make_shared<engine::Mesh>(std::move(mesh));
        o.addComponent<engine::MeshRenderer>(shared, vertexColoured(glow));
    }
    return o;
}

void addCollider(GameObject& o, ColliderMesh mesh, const std::string& surface, bool trigger = false) {
    // A track part with no triangles, such as a road without kerbs, simply gets no collider.
    if (mesh.indices.empty()) return;
    auto& c = o.addComponent<engine::MeshCollider>(std::move(mesh.vertices), std::move(mesh.indices));
    c.setSurface(surface);
    c.setTrigger(trigger);
}

// The box's centre and rotation are in track coordinates but are stored as local values. The two
// agree only while the parents stay unmoved, and build never moves them.
engine::BoxCollider& triggerBox(GameObject& o, const VolumeBox& box) {
    o.transform().localPosition = box.centre;
    o.transform().localRotation = box.rotation;
    auto& c = o.addComponent<engine::BoxCollider>(box.size);
    c.setTrigger(true);
    return c;
}

void setUpSun(GameObject& sunObject, const TrackLook& look) {
    auto& sun = sunObject.addComponent<engine::SunLight>();
    const float h = glm::radians(look.sunHeading), e = glm::radians(look.sunElevation);
    // Heading 0 points to -z and 90 to +x. For example, heading 90 with elevation 30 gives about
    // (0.87, 0.5, 0). The light travels the other way, hence the minus sign when the direction is
    // set.
    const Vec3 towardsSun{std::sin(h) * std::cos(e), std::sin(e), -std::cos(h) * std::cos(e)};
    sun.setDirection(-towardsSun);
    sun.sunColor = look.sunColor;
    sun.sunIntensity = look.sunIntensity;
    sun.ambientSky = look.ambientSky;
    sun.ambientGround = look.ambientGround;
    sun.ambientIntensity = look.ambientIntensity;
    sun.skyZenith = look.skyZenith;
    sun.skyHorizon = look.skyHorizon;
    // Sharing the fog's colour lets the sky below the horizon match ground that has faded into the
    // fog.
    sun.skyBelowHorizon = look.fogColor;
    // A density of zero turns the fog off; the colour and start distance are stored regardless.
    sun.fog = look.fogDensity > 0.0f;
    sun.fogColor = look.fogColor;
    sun.fogDensity = look.fogDensity;
    sun.fogStart = 30.0f;
}

}  // namespace

// The index counts from 0 and the name from 1, padded to two digits: 0 gives "Track01", 9 gives
// "Track10" and 99 gives "Track100".
std::string TrackBuilder::objectName(int index) {
    std::string number = std::to_string(index + 1);
    return "Track" + std::string(number.size() < 2 ? "0" : "") + number;
}

GameObject& TrackBuilder::build(engine::Scene& scene, std::shared_ptr<const TrackData> trackPtr,
                                GameObject& gameController, const std::string& name) {
    // trackPtr must not be null, as it is dereferenced straight away. The parameter keeps the data
    // alive while this reference is in use, and TrackInfo receives the pointer too.
    const TrackData& track = *trackPtr;
    GameObject& root = scene.createObject(name);
    root.addComponent<TrackInfo>(trackPtr);

    setUpSun(scene.createObject("Sun", &root), track.look);

    const TrackTerrain terrain(track);
    // The pieces of road are moved out one by one below, so none of them may be read again after
    // its own line.
    RoadMeshes road = RoadMeshes::build(track, terrain);
    GameObject& roadObject = meshObject(scene, root, "Road", std::move(road.road));
    addCollider(roadObject, std::move(road.roadCollider), "asphalt");
    GameObject& kerbObject = meshObject(scene, root, "Kerbs", std::move(road.kerbs));
    addCollider(kerbObject, std::move(road.kerbCollider), "kerb");
    GameObject& shoulderObject = meshObject(scene, root, "Shoulders", std::move(road.shoulders));
    addCollider(shoulderObject, std::move(road.shoulderCollider), track.look.shoulderSurface);
    // Cliffs and grid marks are only drawn; unlike the road, kerbs and shoulders they get no
    // collider.
    meshObject(scene, root, "Cliffs", std::move(road.cliffs));
    meshObject(scene, root, "GridMarks", std::move(road.marks));

    GameObject& ground = meshObject(scene, root, "Ground", terrain.mesh(track.look));
    ColliderMesh groundCollider;
    terrain.colliderMesh(2, 0.0f, groundCollider.vertices, groundCollider.indices);
    addCollider(ground, std::move(groundCollider), track.look.groundSurface);

    // Props, scenery and the gantries' posts.
    PropMeshSet props;
    // Everything down to the zone gantries adds its solid parts to props.solids. The single
    // concrete collider on "Props" must therefore be made after all of these calls, or the later
    // posts would be missing from it.
    TrackProps::roadside(track, props);
    TrackProps::scenery(track, terrain, props);
    engine::Mesh gantries("Gantries"), letters("GantryLetters");
    // Only an open track gets a START gantry, placed just past the start; the FINISH one is built
    // for both kinds.
    if (!track.closed)
        TrackSigns::gantry(track, track.start + 1.0f, GantryStyle::Start, "START", gantries, letters, props.solids);
    TrackSigns::gantry(track, track.finish, GantryStyle::Finish, "FINISH", gantries, letters, props.solids);
    for (const DriftZone& z : track.driftZones) {
        TrackSigns::gantry(track, z.from, GantryStyle::ZoneEntry, "DRIFT", gantries, letters, props.solids);
        TrackSigns::gantry(track, z.to, GantryStyle::ZoneExit, "END", gantries, letters, props.solids);
    }
    GameObject& propObject = meshObject(scene, root, "Props", std::move(props.lit));
    addCollider(propObject, std::move(props.solids), "concrete");
    meshObject(scene, root, "PropsGlow", std::move(props.glow), true);
    meshObject(scene, root, "Gantries", std::move(gantries));
    meshObject(scene, root, "GantryLetters", std::move(letters), true);

    // Drift zones: a chain of trigger boxes per zone, each switching itself off once left.
    GameObject& zones = scene.createObject(kDriftZones, &root);
    for (size_t i = 0; i < track.driftZones.size(); ++i) {
        GameObject& zone = scene.createObject("DriftZone" + std::to_string(i + 1), &zones);
        const auto boxes = TrackVolumes::driftZone(track, track.driftZones[i]);
        for (size_t b = 0; b < boxes.size(); ++b) {
            GameObject& volume = scene.createObject("Volume" + std::to_string(b + 1), &zone);
            triggerBox(volume, boxes[b]);
            volume.addComponent<game::PuntosControl>();
        }
    }

    // The run's chain: checkpoint -> final-lap point -> sign and finish line.
    GameObject& sign = scene.createObject(kFinalLapSign, &root);
    {
        engine::Mesh signMesh("FinalLapSign"), signLetters("FinalLapLetters");
        ColliderMesh signPosts;
        // The sign stands 35 m after the final-lap point, or half-way to the finish if that is
        // nearer. With the point at 1000 and 40 m of route left it stands at 1020; with 200 m
        // left, at 1035.
        const float ahead = std::min(track.finalLap + 35.0f,
                                     track.finalLap + track.centerLine().routeDistance(track.finalLap, track.finish) * 0.5f);
        TrackSigns::gantry(track, ahead, GantryStyle::FinalLap, TrackSigns::finalLapText(track), signMesh, signLetters,
                           signPosts);
        // The sign object already exists, so the renderer goes straight onto it; meshObject would
        // create another child. The final-lap point can then refer to this one object.
        sign.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(signMesh)), vertexColoured(false));
        meshObject(scene, sign, "Letters", std::move(signLetters), true);
        addCollider(sign, std::move(signPosts), "concrete");
    }
    // Sign, finish line and final-lap point all start inactive, which leaves the checkpoint as the
    // one active link of the chain.
    sign.setActive(false);

    GameObject& finish = scene.createObject(kFinishLine, &root);
    triggerBox(finish, TrackVolumes::across(track, track.finish));
    finish.addComponent<game::FinishWaypoint>().gameController = &gameController;
    finish.setActive(false);

    GameObject& finalLap = scene.createObject(kFinalLapPoint, &root);
    triggerBox(finalLap, TrackVolumes::across(track, track.finalLap));
    // Each component holds one target, so the point carries two of them: one for the sign and one
    // for the finish line.
    finalLap.addComponent<game::ActivarFinalLap>().finalLapObject = &sign;
    finalLap.addComponent<game::ActivarFinalLap>().finalLapObject = &finish;
    finalLap.setActive(false);

    GameObject& checkpoint = scene.createObject(kCheckpoint, &root);
    triggerBox(checkpoint, TrackVolumes::across(track, track.checkpoint));
    checkpoint.addComponent<game::ActivarFinalLap>().finalLapObject = &finalLap;

    // Fall-off: boxes a few metres under the road's edges, and a skin just above the low ground
    // that catches anything the boxes miss.
    GameObject& fallOff = scene.createObject(kFallOff, &root);
    const auto boxes = TrackVolumes::fallOff(track);
    for (size_t i = 0; i < boxes.size(); ++i) {
        GameObject& volume = scene.createObject("Drop" + std::to_string(i + 1), &fallOff);
        triggerBox(volume, boxes[i]);
        volume.addComponent<game::FloorDestroy>().gameController = &gameController;
    }
    GameObject& edges = scene.createObject("Edges", &fallOff);
    ColliderMesh curtains;
    TrackVolumes::edgeCurtains(track, curtains.vertices, curtains.indices);
    addCollider(edges, std::move(curtains), "default", true);
    edges.addComponent<game::FloorDestroy>().gameController = &gameController;
    GameObject& skin = scene.createObject("Ground", &fallOff);
    ColliderMesh skinMesh;
    // Made like the solid ground's collider, but with 0.8 in place of 0 and as a trigger, so it
    // reports a car without holding it up.
    terrain.colliderMesh(2, 0.8f, skinMesh.vertices, skinMesh.indices);
    addCollider(skin, std::move(skinMesh), track.look.groundSurface, true);
    skin.addComponent<game::FloorDestroy>().gameController = &gameController;

    root.setActive(false);
    return root;
}

}  // namespace content
