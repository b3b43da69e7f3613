#include "content/menu/MenuShowroom.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/car/CarBodyMesh.h"
#include "content/car/CarPaint.h"
#include "content/car/CarWheelMesh.h"
#include "content/menu/ShowroomCameraFit.h"
#include "engine/core/PortableMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/menu/CarRotationMenu.h"
#include "game/paint/CarColor.h"
#include "game/paint/PaintTag.h"
#include "vehicle/dynamics/VehicleModel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vec3;

std::string MenuShowroom::carObjectName(int index) {
    const std::string n = std::to_string(index + 1);
    return "ShowroomCar" + std::string(n.size() < 2 ? "0" : "") + n;
}

namespace {

void buildCarModel(GameObject& car, int index, const vehicle::CarSetup& setup,
                   const CarBodyStyle& style) {
    engine::Scene& scene = car.scene();
    CarBodyMesh mesh = CarBodyMesh::build(style, setup);
    auto lamps = std::make_shared<engine::Material>(Color(0.35f, 0.04f, 0.04f), "BrakeOff");
    auto trim = std::make_shared<engine::Material>(Color(1.0f, 1.0f, 1.0f), "Trim");
    trim->specular = 0.7f;
    trim->shininess = 64.0f;
    GameObject& body = scene.createObject("Body", &car);
    std::shared_ptr<engine::Material> paint =
        CarPaint::material(index, Color(setup.colour.r, setup.colour.g, setup.colour.b));
    auto& r = body.addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(std::move(mesh.body)),
        std::vector<std::shared_ptr<engine::Material>>{paint, lamps, trim});
    // The paint tools look for the car on show by this tag; the garage keeps one car active.
    car.tag = game::kCarColorTag;
    car.addComponent<game::CarColor>().materialBodyColor = paint.get();
    CarBodyMesh::castShadow(r);

    auto wheel = std::make_shared<engine::Mesh>(
        CarWheelMesh::build(setup.wheels.radius, setup.wheels.width));
    auto tyre = CarWheelMesh::material();
    const vehicle::VehicleModel model(setup);
    const Vec3 com(0.0f, setup.body.centerOfMassHeight, 0.0f);
    for (int w = 0; w < 4; ++w) {
        GameObject& o = scene.createObject("Wheel" + std::to_string(w), &car);
        o.transform().localPosition = com + model.wheelCenter(w);
        o.addComponent<engine::MeshRenderer>(wheel, tyre);
    }
}

// The room round the turntable: a curved wall of panels behind the car, a lit ring on the floor
// round the disc and light strips overhead, so the car stands in a place, not on grey. One mesh
// per material: three draw calls.
void buildRoom(engine::Scene& scene) {
    constexpr int kPanels = 11;
    constexpr float kRadius = 13.0f, kHeight = 7.0f, kWidth = 7.6f;
    const engine::Mesh panel = MeshBuilder::box(Vec3(kWidth, kHeight, 0.3f));
    const engine::Mesh seam = MeshBuilder::box(Vec3(0.18f, kHeight, 0.34f));
    std::vector<engine::MeshPart> walls, seams;
    for (int i = 0; i < kPanels; ++i) {
        // An arc behind the car, facing the camera; the camera stands on the +z side.
        const float a = glm::radians(-100.0f + 200.0f * static_cast<float>(i) / (kPanels - 1));
        const Vec3 at(engine::portable::sin(a) * kRadius, kHeight * 0.5f,
                      -engine::portable::cos(a) * kRadius);
        const engine::Mat4 m = glm::translate(engine::Mat4(1.0f), at) *
                               glm::mat4_cast(engine::angleAxis(-a, Vec3(0.0f, 1.0f, 0.0f)));
        walls.push_back({&panel, m});
        seams.push_back({&seam, glm::translate(m, Vec3(kWidth * 0.5f, 0.0f, 0.05f))});
    }
    auto wallPaint = std::make_shared<engine::Material>(Color(0.17f, 0.19f, 0.25f), "RoomWall");
    scene.createObject("RoomWalls")
        .addComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(MeshBuilder::merge(walls)), wallPaint);
    // Light seams between the panels and strips over the turntable: lamps, drawn as they are.
    const engine::Mesh strip = MeshBuilder::box(Vec3(7.0f, 0.12f, 0.5f));
    for (float z : {-2.2f, 0.0f, 2.2f})
        seams.push_back({&strip, glm::translate(engine::Mat4(1.0f), Vec3(0.0f, 7.5f, z))});
    auto lamp = std::make_shared<engine::Material>(Color(0.85f, 0.88f, 0.95f), "RoomLamps");
    lamp->unlit = true;
    scene.createObject("RoomLamps")
        .addComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(MeshBuilder::merge(seams)), lamp);
    // A pale ring on the floor round the disc, where the lamps' light falls.
    auto ringPaint = std::make_shared<engine::Material>(Color(0.32f, 0.34f, 0.4f), "RoomRing");
    GameObject& ring = scene.createObject("RoomFloorRing");
    ring.addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(MeshBuilder::cylinder(5.2f, 0.02f, 48)), ringPaint);
    ring.transform().localRotation = engine::angleAxis(glm::radians(90.0f), Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

MenuShowroom MenuShowroom::build(engine::Scene& scene, const RaceContent& content) {
    MenuShowroom room;

    GameObject& sunObject = scene.createObject("ShowroomLight");
    auto& sun = sunObject.addComponent<engine::SunLight>();
    sun.setDirection(glm::normalize(Vec3(0.4f, -0.8f, -0.45f)));
    sun.sunIntensity = 1.1f;
    sun.ambientIntensity = 0.8f;
    sun.skyZenith = Color(0.05f, 0.06f, 0.09f);
    sun.skyHorizon = Color(0.16f, 0.17f, 0.22f);
    sun.skyBelowHorizon = Color(0.1f, 0.1f, 0.12f);
    sun.fogColor = Color(0.14f, 0.15f, 0.19f);
    sun.fogDensity = 0.02f;
    sun.fogStart = 12.0f;

    GameObject& floor = scene.createObject("ShowroomFloor");
    floor.addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(MeshBuilder::plane(80.0f, 80.0f, 8, 8)),
        std::make_shared<engine::Material>(Color(0.13f, 0.14f, 0.17f), "Floor"));
    buildRoom(scene);
    GameObject& stand = scene.createObject("TurntableDisc");
    stand.transform().localPosition = Vec3(0.0f, 0.0f, 0.0f);
    auto disc = std::make_shared<engine::Material>(Color(0.55f, 0.56f, 0.6f), "Turntable");
    disc->specular = 0.4f;
    stand.addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(MeshBuilder::cylinder(3.4f, 0.08f, 48)), disc);
    stand.transform().localRotation = glm::angleAxis(glm::radians(90.0f), Vec3(0.0f, 0.0f, 1.0f));
    // The shadows under the car look for the ground with a ray: the turntable's top is that ground.
    GameObject& standTop = scene.createObject("TurntableGround");
    standTop.addComponent<engine::BoxCollider>(Vec3(6.8f, 0.1f, 6.8f), Vec3(0.0f, -0.01f, 0.0f));

    GameObject& turntable = scene.createObject("Turntable");
    turntable.transform().localPosition = Vec3(0.0f, 0.04f, 0.0f);
    // Three-quarter front: the nose turned towards the camera and a little to the side, where a
    // car shows its face, its flank and its wheels at once.
    turntable.transform().localRotation = engine::yawRotation(kFirstYaw);
    turntable.addComponent<game::CarRotationMenu>().rotateSpeed = 25.0f;
    // The object the menu's loadLevel clears away before a race.
    turntable.tag = "Player";
    room.turntable = &turntable;

    for (size_t i = 0; i < content.cars.size(); ++i) {
        GameObject& car = scene.createObject(carObjectName(static_cast<int>(i)), &turntable);
        buildCarModel(car, static_cast<int>(i), content.cars[i], content.bodies[i]);
        room.cars.push_back(&car);
    }

    GameObject& cameraObject = scene.createObject("MenuCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.fieldOfView = 38.0f;
    camera.farClip = 200.0f;
    auto& fit = cameraObject.addComponent<ShowroomCameraFit>();
    fit.camera = &camera;
    for (engine::GameObject* car : room.cars) {
        // The body and the wheels: everything that turns with the car.
        engine::Bounds box;
        for (const engine::Transform* part : car->transform().children()) {
            const auto* r = part->gameObject().getComponent<engine::MeshRenderer>();
            if (!r || !r->mesh) continue;
            const engine::Bounds& b = r->mesh->bounds();
            if (b.empty()) continue;
            box.encapsulate(b.min + part->localPosition);
            box.encapsulate(b.max + part->localPosition);
        }
        fit.cars.emplace_back(car);
        fit.spheres.push_back(box.empty() ? ShowroomCameraFit::Sphere{Vec3(0, 0.65f, 0), 2.6f}
                                          : ShowroomCameraFit::turningSphere(box.min, box.max));
    }
    room.cameraFit = &fit;
    cameraObject.transform().localPosition = Vec3(0.6f, 2.4f, 9.5f);
    cameraObject.transform().localRotation =
        glm::angleAxis(glm::radians(-11.0f), Vec3(1.0f, 0.0f, 0.0f));
    return room;
}

}  // namespace content
