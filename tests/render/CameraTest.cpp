// Camera choice and projection helpers, and the sun's direction.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SunLight.h"
#include "engine/scene/World.h"

using namespace engine;

// Checks which camera or sun the static main() lookups return, and that projecting a point and
// casting a ray back through it agree. Each lookup reflects the active and enabled state at the
// moment of the call. The lookups take no World, so the tests also rely on no camera or sun being
// left alive by earlier ones.
TEST(Camera, MainIsTheFirstActiveEnabledCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = world.createObject("A").addComponent<Camera>();
    auto& second = world.createObject("B").addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera is still disabled here, so this shows that reactivating the object brings
    // its camera back, not which of two usable cameras wins.
    first.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(), &first);
}

TEST(Camera, PointsProjectAroundTheScreenCentreAndRaysGoBackThroughThem) {
    World world;
    GameObject& o = world.createObject("Cam");
    o.transform().localPosition = {5, 2, 10};
    o.transform().localRotation = yawRotation(90.0f);  // facing east (+X)
    auto& cam = o.addComponent<Camera>();
    const Vec2 screen{1280, 720};

    // The camera stands at x = 5 facing +X, so this point is 25 - 5 = 20 m straight ahead: x and y
    // land on half of 1280 and 720, and z carries the view depth in metres.
    Vec3 ahead = cam.worldToScreenPoint({25, 2, 10}, screen);
    EXPECT_NEAR(ahead.x, 640.0f, 1e-2f);
    EXPECT_NEAR(ahead.y, 360.0f, 1e-2f);
    EXPECT_NEAR(ahead.z, 20.0f, 1e-3f);

    // Up in the world is up on screen (screen rows count from the bottom); right is to the south.
    EXPECT_GT(cam.worldToScreenPoint({25, 5, 10}, screen).y, 360.0f);
    EXPECT_GT(cam.worldToScreenPoint({25, 2, 15}, screen).x, 640.0f);
    EXPECT_LT(cam.worldToScreenPoint({-15, 2, 10}, screen).z, 0.0f);  // behind

    const Vec3 target{30, 4, 13};
    Vec3 sp = cam.worldToScreenPoint(target, screen);
    Ray ray = cam.screenPointToRay({sp.x, sp.y}, screen);
    // The depth in sp.z is not passed on, so the ray recovers only a direction. Measuring from the
    // ray's own origin keeps the check independent of where along the line it starts.
    Vec3 toTarget = glm::normalize(target - ray.origin);
    EXPECT_NEAR(glm::dot(toTarget, ray.direction), 1.0f, 1e-5f);
}

TEST(SunLight, DirectionIsTheObjectForwardAndCanBeSet) {
    World world;
    auto& sun = world.createObject("Sun").addComponent<SunLight>();
    EXPECT_NEAR(glm::distance(sun.direction(), kForward), 0.0f, 1e-6f);
    const Vec3 dirs[] = {glm::normalize(Vec3(-0.3f, -1.0f, 0.2f)), {0, -1, 0}, {0, 0, 1}};
    for (const Vec3& d : dirs) {
        // Three times unit length goes in and a unit vector must come out. Straight down is the
        // awkward entry, being parallel to the up axis that a look rotation usually leans on.
        sun.setDirection(d * 3.0f);
        EXPECT_NEAR(glm::distance(sun.direction(), d), 0.0f, 1e-5f);
    }
    EXPECT_EQ(SunLight::main(), &sun);
    sun.setEnabled(false);
    EXPECT_EQ(SunLight::main(), nullptr);
}
