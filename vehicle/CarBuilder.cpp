/*
 * Turns a CarSetup into a scene object with its physics, drawing and effects parts. Both create
 * and prefab rely on build: create first makes and places a root in the current world, while the
 * prefab runs build on a root it is handed. Inside build the root gets its components, then child
 * objects for body, glow, smoke and wheels are created, and pointers to them or their components
 * are stored for the effects and wheel code. Offsets are in the car's own space, with y measured
 * up from the ground and +z towards the rear.
 */
#include "vehicle/CarBuilder.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"
#include "vehicle/VehicleSound.h"
#include "vehicle/VehicleVisualEffects.h"
#include "vehicle/WheelVisuals.h"

namespace vehicle {

using engine::Color;
using engine::Mat4;
using engine::MeshBuilder;
using engine::Vec3;

namespace {
Mat4 at(const Vec3& p) { return glm::translate(Mat4(1.0f), p); }
}  // namespace

void CarBuilder::build(engine::GameObject& root, const CarSetup& setup) {
    const CarBody& b = setup.body;
    // The chassis starts at the ground clearance, not at the ground: a height of 1.4 and a
    // clearance of 0.2 give a box 1.2 high, centred at 0.2 + 0.6 = 0.8.
    const float chassisHeight = b.height - b.groundClearance;
    root.addComponent<engine::Rigidbody>(b.mass);
    root.addComponent<engine::BoxCollider>(
        Vec3(b.width, chassisHeight, b.length),
        Vec3(0.0f, b.groundClearance + 0.5f * chassisHeight, 0.0f));
    root.addComponent<VehicleController>(setup);
    root.addComponent<VehicleSound>();
    auto& effects = root.addComponent<VehicleVisualEffects>();
    auto& wheels = root.addComponent<WheelVisuals>();
    root.addComponent<VehicleInput>();

    // Body: lower shell and cabin as submesh 0, the rear lamps as submesh 1.
    const float shellH = chassisHeight * 0.55f;
    const engine::Mesh shell = MeshBuilder::box(Vec3(b.width, shellH, b.length));
    const engine::Mesh cabin =
        MeshBuilder::box(Vec3(b.width * 0.82f, chassisHeight - shellH, b.length * 0.48f));
    const engine::Mesh bodyPart = MeshBuilder::merge(
        {{&shell, at(Vec3(0, b.groundClearance + 0.5f * shellH, 0))},
         {&cabin, at(Vec3(0, b.groundClearance + shellH + 0.5f * (chassisHeight - shellH),
                          0.08f * b.length))}});
    const engine::Mesh lamp = MeshBuilder::box(Vec3(0.32f, 0.12f, 0.04f));
    const float lampY = b.groundClearance + shellH * 0.75f;
    const float lampX = 0.5f * b.width - 0.24f;
    // The lamp is 0.04 deep, so putting its centre 0.02 past the shell's rear face makes the two
    // touch without overlapping.
    const float lampZ = 0.5f * b.length + 0.02f;
    const engine::Mesh lamps = MeshBuilder::merge(
        {{&lamp, at(Vec3(-lampX, lampY, lampZ))}, {&lamp, at(Vec3(lampX, lampY, lampZ))}});
    // The renderer's material list below follows this submesh order, paint first and lamps second,
    // and brakeMaterialIndex = 1 relies on it.
    auto bodyMesh = std::make_shared<engine::Mesh>(
        MeshBuilder::merge({{&bodyPart, Mat4(1.0f)}, {&lamps, Mat4(1.0f)}}, true));
    bodyMesh->name = setup.name + " body";

    auto paint = std::make_shared<engine::Material>(
        Color(setup.colour.r, setup.colour.g, setup.colour.b), "Paint");
    paint->specular = 0.5f;
    auto lampOff = std::make_shared<engine::Material>(Color(0.35f, 0.04f, 0.04f), "BrakeOff");
    auto lampOn = std::make_shared<engine::Material>(Color(1.0f, 0.1f, 0.08f), "BrakeOn");
    lampOn->emissive = Color(0.9f, 0.05f, 0.02f);

    engine::Scene& scene = root.scene();
    engine::GameObject& body = scene.createObject(kBody, &root);
    auto& bodyRenderer = body.addComponent<engine::MeshRenderer>(
        bodyMesh, std::vector<std::shared_ptr<engine::Material>>{paint, lampOff});
    bodyRenderer.castsBlobShadow = true;

    // The glow shown while braking.
    engine::GameObject& glow = scene.createObject(kBrakeLights, &root);
    // Scaling is applied before the move, so each lamp grows about its own centre, to 0.416 by
    // 0.18. The extra 0.02 puts its rear face beyond that of the body's lamp, which would
    // otherwise lie in the same plane.
    auto glowMesh = std::make_shared<engine::Mesh>(
        MeshBuilder::merge({{&lamp, at(Vec3(-lampX, lampY, lampZ + 0.02f)) *
                                        glm::scale(Mat4(1.0f), Vec3(1.3f, 1.5f, 1.0f))},
                            {&lamp, at(Vec3(lampX, lampY, lampZ + 0.02f)) *
                                        glm::scale(Mat4(1.0f), Vec3(1.3f, 1.5f, 1.0f))}}));
    auto glowMat = std::make_shared<engine::Material>(Color(1.0f, 0.2f, 0.15f, 0.6f), "BrakeGlow");
    glowMat->unlit = true;
    glow.addComponent<engine::MeshRenderer>(glowMesh, glowMat);
    glow.setActive(false);

    effects.brakeRenderer = &bodyRenderer;
    effects.brakeMaterialIndex = 1;
    effects.brakeOnMaterial = lampOn;
    effects.brakeOffMaterial = lampOff;
    effects.lucesFreno = &glow;

    engine::GameObject& smoke = scene.createObject(kSmoke, &root);
    auto& particles = smoke.addComponent<engine::ParticleEmitter>();
    // Derived from the car's object index, so the seed is not one constant shared by every car.
    particles.setSeed(root.objectId().index * 2654435761u + 1u);
    effects.smokeParticles = &particles;

    auto wheelMesh = std::make_shared<engine::Mesh>(
        MeshBuilder::cylinder(setup.wheels.radius, setup.wheels.width, 18));
    auto tyre = std::make_shared<engine::Material>(Color(0.08f, 0.08f, 0.09f), "Tyre");
    const VehicleModel probe(setup);
    const Vec3 com(0.0f, setup.body.centerOfMassHeight, 0.0f);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& w = scene.createObject(kWheelNames[i], &root);
        // wheelCenter is relative to the centre of mass, so com is added to measure from the
        // root's origin on the ground.
        w.transform().localPosition = com + probe.wheelCenter(i);
        w.addComponent<engine::MeshRenderer>(wheelMesh, tyre);
        wheels.wheels[i] = &w;
    }
}

engine::Prefab CarBuilder::prefab(const CarSetup& setup) {
    // The set-up is captured by copy, so the prefab stays usable after the caller's CarSetup is
    // gone.
    return [setup](engine::GameObject& root) { build(root, setup); };
}

engine::GameObject& CarBuilder::create(const CarSetup& setup, const Vec3& position, float yaw,
                                       const std::string& name) {
    engine::World& world = engine::World::current();
    // The root is created, posed and filled between beginBuild and endBuild, so new construction
    // steps belong inside this pair.
    world.beginBuild();
    engine::GameObject& root = world.createObject(name.empty() ? setup.name : name);
    root.transform().setPosition(position);
    root.transform().setRotation(engine::yawRotation(yaw));
    build(root, setup);
    world.endBuild();
    return root;
}

}  // namespace vehicle
