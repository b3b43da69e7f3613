// The scenery near the road: on High twice the roadside rows' props again (three times the props
// by the road in all), fewer at lower levels, none on the road or on the start grid, and nothing
// solid: the race's colliders are the same at every level, so no run can change.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/race/RaceScene.h"
#include "content/trackscene/CameraObstacles.h"
#include "content/trackscene/RoadsideScenery.h"
#include "content/trackscene/TrackTerrain.h"
#include "engine/physics/MeshCollider.h"
#include "game/core/PrefsKeys.h"
#include "tests/content/ContentTestWorld.h"

namespace {

using engine::QualityLevel;

TEST(RoadsideScenery, TheLevelSetsHowMuch) {
    EXPECT_EQ(content::RoadsideScenery::countFor(40, QualityLevel::Low), 0);
    EXPECT_EQ(content::RoadsideScenery::countFor(40, QualityLevel::Medium), 40);
    EXPECT_EQ(content::RoadsideScenery::countFor(40, QualityLevel::High), 80);
    EXPECT_EQ(content::RoadsideScenery::countFor(40, QualityLevel::Auto), 80);
}

TEST(RoadsideScenery, EveryTrackGetsItAllClearOfTheRoad) {
    for (const auto& track : contenttest::raceContent().tracks) {
        SCOPED_TRACE(track->name);
        const content::TrackTerrain terrain(*track);
        content::PropMeshSet rows;
        content::TrackProps::roadside(*track, rows);
        ASSERT_GT(rows.count, 0);
        content::PropMeshSet near;
        const int want = content::RoadsideScenery::countFor(rows.count, QualityLevel::High);
        EXPECT_EQ(content::RoadsideScenery::lay(*track, terrain, want, near), want);
        EXPECT_EQ(near.litGroups.size(), static_cast<size_t>(want));
        EXPECT_TRUE(near.solids.vertices.empty()) << "nothing near the road is solid";
        // Every vertex off the road surface (a prop may lean a little over the kerb's outside).
        size_t onRoad = 0;
        for (const engine::Vertex& v : near.lit.vertices)
            if (terrain.distanceToRoad(v.position.x, v.position.z) < 0.5f) ++onRoad;
        EXPECT_EQ(onRoad, 0u);
    }
}

class RoadsideSceneryInRace : public contenttest::ContentTestWorld {
  protected:
    // The props' camera boxes and the props' collider vertices on `track` at `level`.
    std::pair<size_t, size_t> propsAt(int track, QualityLevel level) {
        store(game::keys::kLevelActual, track);
        store(engine::kQualityPrefsKey, static_cast<int>(level));
        const int index = app.world.addScene("Race", [](engine::Scene& s) {
            content::buildRaceScene(s, contenttest::raceContent());
        });
        app.world.loadSceneNow(index);
        frame();
        engine::GameObject* props = app.world.findActive("Props");
        std::pair<size_t, size_t> out{0, 0};
        if (props) {
            if (auto* o = props->getComponent<content::CameraObstacles>())
                out.first = o->boxes.size();
            if (auto* c = props->getComponent<engine::MeshCollider>())
                out.second = c->vertices().size();
        }
        app.world.unloadAll();
        return out;
    }
};

TEST_F(RoadsideSceneryInRace, MoreToSeeAndTheSameToHit) {
    for (int track : {0, 3, 5}) {
        SCOPED_TRACE("track " + std::to_string(track + 1));
        const auto low = propsAt(track, QualityLevel::Low);
        const auto high = propsAt(track, QualityLevel::High);
        EXPECT_GT(high.first, low.first);
        EXPECT_EQ(high.second, low.second) << "the colliders are the same";
    }
}

}  // namespace
