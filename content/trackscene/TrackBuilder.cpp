#include "content/trackscene/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "content/base/MeshTiles.h"
#include "content/track/TrackInfo.h"
#include "content/trackscene/CameraObstacles.h"
#include "content/trackscene/RoadMeshes.h"
#include "content/trackscene/RoadsideScenery.h"
#include "content/trackscene/TrackContent.h"
#include "content/trackscene/TrackEdgesBuilder.h"
#include "content/trackscene/TrackProps.h"
#include "content/trackscene/TrackSigns.h"
#include "content/trackscene/TrackTerrain.h"
#include "content/trackscene/TrackVolumes.h"
#include "engine/core/PortableMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshOptimize.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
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

constexpr float kFogStart = 30.0f;  // m: the fog thickens from here on
// Where a ground tile (its nearest point, m) is drawn with every second, then every fourth grid
// point inside it.
constexpr float kTerrainHalfFrom = 120.0f;
constexpr float kTerrainQuarterFrom = 350.0f;
constexpr float kTerrainEighthFrom = 700.0f;
constexpr int kGroundTileCells = 32;
// Beyond this a cone or a bollard is two or three pixels high at 1280x720.
constexpr float kSmallPropsFade = 200.0f;
// From here on (the tile's nearest point, m) the large props are drawn as their coarser stand-ins:
// a tree there is under 40 pixels high at 1280x720 and already part fog.
constexpr float kPropsFarFrom = 70.0f;
constexpr float kPropTileSize = 300.0f;
// The road, cliffs, gantries and their letters: each tile is one draw, and a draw costs the main
// thread more than culling a larger tile saves the rasterizer.
constexpr float kBatchTileSize = 300.0f;

std::shared_ptr<engine::Material> vertexColoured(bool glow) {
    auto m = std::make_shared<engine::Material>(Color(1.0f, 1.0f, 1.0f), glow ? "Glow" : "Painted");
    m->unlit = glow;
    return m;
}

// A static mesh as the renderer wants it: triangles in vertex-cache order, vertices in the order
// they are read.
std::shared_ptr<engine::Mesh> drawable(engine::Mesh mesh) {
    engine::meshopt::optimizeForDrawing(mesh);
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

GameObject& meshObject(engine::Scene& scene, GameObject& parent, const std::string& name,
                       engine::Mesh mesh, bool glow = false) {
    GameObject& o = scene.createObject(name, &parent);
    if (!mesh.vertices.empty()) {
        auto shared = drawable(std::move(mesh));
        o.addComponent<engine::MeshRenderer>(shared, vertexColoured(glow));
    }
    return o;
}

// A track-long mesh as tiles under one object, so what is out of view is not drawn (nor what
// is further than `drawDistance`, when given).
GameObject& tiledObject(engine::Scene& scene, GameObject& parent, const std::string& name,
                        const engine::Mesh& mesh, bool glow = false, float drawDistance = 0.0f) {
    GameObject& o = scene.createObject(name, &parent);
    const auto material = vertexColoured(glow);
    int n = 0;
    for (engine::Mesh& tile : MeshTiles::split(mesh, kBatchTileSize))
        scene.createObject("Tile" + std::to_string(++n), &o)
            .addComponent<engine::MeshRenderer>(drawable(std::move(tile)), material)
            .drawDistance = drawDistance;
    return o;
}

// Far stand-ins of the road's tiles (the most triangles of a frame, and no coarser version of
// their own): about a fifth of a pixel's error at 1280x720 from the distance each is drawn from.
// Simplifying is the longest part of a track's build, so the tiles are simplified side by side on
// worker threads while the rest of the track is built; attach() hands them over at the end.
using Lods = std::vector<engine::MeshRenderer::Lod>;
class PendingLods {
  public:
    void add(engine::MeshRenderer& r, std::future<Lods> lods) {
        jobs_.emplace_back(engine::Ref<engine::MeshRenderer>(&r), std::move(lods));
    }
    void attach() {
        for (auto& [renderer, lods] : jobs_) {
            Lods ready = lods.get();
            if (engine::MeshRenderer* r = renderer.get()) r->lods = std::move(ready);
        }
        jobs_.clear();
    }

  private:
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::future<Lods>>> jobs_;
};

void addSurfaceLods(GameObject& tiles, PendingLods& pending) {
    struct Far {
        float from, ratio, error;
    };
    static constexpr Far kFar[] = {{150.0f, 0.3f, 0.05f}, {400.0f, 0.1f, 0.15f}};
    // std::async keeps its own copy of the mesh pointer for the job.
    auto farMeshes = [](const std::shared_ptr<engine::Mesh>& fine) {
        Lods lods;
        // Each from the one before it: the second pass starts from a third of the triangles.
        const engine::Mesh* source = fine.get();
        for (const Far& f : kFar) {
            const float ratio = f.ratio * static_cast<float>(fine->triangleCount()) /
                                static_cast<float>(std::max<size_t>(source->triangleCount(), 1));
            engine::Mesh far = engine::meshopt::simplified(*source, ratio, f.error,
                                                           engine::meshopt::Borders::Follow);
            if (far.triangleCount() * 10 >= source->triangleCount() * 9) break;
            lods.push_back({drawable(std::move(far)), f.from});
            source = lods.back().mesh.get();
        }
        return lods;
    };
    for (engine::Transform* child : tiles.transform().children()) {
        auto* r = child->gameObject().getComponent<engine::MeshRenderer>();
        if (r && r->mesh) pending.add(*r, std::async(std::launch::async, farMeshes, r->mesh));
    }
}

// Where the fog leaves less than 1/512 of a thing's own colour (under half a step of an 8-bit
// channel): props further away are drawn as pure fog, so they are not drawn at all. The terrain
// and the cliffs stay: their fogged outline against the sky is part of the picture.
float fogInvisibleDistance(const TrackLook& look, float fogStart) {
    if (look.fogDensity <= 0.0f) return 0.0f;
    return fogStart + std::log(512.0f) / look.fogDensity;
}

void addCollider(GameObject& o, ColliderMesh mesh, const std::string& surface,
                 bool trigger = false) {
    if (mesh.indices.empty()) return;
    auto& c =
        o.addComponent<engine::MeshCollider>(std::move(mesh.vertices), std::move(mesh.indices));
    c.setSurface(surface);
    c.setTrigger(trigger);
}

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
    using engine::portable::cos, engine::portable::sin;
    const Vec3 towardsSun{sin(h) * cos(e), sin(e), -cos(h) * cos(e)};
    sun.setDirection(-towardsSun);
    sun.sunColor = look.sunColor;
    sun.sunIntensity = look.sunIntensity;
    sun.ambientSky = look.ambientSky;
    sun.ambientGround = look.ambientGround;
    sun.ambientIntensity = look.ambientIntensity;
    sun.skyZenith = look.skyZenith;
    sun.skyHorizon = look.skyHorizon;
    sun.skyBelowHorizon = look.fogColor;
    sun.fog = look.fogDensity > 0.0f;
    sun.fogColor = look.fogColor;
    sun.fogDensity = look.fogDensity;
    sun.fogStart = kFogStart;
}

void buildSurfaces(engine::Scene& scene, GameObject& root, const TrackData& track,
                   const TrackTerrain& terrain, PendingLods& pendingLods) {
    RoadMeshes road = RoadMeshes::build(track, terrain);
    // Road, kerbs, shoulders and cliffs are one material (their colours are in the vertices): each
    // tile of them is one draw instead of four. Their colliders stay apart, each with its surface.
    const engine::Mesh surfaces = engine::MeshBuilder::merge(
        {{&road.road}, {&road.kerbs}, {&road.shoulders}, {&road.cliffs}});
    addSurfaceLods(tiledObject(scene, root, "Surfaces", surfaces), pendingLods);
    addCollider(scene.createObject("Road", &root), std::move(road.roadCollider), "asphalt");
    addCollider(scene.createObject("Kerbs", &root), std::move(road.kerbCollider), "kerb");
    addCollider(scene.createObject("Shoulders", &root), std::move(road.shoulderCollider),
                track.look.shoulderSurface);
    meshObject(scene, root, "GridMarks", std::move(road.marks));

    GameObject& ground = scene.createObject("Ground", &root);
    // Far tiles drawn coarser: the ground is most of the triangles a frame submits, and the far
    // ones cover few pixels under the fog.
    // Tiles of kGroundTileCells cells: few, large draws (a draw costs the main thread more than
    // the triangles a larger tile brings).
    std::vector<engine::Mesh> fine = terrain.meshes(track.look, kGroundTileCells);
    std::vector<engine::Mesh> half = terrain.coarseMeshes(track.look, 2, kGroundTileCells);
    std::vector<engine::Mesh> quarter = terrain.coarseMeshes(track.look, 4, kGroundTileCells);
    std::vector<engine::Mesh> eighth = terrain.coarseMeshes(track.look, 8, kGroundTileCells);
    for (size_t i = 0; i < fine.size(); ++i) {
        GameObject& o =
            meshObject(scene, ground, "Tile" + std::to_string(i + 1), std::move(fine[i]));
        auto* r = o.getComponent<engine::MeshRenderer>();
        if (!r || i >= half.size() || i >= quarter.size() || i >= eighth.size() ||
            half[i].vertices.empty())
            continue;
        r->lods.push_back({drawable(std::move(half[i])), kTerrainHalfFrom});
        r->lods.push_back({drawable(std::move(quarter[i])), kTerrainQuarterFrom});
        r->lods.push_back({drawable(std::move(eighth[i])), kTerrainEighthFrom});
    }
    ColliderMesh groundCollider;
    terrain.colliderMesh(2, 0.0f, groundCollider.vertices, groundCollider.indices);
    addCollider(ground, std::move(groundCollider), track.look.groundSurface);
}

// Props, scenery, and the gantries with their posts.
void buildProps(engine::Scene& scene, GameObject& root, const TrackData& track,
                const TrackTerrain& terrain) {
    PropMeshSet props;
    TrackProps::roadside(track, props);
    const int roadsideProps = props.count;
    TrackProps::scenery(track, terrain, props);
    RoadsideScenery::lay(track, terrain,
                         RoadsideScenery::countFor(roadsideProps, RoadsideScenery::storedLevel()),
                         props);
    engine::Mesh gantries("Gantries"), letters("GantryLetters");
    if (!track.closed)
        TrackSigns::gantry(track, track.start + TrackSigns::kStartGantryAhead, GantryStyle::Start,
                           "START", gantries, letters, props.solids);
    TrackSigns::gantry(track, track.finish, GantryStyle::Finish, "FINISH", gantries, letters,
                       props.solids);
    for (const DriftZone& z : track.driftZones) {
        TrackSigns::gantry(track, z.from, GantryStyle::ZoneEntry, "DRIFT", gantries, letters,
                           props.solids);
        TrackSigns::gantry(track, z.to, GantryStyle::ZoneExit, "END", gantries, letters,
                           props.solids);
    }
    const float propsFade = fogInvisibleDistance(track.look, kFogStart);
    GameObject& propObject = scene.createObject("Props", &root);
    {
        std::vector<uint32_t> ends;
        ends.reserve(props.litGroups.size());
        for (const MeshTiles::Group& g : props.litGroups) ends.push_back(g.indexEnd);
        propObject.addComponent<CameraObstacles>().boxes =
            CameraObstacles::boxesOf(props.lit, ends);
    }
    {
        std::vector<MeshTiles::Key> keys, farKeys;
        std::vector<engine::Mesh> tiles =
            MeshTiles::split(props.lit, kPropTileSize, props.litGroups, keys);
        std::vector<engine::Mesh> farTiles =
            MeshTiles::split(props.litFar, kPropTileSize, props.farGroups, farKeys);
        const auto material = vertexColoured(false);
        size_t f = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            auto& r =
                scene.createObject("Tile" + std::to_string(i + 1), &propObject)
                    .addComponent<engine::MeshRenderer>(drawable(std::move(tiles[i])), material);
            r.drawDistance = propsFade;
            // Both lists are sorted by key and hold the same props tile by tile.
            while (f < farKeys.size() && farKeys[f] < keys[i]) ++f;
            if (f < farKeys.size() && farKeys[f] == keys[i] && !farTiles[f].indices.empty())
                r.lods.push_back({drawable(std::move(farTiles[f])), kPropsFarFrom});
        }
    }
    addCollider(propObject, std::move(props.solids), "concrete");
    tiledObject(scene, root, "PropsSmall", props.small, false,
                propsFade > 0.0f ? std::min(propsFade, kSmallPropsFade) : kSmallPropsFade);
    tiledObject(scene, root, "PropsGlow", props.glow, true, propsFade);
    tiledObject(scene, root, "Gantries", gantries);
    tiledObject(scene, root, "GantryLetters", letters, true);
}

// A chain of trigger boxes per zone, each switching itself off once the car has left it.
void buildDriftZones(engine::Scene& scene, GameObject& root, const TrackData& track) {
    GameObject& zones = scene.createObject(TrackBuilder::kDriftZones, &root);
    for (size_t i = 0; i < track.driftZones.size(); ++i) {
        GameObject& zone = scene.createObject("DriftZone" + std::to_string(i + 1), &zones);
        const auto boxes = TrackVolumes::driftZone(track, track.driftZones[i]);
        for (size_t b = 0; b < boxes.size(); ++b) {
            GameObject& volume = scene.createObject("Volume" + std::to_string(b + 1), &zone);
            triggerBox(volume, boxes[b]);
            volume.addComponent<game::PuntosControl>();
        }
    }
}

// The run's chain: checkpoint -> final-lap point -> the sign and the finish line.
void buildRunChain(engine::Scene& scene, GameObject& root, const TrackData& track,
                   GameObject& gameController) {
    GameObject& sign = scene.createObject(TrackBuilder::kFinalLapSign, &root);
    engine::Mesh signMesh("FinalLapSign"), signLetters("FinalLapLetters");
    ColliderMesh signPosts;
    // A little beyond the point, so the player sees it appear ahead.
    const float ahead = std::min(
        track.finalLap + 35.0f,
        track.finalLap + track.centerLine().routeDistance(track.finalLap, track.finish) * 0.5f);
    TrackSigns::gantry(track, ahead, GantryStyle::FinalLap, TrackSigns::finalLapText(track),
                       signMesh, signLetters, signPosts);
    sign.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(signMesh)),
                                            vertexColoured(false));
    meshObject(scene, sign, "Letters", std::move(signLetters), true);
    addCollider(sign, std::move(signPosts), "concrete");
    sign.setActive(false);

    GameObject& finish = scene.createObject(TrackBuilder::kFinishLine, &root);
    triggerBox(finish, TrackVolumes::across(track, track.finish));
    finish.addComponent<game::FinishWaypoint>().gameController = &gameController;
    finish.setActive(false);

    GameObject& finalLap = scene.createObject(TrackBuilder::kFinalLapPoint, &root);
    triggerBox(finalLap, TrackVolumes::across(track, track.finalLap));
    finalLap.addComponent<game::ActivarFinalLap>().finalLapObject = &sign;
    finalLap.addComponent<game::ActivarFinalLap>().finalLapObject = &finish;
    finalLap.setActive(false);

    GameObject& checkpoint = scene.createObject(TrackBuilder::kCheckpoint, &root);
    triggerBox(checkpoint, TrackVolumes::across(track, track.checkpoint));
    checkpoint.addComponent<game::ActivarFinalLap>().finalLapObject = &finalLap;
}

// Curtains at the road's edges, sheets a few metres under them, and a skin just above the low
// ground that catches anything else.
void buildFallOff(engine::Scene& scene, GameObject& root, const TrackData& track,
                  const TrackTerrain& terrain, GameObject& gameController) {
    GameObject& fallOff = scene.createObject(TrackBuilder::kFallOff, &root);
    auto surface = [&](const std::string& name, ColliderMesh mesh, const std::string& material) {
        GameObject& o = scene.createObject(name, &fallOff);
        addCollider(o, std::move(mesh), material, true);
        o.addComponent<game::FloorDestroy>().gameController = &gameController;
    };
    ColliderMesh sheets, curtains, skin;
    TrackVolumes::dropSheets(track, sheets.vertices, sheets.indices);
    TrackVolumes::edgeCurtains(track, curtains.vertices, curtains.indices);
    terrain.colliderMesh(2, 0.8f, skin.vertices, skin.indices);
    surface("Drop", std::move(sheets), "default");
    surface("Edges", std::move(curtains), "default");
    surface("Ground", std::move(skin), track.look.groundSurface);
}

}  // namespace

std::string TrackBuilder::objectName(int index) {
    std::string number = std::to_string(index + 1);
    return "Track" + std::string(number.size() < 2 ? "0" : "") + number;
}

GameObject& TrackBuilder::build(engine::Scene& scene, std::shared_ptr<const TrackData> trackPtr,
                                GameObject& gameController, const std::string& name) {
    GameObject& root = scene.createObject(name);
    root.addComponent<TrackInfo>(trackPtr);
    auto& contents = root.addComponent<TrackContent>(std::move(trackPtr));
    contents.gameController = &gameController;
    root.setActive(false);
    return root;
}

void TrackBuilder::buildContents(engine::Scene& scene, GameObject& root, const TrackData& track,
                                 GameObject& gameController) {
    setUpSun(scene.createObject("Sun", &root), track.look);
    const TrackTerrain terrain(track);
    PendingLods pendingLods;
    buildSurfaces(scene, root, track, terrain, pendingLods);
    buildProps(scene, root, track, terrain);
    TrackEdgesBuilder::build(scene, root, track);
    buildDriftZones(scene, root, track);
    buildRunChain(scene, root, track, gameController);
    buildFallOff(scene, root, track, terrain, gameController);
    pendingLods.attach();
}

}  // namespace content
