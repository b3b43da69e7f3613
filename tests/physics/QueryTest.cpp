// Ray and shape casts: what they hit, with which normal, and what they skip.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Adds a flat mesh ground whose triangle numbering is known, so tests can predict which triangle a
// ray reports.
struct QueryTest : physicstest::PhysicsFixture {
    // A flat grid of square cells, `cells` x `cells`, each `cell` metres, centred on the origin.
    MeshCollider& grid(GameObject& o, int cells, float cell) {
        std::vector<Vec3> v;
        std::vector<uint32_t> idx;
        // Shifts the grid onto the origin: 4 cells of 1 m give half = 2, so x and z run from -2 to
        // 2.
        float half = cells * cell * 0.5f;
        // A side of n cells needs n + 1 points. They are stored row by row along x, the layout
        // that at() relies on.
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x) v.emplace_back(x * cell - half, 0.0f, z * cell - half);
        // With 4 cells a row has 5 points, so at(2, 1) is 1 * 5 + 2 = 7.
        auto at = [cells](int x, int z) { return uint32_t(z * (cells + 1) + x); };
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x) {
                // Both triangles of a cell are wound so that the cross product of their edges
                // points to +y. The half at the cell's first corner goes in first, which fixes the
                // triangle numbers.
                idx.insert(idx.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
                idx.insert(idx.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
            }
        return o.addComponent<MeshCollider>(std::move(v), std::move(idx));
    }
};

TEST_F(QueryTest, RayOnATiltedMeshHitsWithTheSurfaceNormal) {
    // Tilts both ways, a slanted ray whose direction is not of unit length, and a ray from below,
    // where the normal is expected to be reversed so that it faces the side the ray came from.
    struct Case {
        float tiltDeg;
        Vec3 origin, dir;
        bool fromBelow;
    } cases[] = {
        {0.0f, Vec3(0.3f, 5.0f, 0.2f), Vec3(0.0f, -1.0f, 0.0f), false},
        {20.0f, Vec3(0.3f, 5.0f, 0.2f), Vec3(0.0f, -1.0f, 0.0f), false},
        {-35.0f, Vec3(-1.0f, 5.0f, 1.5f), Vec3(0.2f, -1.0f, 0.1f), false},
        {20.0f, Vec3(0.3f, -5.0f, 0.2f), Vec3(0.0f, 1.0f, 0.0f), true},
    };
    for (const Case& c : cases) {
        GameObject& road = object("road", Vec3(0.0f, 1.0f, 0.0f));
        road.transform().setRotation(glm::angleAxis(glm::radians(c.tiltDeg), Vec3(1, 0, 0)));
        grid(road, 8, 1.0f).setSurface("asphalt");
        Vec3 up = road.transform().up();
        RaycastHit hit;
        ASSERT_TRUE(physics->raycast(c.origin, c.dir, 100.0f, hit)) << c.tiltDeg;
        Vec3 expectedNormal = c.fromBelow ? -up : up;
        EXPECT_NEAR(glm::length(hit.normal - expectedNormal), 0.0f, 1e-4f) << c.tiltDeg;
        // The point lies on the plane, `distance` along the ray.
        Vec3 dir = glm::normalize(c.dir);
        // The road turns about its own origin, so the tilted plane still passes through (0, 1, 0),
        // and a point on it has no offset along up.
        EXPECT_NEAR(glm::dot(hit.point - Vec3(0.0f, 1.0f, 0.0f), up), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(c.origin + dir * hit.distance - hit.point), 0.0f, 1e-3f);
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->surface(), "asphalt");
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_GE(hit.triangleIndex, 0);
        // 8 x 8 cells with two triangles each make 128, so valid numbers are 0 to 127.
        EXPECT_LT(hit.triangleIndex, 128);
        // Taken out so that the next case's road, at the same place, is the only thing its ray can
        // meet.
        road.setActive(false);
    }
}

TEST_F(QueryTest, RayReportsTheTriangleItHit) {
    GameObject& road = object("road");
    grid(road, 4, 1.0f);  // cell (x, z) holds triangles 2 (z*4 + x) and 2 (z*4 + x) + 1
    RaycastHit hit;
    // Cell x=2, z=1, lower-left half (near its first corner).
    ASSERT_TRUE(physics->raycast(Vec3(0.1f, 2.0f, -0.9f), Vec3(0, -1, 0), 10.0f, hit));
    // Adding half = 2 to the origin gives x = 2.1 and z = 1.1, so cell (2, 1). The offsets inside
    // the cell, 0.1 and 0.1, add up to less than 1, which picks the first triangle: 2 * (4 + 2) =
    // 12.
    EXPECT_EQ(hit.triangleIndex, 2 * (1 * 4 + 2));
}

TEST_F(QueryTest, MissesBeyondMaxDistanceAndWithAZeroDirection) {
    GameObject& road = object("road");
    grid(road, 4, 1.0f);
    RaycastHit hit;
    // The mesh is exactly 5 m below the start, so 4.9 falls short and 5.1 reaches it.
    EXPECT_FALSE(physics->raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0, -1, 0), 4.9f, hit));
    EXPECT_TRUE(physics->raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0, -1, 0), 5.1f, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    // A zero vector has no direction to normalise, so this has to come back as a miss.
    EXPECT_FALSE(physics->raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f), 10.0f, hit));
    EXPECT_FALSE(physics->raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0, 1, 0), 10.0f, hit));
}

TEST_F(QueryTest, FilterSkipsTheOwnBodyTriggersAndMaskedLayers) {
    GameObject& ground = object("ground", Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>(Vec3(20.0f, 1.0f, 20.0f));
    Rigidbody& car = box("car", Vec3(0.0f, 1.0f, 0.0f));
    GameObject& zone = object("zone", Vec3(0.0f, 3.0f, 0.0f));
    zone.addComponent<BoxCollider>(Vec3(2.0f)).setTrigger(true);
    GameObject& sign = object("sign", Vec3(0.0f, 6.0f, 0.0f));
    sign.addComponent<BoxCollider>(Vec3(1.0f)).setLayer(5);

    const Vec3 from(0.0f, 10.0f, 0.0f), down(0.0f, -1.0f, 0.0f);
    // Going down from y = 10 the ray meets the tops of sign at 6.5, zone at 4, car at 1.5 and
    // ground at 0. The expected name is the first of these that the filter lets through, so each
    // restriction uncovers something lower.
    struct Case {
        const char* name;
        // The values are a layer mask, a body to skip, a collider to skip and whether triggers
        // count. ~(1u << 5) clears only the bit of the sign's layer.
        QueryFilter filter;
        const char* expected;
    } cases[] = {
        {"everything solid", {}, "sign"},
        {"layer 5 masked", {~(1u << 5), nullptr, nullptr, false}, "car"},
        {"triggers too", {~(1u << 5), nullptr, nullptr, true}, "zone"},
        {"own body ignored", {~(1u << 5), &car, nullptr, false}, "ground"},
        {"one collider ignored",
         {0xffffffffu, &car, sign.getComponent<Collider>(), false},
         "ground"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(physics->raycast(from, down, 50.0f, hit, c.filter)) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected) << c.name;
    }
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(from, down, 50.0f, hit, {~(1u << 5), nullptr, nullptr, false}));
    EXPECT_EQ(hit.rigidbody, &car);
    // The car's centre is at y = 1 and its box is 1 m high, so the top is at 1.5 and the ray
    // travels 8.5 m.
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, RayNamesTheChildColliderOfACompoundBody) {
    GameObject& car = object("car", Vec3(0.0f, 1.0f, 0.0f));
    Rigidbody& rb = car.addComponent<Rigidbody>(1200.0f);
    GameObject& cabin = app.world.createObject("cabin", &car);
    cabin.transform().localPosition = Vec3(0.0f, 0.8f, 0.5f);
    cabin.addComponent<BoxCollider>(Vec3(1.4f, 0.6f, 2.0f));
    GameObject& chassis = app.world.createObject("chassis", &car);
    chassis.addComponent<BoxCollider>(Vec3(1.8f, 0.6f, 4.2f));
    RaycastHit hit;
    // At z = 0.5 the ray passes over both parts. The cabin's top at 2.1 comes before the chassis
    // top at 1 + 0.3 = 1.3.
    ASSERT_TRUE(physics->raycast(Vec3(0.0f, 10.0f, 0.5f), Vec3(0, -1, 0), 20.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "cabin");
    EXPECT_NEAR(hit.point.y, 1.0f + 0.8f + 0.3f, 1e-3f);
    // The cabin covers z from -0.5 to 1.5 and the chassis from -2.1 to 2.1, so at z = -1.8 only
    // the chassis is below.
    ASSERT_TRUE(physics->raycast(Vec3(0.0f, 10.0f, -1.8f), Vec3(0, -1, 0), 20.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "chassis");
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_EQ(hit.collider->attachedRigidbody(), &rb);
}

TEST_F(QueryTest, SphereAndBoxCastsStopWhereTheShapeTouches) {
    GameObject& road = object("road");
    grid(road, 8, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(physics->sphereCast(Vec3(0.2f, 3.0f, 0.1f), 0.3f, Vec3(0, -1, 0), 10.0f, hit));
    // The distance is how far the centre travels, not how far the contact point is from the start:
    // 3 m less the radius.
    EXPECT_NEAR(hit.distance, 3.0f - 0.3f, 0.01f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The second argument holds half extents: 0.25 is the box's half height, so its centre stops
    // after 2.75 m.
    ASSERT_TRUE(physics->boxCast(Vec3(0.2f, 3.0f, 0.1f), Vec3(0.5f, 0.25f, 0.5f), Quat(1, 0, 0, 0),
                                 Vec3(0, -1, 0), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 3.0f - 0.25f, 0.01f);
    // The sphere would need 2.7 m to touch, so 2.5 m must miss.
    EXPECT_FALSE(physics->sphereCast(Vec3(0.2f, 3.0f, 0.1f), 0.3f, Vec3(0, -1, 0), 2.5f, hit));
}

TEST_F(QueryTest, RayOnABoxLandsOnItsFaceToAMillimetre) {
    struct Case {
        float size, yaw;
    } cases[] = {{0.1f, 0.0f}, {0.5f, 30.0f}, {0.5f, 0.0f}, {3.0f, 45.0f}, {12.0f, 10.0f}};
    for (const Case& c : cases) {
        // Alone, and as an offset part of a body's compound shape.
        GameObject& kerb = object("kerb", Vec3(0.0f, 1.0f, 0.0f));
        kerb.transform().setRotation(yawRotation(c.yaw));
        kerb.addComponent<BoxCollider>(Vec3(c.size));
        GameObject& truck = object("truck", Vec3(-50.0f, 0.0f, 0.0f));
        truck.addComponent<Rigidbody>().setKinematic(true);
        GameObject& load = app.world.createObject("load", &truck);
        // With the truck at x = -50 this puts the load at (-47, 1, 0), far enough from the kerb
        // that even the 12 m boxes stay apart.
        load.transform().localPosition = Vec3(3.0f, 1.0f, 0.0f);
        load.transform().setRotation(yawRotation(c.yaw));
        load.addComponent<BoxCollider>(Vec3(c.size));
        RaycastHit onTruck;
        // The ray is 1 cm and 2 cm off the centre, still inside the smallest box, whose half width
        // is 5 cm. That box's top is at 1 + 0.05 = 1.05.
        ASSERT_TRUE(physics->raycast(Vec3(-46.99f, 10.0f, 0.02f), Vec3(0, -1, 0), 20.0f, onTruck));
        EXPECT_NEAR(onTruck.point.y, 1.0f + c.size / 2.0f, 1e-3f) << c.size << " m on a body";
        truck.setActive(false);
        RaycastHit hit;
        ASSERT_TRUE(physics->raycast(Vec3(0.01f, 10.0f, 0.02f), Vec3(0, -1, 0), 20.0f, hit));
        EXPECT_NEAR(hit.point.y, 1.0f + c.size / 2.0f, 1e-3f) << c.size << " m";
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << c.size << " m";
        kerb.setActive(false);
    }
}

TEST_F(QueryTest, ARayStartingInsideABoxPassesOutOfIt) {
    GameObject& crate = object("crate");
    crate.addComponent<BoxCollider>(Vec3(2.0f));
    GameObject& wall = object("wall", Vec3(0.0f, 0.0f, -6.0f));
    wall.addComponent<BoxCollider>(Vec3(4.0f, 4.0f, 1.0f));
    RaycastHit hit;
    // The crate reaches 1 m around the start, yet the hit must be the wall further along -z:
    // leaving a box from inside does not count.
    ASSERT_TRUE(physics->raycast(Vec3(0.0f), kForward, 50.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
}

TEST_F(QueryTest, MovedStaticColliderIsFoundWhereItNowIs) {
    GameObject& wall = object("wall", Vec3(0.0f, 0.0f, -5.0f));
    wall.addComponent<BoxCollider>(Vec3(4.0f, 4.0f, 1.0f));
    RaycastHit hit;
    ASSERT_TRUE(physics->raycast(Vec3(0.0f), kForward, 50.0f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    wall.transform().setPosition(Vec3(0.0f, 0.0f, -10.0f));
    // A moved static collider is found again after an explicit sync here, and after a plain step
    // further down. The distances are to the near face, half a metre before the centre: 9.5 and
    // 19.5.
    physics->syncTransforms();
    ASSERT_TRUE(physics->raycast(Vec3(0.0f), kForward, 50.0f, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    wall.transform().setPosition(Vec3(0.0f, 0.0f, -20.0f));
    steps(1);
    ASSERT_TRUE(physics->raycast(Vec3(0.0f), kForward, 50.0f, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

}  // namespace
