// The two channels that carry the chosen car into a race: the stored car index the race
// controller activates, and the template held for spawners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/race/PlayerSpawner.h"
#include "game/race/PlayerStorage.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

class PlayerHandOff : public RaceTestBase {
  protected:
    // A car template that names its copies after the car.
    static engine::Prefab carTemplate(const std::string& car) {
        return [car](engine::GameObject& root) { root.name = car; };
    }
    std::vector<engine::GameObject*> copiesOf(const std::string& car) {
        std::vector<engine::GameObject*> out;
        app.world.forEachObject([&](engine::GameObject& o) {
            if (o.name == car) out.push_back(&o);
        });
        return out;
    }
    // A spawner at a position and heading, in a scene added to the build list.
    int spawnerScene(const std::string& name) {
        return app.world.addScene(name, [](engine::Scene& s) {
            engine::GameObject& o = s.createObject("Spawner");
            o.transform().setPosition(engine::Vec3(3.0f, 1.0f, -7.0f));
            o.transform().setRotation(engine::yawRotation(90.0f));
            o.addComponent<game::PlayerSpawner>();
        });
    }
};

TEST_F(PlayerHandOff, WithoutATemplateTheSpawnerPlacesNothing) {
    const int scene = spawnerScene("Spawn");
    app.world.loadSceneNow(scene);
    const size_t before = app.world.activeScene()->objects().size();
    frame();
    find("Spawner").getComponent<game::PlayerSpawner>()->spawnHome();
    EXPECT_EQ(app.world.activeScene()->objects().size(), before);
}

TEST_F(PlayerHandOff, TheSpawnerCopiesTheTemplateAtItsPoseWithNoParent) {
    game::PlayerStorage::playerPrefab = carTemplate("Car3");
    app.world.loadSceneNow(spawnerScene("Spawn"));
    EXPECT_TRUE(copiesOf("Car3").empty());  // on its first frame, not before
    frame();
    auto copies = copiesOf("Car3");
    ASSERT_EQ(copies.size(), 1u);
    const engine::Transform& spawner = find("Spawner").transform();
    EXPECT_EQ(copies[0]->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(copies[0]->transform().position(), spawner.position()), 0.0f, 1e-5f);
    EXPECT_NEAR(copies[0]->transform().yaw(), 90.0f, 1e-3f);
    EXPECT_TRUE(copies[0]->tag.empty());
}

TEST_F(PlayerHandOff, SpawnHomeTwicePlacesTwoCopiesAtTheSameSpot) {
    game::PlayerStorage::playerPrefab = carTemplate("Car1");
    app.world.loadSceneNow(spawnerScene("Spawn"));
    frame();
    auto& spawner = *find("Spawner").getComponent<game::PlayerSpawner>();
    EXPECT_TRUE(spawner.callMethod("spawnHome"));
    spawner.spawnHome();
    auto copies = copiesOf("Car1");
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NEAR(glm::distance(copies[1]->transform().position(), copies[2]->transform().position()),
                0.0f, 1e-6f);
}

TEST_F(PlayerHandOff, TheTemplateOutlivesASceneReload) {
    game::PlayerStorage::playerPrefab = carTemplate("Car5");
    const int scene = spawnerScene("Spawn");
    app.world.loadSceneNow(scene);
    frame();
    app.world.loadScene(scene);
    frame();                                 // the reload is applied at the end of this frame
    frame();                                 // the new spawner's first frame
    EXPECT_EQ(copiesOf("Car5").size(), 1u);  // the old copy went with its scene
}

// The stored index picks the car object, whatever template a spawner would copy.
TEST_F(PlayerHandOff, TheRaceActivatesTheStoredCarIndexWhileASpawnerCopiesTheTemplate) {
    game::PlayerStorage::playerPrefab = carTemplate("Template0");
    store(keys::kCocheActivar, 3);
    startRace({.tweak = [](engine::Scene& s, game::GameController&) {
        s.createObject("Spawner").addComponent<game::PlayerSpawner>();
    }});
    EXPECT_TRUE(active("Car3"));
    EXPECT_EQ(copiesOf("Template0").size(), 1u);
}

}  // namespace
}  // namespace gametest
