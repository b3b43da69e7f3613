#include "content/menu/MenuShowroom.h"

#include <memory>

#include "content/car/CarBodyMesh.h"
#include "content/car/CarPaint.h"
#include "content/car/CarWheelMesh.h"
#include "content/menu/ShowroomCameraFit.h"
#include "engine/physics/BoxCollider.h"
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
        std::make_shared<engine::Material>(Color(0.2f, 0.21f, 0.24f), "Floor"));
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
    turntable.transform().localRotation = engine::yawRotation(-35.0f);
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
    cameraObject.addComponent<ShowroomCameraFit>().camera = &camera;
    cameraObject.transform().localPosition = Vec3(0.6f, 2.4f, 9.5f);
    cameraObject.transform().localRotation =
        glm::angleAxis(glm::radians(-11.0f), Vec3(1.0f, 0.0f, 0.0f));
    return room;
}

}  // namespace content
