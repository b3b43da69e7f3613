/*
 * Turns the barrier and braking-board meshes for a track into child objects of its root. Lit and
 * unlit meshes both pass through one tiling helper, while the barriers' wall mesh becomes a
 * collider and is not drawn.
 */
#include "content/trackscene/TrackEdgesBuilder.h"

#include <memory>
#include <string>

#include "content/base/MeshTiles.h"
#include "content/trackscene/BrakingBoards.h"
#include "content/trackscene/TrackBarriers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

namespace {

constexpr float kTileSize = 150.0f;

// An empty mesh adds no children, so a track without boards keeps just the empty parent. Numbering
// restarts at 1 on each call; the boards' "Tile1" and the numbers' "Glow1" can share a parent
// because the prefix differs.
void tiles(engine::Scene& scene, engine::GameObject& parent, const engine::Mesh& mesh, bool glow) {
    if (mesh.indices.empty()) return;
    // One material serves all the tiles of a mesh, so a change to it shows on each of them.
    auto material = std::make_shared<engine::Material>(engine::Color(1.0f, 1.0f, 1.0f),
                                                       glow ? "Glow" : "Painted");
    material->unlit = glow;
    int n = 0;
    for (engine::Mesh& tile : MeshTiles::split(mesh, kTileSize))
        scene.createObject(std::string(glow ? "Glow" : "Tile") + std::to_string(++n), &parent)
            .addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(tile)),
                                                material);
}

}  // namespace

void TrackEdgesBuilder::build(engine::Scene& scene, engine::GameObject& root,
                              const TrackData& track) {
    BarrierMeshes barriers = TrackBarriers::build(track);
    engine::GameObject& barrierObject = scene.createObject(kBarriers, &root);
    tiles(scene, barrierObject, barriers.lit, false);
    if (!barriers.wall.indices.empty()) {
        // The wall's arrays are moved into the collider, so `barriers.wall` must not be read after
        // this.
        auto& wall = barrierObject.addComponent<engine::MeshCollider>(
            std::move(barriers.wall.vertices), std::move(barriers.wall.indices));
        wall.setSurface("concrete");
        wall.setFriction(kWallFriction);
        wall.setRestitution(kWallRestitution);
    }

    engine::Mesh boards("BrakingBoards"), numbers("BrakingBoardNumbers");
    BrakingBoards::build(track, boards, numbers);
    engine::GameObject& boardObject = scene.createObject(kBrakingBoards, &root);
    tiles(scene, boardObject, boards, false);
    tiles(scene, boardObject, numbers, true);
}

}  // namespace content
