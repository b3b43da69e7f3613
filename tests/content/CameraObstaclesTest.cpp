// The orbit camera of the replay viewer stays out of the scenery: the boxes the track keeps of its
// props stop a camera sweep at their face, and on a real track the viewer's reach ends short of a
// lamp post or tree that stands between the car and the chosen distance.
#include <gtest/gtest.h>

#include <ostream>

#include "content/race/RaceScene.h"
#include "content/race/ReplayViewer.h"
#include "content/trackscene/CameraObstacles.h"
#include "engine/render/Mesh.h"
#include "game/core/PrefsKeys.h"
#include "tests/content/ContentTestWorld.h"

namespace {

using engine::Vec3;

struct SweepCase {
    const char* name;
    Vec3 from, direction;
    float radius;
    float expected;  // the clear distance, out of at most 10 m
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class ObstacleSweep : public ::testing::TestWithParam<SweepCase> {};

// One box, a metre each way round (4, 0, 0).
TEST_P(ObstacleSweep, StopsAtTheFaceGrownByTheRadius) {
    const SweepCase& c = GetParam();
    content::CameraObstacles obstacles;
    obstacles.boxes = {{Vec3(3.0f, -1.0f, -1.0f), Vec3(5.0f, 1.0f, 1.0f)}};
    EXPECT_NEAR(obstacles.clearDistance(c.from, c.direction, 10.0f, c.radius), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObstacleSweep,
    ::testing::Values(SweepCase{"straightAtIt", Vec3(0.0f), Vec3(1, 0, 0), 0.0f, 3.0f},
                      SweepCase{"withARadius", Vec3(0.0f), Vec3(1, 0, 0), 0.5f, 2.5f},
                      SweepCase{"awayFromIt", Vec3(0.0f), Vec3(-1, 0, 0), 0.5f, 10.0f},
                      SweepCase{"passingAbove", Vec3(0, 2, 0), Vec3(1, 0, 0), 0.5f, 10.0f},
                      SweepCase{"grazingWithTheRadius", Vec3(0, 1.3f, 0), Vec3(1, 0, 0), 0.5f,
                                2.5f},
                      SweepCase{"beyondTheReach", Vec3(-8, 0, 0), Vec3(1, 0, 0), 0.0f, 10.0f},
                      SweepCase{"startingInside", Vec3(4, 0, 0), Vec3(1, 0, 0), 0.0f, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObstacleBoxes, OneBoxPerPropFromItsTriangles) {
    engine::Mesh mesh("Two");
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(1, 2, 0), Vec3(0, 0, 3), Vec3(10, 0, 0), Vec3(12, 1, 1),
                   Vec3(11, 5, -1)})
        mesh.vertices.push_back({p});
    mesh.indices = {0, 1, 2, 3, 4, 5};
    const auto boxes = content::CameraObstacles::boxesOf(mesh, {3, 6});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].min, Vec3(0, 0, 0));
    EXPECT_EQ(boxes[0].max, Vec3(1, 2, 3));
    EXPECT_EQ(boxes[1].min, Vec3(10, 0, -1));
    EXPECT_EQ(boxes[1].max, Vec3(12, 5, 1));
}

class OrbitCamera : public contenttest::ContentTestWorld {};

TEST_F(OrbitCamera, StopsShortOfTheScenery) {
    for (int track = 0; track < 7; ++track) {
        SCOPED_TRACE("track " + std::to_string(track + 1));
        store(game::keys::kLevelActual, track);
        const int index = app.world.addScene("Race", [](engine::Scene& s) {
            content::buildRaceScene(s, contenttest::raceContent());
        });
        app.world.loadSceneNow(index);
        frame();
        const content::CameraObstacles* scenery = content::CameraObstacles::active();
        ASSERT_NE(scenery, nullptr);
        ASSERT_GT(scenery->boxes.size(), 10u);
        auto& viewer = find("MainCamera").addComponent<content::ReplayViewer>();
        engine::GameObject& car = app.world.activeScene()->createObject("Probe");
        // From 6 m beside a prop, at its middle's height, looking back at a car standing there.
        int checked = 0;
        for (size_t b = 0; b < scenery->boxes.size(); b += scenery->boxes.size() / 8 + 1) {
            const content::ObstacleBox& box = scenery->boxes[b];
            const Vec3 centre = (box.min + box.max) * 0.5f;
            const Vec3 target = centre - Vec3(box.max.x - box.min.x + 6.0f, 0.0f, 0.0f);
            const float reach = viewer.orbitReach(target, Vec3(1, 0, 0), car);
            const float face = box.min.x - target.x;
            EXPECT_LE(reach, face - content::ReplayViewer::kCameraRadius + 1e-3f) << "box " << b;
            ++checked;
        }
        EXPECT_GT(checked, 0);
        app.world.unloadAll();
    }
}

}  // namespace
