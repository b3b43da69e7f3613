// The eight cars' bodies: the shape fits the car's own dimensions, the wheels show through the
// arches, the paint, brake lamps and trim are separate submeshes, and a race car paints with the
// material shared with its garage counterpart.
#include <gtest/gtest.h>

#include "content/car/CarBodyMesh.h"
#include "content/car/CarPaint.h"
#include "content/race/RaceCars.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/content/ContentTestWorld.h"
#include "tests/support/CaseName.h"
#include "vehicle/CarBuilder.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace {

using engine::Vec3;

// Measures each car's generated body mesh against that car's own set-up, then checks the materials
// a race car wears. The parameterised tests use one index, 0 to 7, for both the set-up and the
// style, so the lists of cars and bodies must stay in the same order. Each of these tests builds
// what it needs afresh from the shared content, which is handed out const. The dressed-car test
// needs a live world instead, and it changes a shared material that it has to put back.
class CarBody : public ::testing::TestWithParam<int> {
  protected:
    // at() throws when the list is shorter than the index, so a lost car fails its test instead of
    // reading past the end.
    const vehicle::CarSetup& setup() const {
        return contenttest::raceContent().cars.at(static_cast<size_t>(GetParam()));
    }
    const content::CarBodyStyle& style() const {
        return contenttest::raceContent().bodies.at(static_cast<size_t>(GetParam()));
    }
};

TEST_P(CarBody, FitsTheCarsDimensions) {
    const auto mesh = content::CarBodyMesh::build(style(), setup());
    const auto& b = mesh.body.bounds();
    EXPECT_LE(b.size().x, setup().body.width + 0.01f);
    EXPECT_NEAR(b.size().z, setup().body.length, 0.12f);
    EXPECT_NEAR(b.min.y, setup().body.groundClearance, 0.05f);
    // The highest point may be the roof or the wing. With a roof of 1.2, a deck of 0.9 and a wing
    // of 0.3 the limit is max(1.2, 1.3) + 0.05 = 1.35.
    EXPECT_LE(b.max.y, std::max(style().roof, style().deck + style().wing + 0.1f) + 0.05f);
    EXPECT_NEAR(b.center().z, 0.0f, 0.1f) << "the body sits over the wheels";
    EXPECT_NEAR(style().roof, setup().body.height, 0.02f) << "the roofline is the set-up's height";
}

TEST_P(CarBody, HasPaintLampAndTrimSubmeshes) {
    const auto mesh = content::CarBodyMesh::build(style(), setup());
    // Stops the test here on a wrong count, because the loop below indexes submeshes 0 to 2.
    ASSERT_EQ(mesh.body.submeshCount(), 3);
    for (int s = 0; s < 3; ++s) EXPECT_GT(mesh.body.submesh(s).indexCount, 0u) << s;
    EXPECT_FALSE(mesh.brakeGlow.vertices.empty());
    // The glow sits at the back, over the lamps.
    EXPECT_GT(mesh.brakeGlow.bounds().min.z, 0.45f * setup().body.length);
}

TEST_P(CarBody, WheelsShowThroughTheArches) {
    const auto mesh = content::CarBodyMesh::build(style(), setup());
    const vehicle::VehicleModel model(setup());
    // Wheel centres are relative to the centre of mass, while the mesh has its origin at ground
    // level, so this height has to be added before the two are compared.
    const Vec3 com(0.0f, setup().body.centerOfMassHeight, 0.0f);
    const auto paint = mesh.body.submesh(0);
    for (int w : {0, 2}) {
        const Vec3 wheel = com + model.wheelCenter(w);
        const float top = wheel.y + setup().wheels.radius;
        // Right above the axle no painted panel reaches down past the top of the tyre.
        int checked = 0;
        // Walks the paint's index range, since the vertex list also serves the lamps and the trim.
        // A vertex used by several triangles is counted once for each use.
        for (uint32_t i = paint.indexStart; i < paint.indexStart + paint.indexCount; ++i) {
            const Vec3& v = mesh.body.vertices[mesh.body.indices[i]].position;
            // Keeps only points close to the axle and within 0.2 of either flank: for a width of
            // 1.8 that means |x| above 0.7. Panels nearer the middle may hang lower without hiding
            // a wheel.
            if (std::abs(v.z - wheel.z) < 0.12f &&
                std::abs(v.x) > 0.5f * setup().body.width - 0.2f) {
                ASSERT_GE(v.y, top - 0.02f) << "wheel " << w << " hidden behind the body";
                ++checked;
            }
        }
        // Without this the test would pass on a mesh that has no paint above the axle at all.
        EXPECT_GT(checked, 4);
    }
}

TEST_P(CarBody, WheelsFillTheArchesAndStayUnderTheBody) {
    const vehicle::VehicleModel model(setup());
    const float halfWidth = 0.5f * setup().body.width;
    const float halfLength = 0.5f * setup().body.length;
    for (int w = 0; w < 4; ++w) {
        const Vec3 c = model.wheelCenter(w);
        // Outer face of the tyre. A centre at 0.75 with a tyre 0.2 wide gives 0.85, which under a
        // half width of 0.9 leaves a gap of 0.05, inside the 0.08 allowed.
        const float outer = std::abs(c.x) + 0.5f * setup().wheels.width;
        // Flush enough to be seen in the arch and from behind, never sticking out of the body.
        EXPECT_LE(outer, halfWidth) << "wheel " << w;
        EXPECT_GE(outer, halfWidth - 0.08f) << "wheel " << w << " tucked deep inside the body";
        EXPECT_LE(std::abs(c.z) + setup().wheels.radius + 0.2f, halfLength)
            << "wheel " << w << " leaves no room for the bumper";
    }
}

// Range leaves out its end, so the indices run from 0 to 7.
INSTANTIATE_TEST_SUITE_P(Cars, CarBody, ::testing::Range(0, 8),
                         testsupport::NumberedFromOne{"Car"});

TEST(CarBodies, EveryCarHasItsOwnShape) {
    const auto& bodies = contenttest::raceContent().bodies;
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            const auto& a = bodies[i];
            const auto& b = bodies[j];
            // One differing field is enough to tell two cars apart, so the exact comparison of the
            // values is intended.
            const bool same = a.nose == b.nose && a.cowl == b.cowl && a.roof == b.roof &&
                              a.roofFront == b.roofFront && a.rearGlass == b.rearGlass &&
                              a.wing == b.wing && a.open == b.open;
            EXPECT_FALSE(same) << "cars " << i + 1 << " and " << j + 1;
        }
}

TEST(CarBodies, EveryCarHasItsOwnSize) {
    const auto& cars = contenttest::raceContent().cars;
    for (size_t i = 0; i < cars.size(); ++i)
        for (size_t j = i + 1; j < cars.size(); ++j) {
            const auto& a = cars[i].body;
            const auto& b = cars[j].body;
            // Two cars may share a length and a width as long as their heights differ.
            EXPECT_FALSE(a.length == b.length && a.width == b.width && a.height == b.height)
                << "cars " << i + 1 << " and " << j + 1;
        }
}

class DressedCar : public contenttest::ContentTestWorld {};

TEST_F(DressedCar, PaintsWithTheSharedMaterialAndKeepsTheBrakeSwap) {
    app.world.loadSceneNow(app.world.addScene("Cars", [](engine::Scene&) {}));
    const auto& content = contenttest::raceContent();
    for (int i : {0, 4}) {
        engine::GameObject& car =
            vehicle::CarBuilder::create(content.cars[static_cast<size_t>(i)], Vec3(0.0f), 0.0f);
        content::RaceCars::dress(car, i, content.cars[static_cast<size_t>(i)],
                                 content.bodies[static_cast<size_t>(i)]);
        auto* body =
            car.findChild(vehicle::CarBuilder::kBody)->getComponent<engine::MeshRenderer>();
        ASSERT_EQ(body->materialCount(), 3);
        const engine::Color colour(content.cars[static_cast<size_t>(i)].colour.r,
                                   content.cars[static_cast<size_t>(i)].colour.g,
                                   content.cars[static_cast<size_t>(i)].colour.b);
        // Compares pointers: the car must hold the shared material itself, as an equal copy would
        // miss a later repaint.
        EXPECT_EQ(body->sharedMaterial(0), content::CarPaint::material(i, colour));
        EXPECT_EQ(body->mesh->submeshCount(), 3);
        // The garage repaints the shared material; the race car shows the new colour.
        content::CarPaint::material(i, colour)->setColor(engine::Color(0.1f, 0.9f, 0.2f));
        EXPECT_EQ(body->material(0)->color(), engine::Color(0.1f, 0.9f, 0.2f));
        // Anyone asking for this car's paint gets the same material, so its colour is put back for
        // whatever runs next.
        content::CarPaint::material(i, colour)->setColor(colour);
    }
}

}  // namespace
