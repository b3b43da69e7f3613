/*
 * Decides whether this race gets a ghost and, if so, creates it: the stored choice of track and
 * car leads to a best-run file, whose decoded poses become the path of a GhostDriver on a new
 * object. Every check comes before the object is created, so a nullptr result leaves the scene
 * unchanged.
 */
#include "content/race/RaceGhost.h"

#include <memory>

#include "content/car/CarBodyMesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/replay/GhostDriver.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplaySession.h"
#include "game/replay/ReplayStore.h"

namespace content {

engine::GameObject* RaceGhost::build(engine::Scene& scene, const RaceContent& content) {
    if (game::ReplaySession::playing()) return nullptr;
    // With nothing stored the setting counts as 1, so the ghost is on by default.
    if (game::PrefsStore::ReadInt(game::keys::kGhost, 1) != 1) return nullptr;
    const int track = game::PrefsStore::ReadInt(game::keys::kLevelActual);
    int car = game::PrefsStore::ReadInt(game::keys::kCocheActivar);
    if (car < 0 || static_cast<size_t>(car) >= content.cars.size()) car = 0;  // as the race does
    // The run just finished may still be on its way to the disk.
    game::ReplayStore::waitForWrites();
    const std::string path = game::ReplayStore::bestPath(track, car);
    if (path.empty()) return nullptr;
    const game::ReplayDecodeResult best = game::ReplayCodec::decodeFile(path);
    // The track and car inside the file must match too, not just its path, and an empty path would
    // give the driver nothing to follow.
    if (best.status != game::ReplayDecodeResult::Status::Ok || best.run.track != track ||
        best.run.car != car || best.run.poses.empty())
        return nullptr;

    engine::GameObject& ghost = scene.createObject(kObjectName);
    // The same index reads both lists, so bodies must run parallel to cars.
    const CarBodyMesh mesh = CarBodyMesh::build(content.bodies[static_cast<size_t>(car)],
                                                content.cars[static_cast<size_t>(car)]);
    auto material =
        std::make_shared<engine::Material>(engine::Color(0.55f, 0.8f, 1.0f, 0.35f), "Ghost");
    material->emissive = engine::Color(0.1f, 0.2f, 0.35f);
    ghost.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(mesh.body), material);
    ghost.addComponent<game::GhostDriver>().path = best.run.poses;
    return &ghost;
}

}  // namespace content
