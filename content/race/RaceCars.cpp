#include "content/race/RaceCars.h"

#include <memory>

#include "content/car/CarBodyMesh.h"
#include "content/car/CarLights.h"
#include "content/car/CarPaint.h"
#include "content/car/CarSetupWriter.h"
#include "content/car/CarWheelMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshOptimize.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/driving/FollowHeading.h"
#include "game/driving/NitroEffects.h"
#include "game/driving/NitroTank.h"
#include "game/driving/VehicleNitro.h"
#include "game/driving/VehicleTelemetry.h"
#include "game/replay/CarStateHash.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/RunRecorder.h"
#include "vehicle/CarBuilder.h"
#include "vehicle/VehicleInput.h"
#include "vehicle/VehicleVisualEffects.h"

namespace content {

using engine::GameObject;
using engine::Vec3;

namespace {
// The far wheel: a quarter of the triangles, from beyond the chase camera's distance (m).
constexpr float kFarWheelShare = 0.25f;
constexpr float kFarWheelError = 0.01f;
constexpr float kFarWheelFrom = 15.0f;
}  // namespace

uint64_t RaceCars::setupHash(const vehicle::CarSetup& setup) {
    const std::string text = writeCarSetup(setup);
    return game::CarStateHash::fnv1a(text.data(), text.size());
}

std::string RaceCars::objectName(int index) {
    std::string n = std::to_string(index + 1);
    return "Car" + std::string(n.size() < 2 ? "0" : "") + n;
}

void RaceCars::dress(GameObject& car, int carIndex, const vehicle::CarSetup& setup,
                     const CarBodyStyle& style) {
    CarBodyMesh mesh = CarBodyMesh::build(style, setup);
    const engine::Color colour(setup.colour.r, setup.colour.g, setup.colour.b);
    if (GameObject* body = car.findChild(vehicle::CarBuilder::kBody)) {
        if (auto* r = body->getComponent<engine::MeshRenderer>()) {
            r->mesh = std::make_shared<engine::Mesh>(std::move(mesh.body));
            auto trim = std::make_shared<engine::Material>(engine::Color(1.0f, 1.0f, 1.0f), "Trim");
            trim->specular = 0.7f;
            trim->shininess = 64.0f;
            // Paint first (the paint pickers colour material 0), the brake lamps second (the brake
            // lights swap that one), trim last.
            std::shared_ptr<engine::Material> lamps = r->sharedMaterial(1);
            r->materials = {CarPaint::material(carIndex, colour), lamps, trim};
            CarBodyMesh::castShadow(*r);
        }
    }
    if (GameObject* glow = car.findChild(vehicle::CarBuilder::kBrakeLights)) {
        if (auto* r = glow->getComponent<engine::MeshRenderer>())
            r->mesh = std::make_shared<engine::Mesh>(mesh.brakeGlow);
    }
    CarLights::fit(car, mesh);
    auto wheel = std::make_shared<engine::Mesh>(
        CarWheelMesh::build(setup.wheels.radius, setup.wheels.width));
    // A wheel further than the chase camera sits is a few dozen pixels across: its spokes and
    // rounded shoulders go, within a centimetre.
    auto farWheel = std::make_shared<engine::Mesh>(
        engine::meshopt::simplified(*wheel, kFarWheelShare, kFarWheelError));
    auto wheelPaint = CarWheelMesh::material();
    for (const char* name : vehicle::CarBuilder::kWheelNames) {
        GameObject* w = car.findChild(name);
        if (auto* r = w ? w->getComponent<engine::MeshRenderer>() : nullptr) {
            r->mesh = wheel;
            r->materials = {wheelPaint};
            r->lods = {{farWheel, kFarWheelFrom}};
        }
    }
}

void RaceCars::addNitro(GameObject& car, const vehicle::CarSetup& setup, const RaceHud& hud) {
    car.addComponent<game::VehicleNitro>();
    car.addComponent<game::NitroTank>();
    // A blue-white flame out of the exhaust, at the rear (+z) below the bumper on the left side.
    GameObject& flame = car.scene().createObject("NitroFlame", &car);
    const float len = 0.55f;
    flame.transform().localPosition =
        Vec3(-0.3f * setup.body.width, setup.body.groundClearance + 0.12f,
             0.5f * setup.body.length + 0.5f * len);
    auto core = engine::MeshBuilder::box(Vec3(0.14f, 0.14f, len));
    auto mesh = std::make_shared<engine::Mesh>(std::move(core));
    auto mat =
        std::make_shared<engine::Material>(engine::Color(0.55f, 0.8f, 1.0f, 0.85f), "NitroFlame");
    mat->unlit = true;
    mat->emissive = engine::Color(0.3f, 0.5f, 1.0f);
    flame.addComponent<engine::MeshRenderer>(mesh, mat);
    flame.setActive(false);
    auto& fx = car.addComponent<game::NitroEffects>();
    fx.flame = &flame;
    fx.gaugeFill = hud.nitroFill;
    fx.gaugeWidth = hud.nitroFillWidth;
}

std::vector<GameObject*> RaceCars::build(engine::Scene& scene, const RaceContent& content,
                                         const RaceHud& hud, GameObject& smokeEmitter) {
    std::vector<GameObject*> cars;
    // The settings' choice for on/off steering; a value the game never stores counts as normal.
    int assist =
        game::PrefsStore::ReadInt(game::keys::kDriftAssist, game::keys::kDriftAssistNormal);
    if (assist < game::keys::kDriftAssistOff || assist > game::keys::kDriftAssistStrong)
        assist = game::keys::kDriftAssistNormal;
    for (size_t i = 0; i < content.cars.size(); ++i) {
        const vehicle::CarSetup& setup = content.cars[i];
        GameObject& car = scene.createObject(objectName(static_cast<int>(i)));
        // Centred on the road, just behind the start line.
        car.transform().localPosition = Vec3(0.0f, 0.02f, 4.0f);
        vehicle::CarBuilder::build(car, setup);
        dress(car, static_cast<int>(i), setup, content.bodies[i]);

        // The trigger collider the track's volumes (drift zones, final lap, finish, fall-off) test.
        GameObject& sensor = scene.createObject("PlayerCollider", &car);
        sensor.tag = kPlayerColliderTag;
        const float h = setup.body.height - setup.body.groundClearance;
        auto& box = sensor.addComponent<engine::BoxCollider>(
            Vec3(setup.body.width + 0.1f, h, setup.body.length + 0.1f),
            Vec3(0.0f, setup.body.groundClearance + 0.5f * h, 0.0f));
        box.setTrigger(true);

        if (auto* effects = car.getComponent<vehicle::VehicleVisualEffects>())
            effects->smokeEmitter = &smokeEmitter;

        // The driving display rides on the car it shows, so it always reads the chosen car.
        auto& telemetry = car.addComponent<game::VehicleTelemetry>();
        telemetry.textKmh = hud.kmh;
        telemetry.textMph = hud.mph;
        telemetry.textCarAngle = hud.carAngle;
        telemetry.textGear = hud.gear;
        telemetry.textRpm = hud.rpm;
        telemetry.ganaPuntosText = hud.points;
        telemetry.totalMoneyUpdating = hud.runMoney;
        telemetry.needle = hud.needle;
        telemetry.show = false;  // the developer read-out; Y shows it

        addNitro(car, setup, hud);
        if (auto* input = car.getComponent<vehicle::VehicleInput>())
            input->driftAssist = static_cast<vehicle::DriftAssist::Level>(assist);
        // The heading hold sits on the car as its components expect, switched off: steering a
        // player's car towards a fixed compass point would fight the player.
        car.addComponent<game::FollowHeading>().setEnabled(false);

        // Every run is recorded; a replay drives the car from its recording instead.
        auto& recorder = car.addComponent<game::RunRecorder>();
        recorder.carIndex = static_cast<int>(i);
        recorder.setupHash = setupHash(setup);
        recorder.driftAssist = assist;
        car.addComponent<game::ReplayPlayback>();

        car.setActive(false);
        cars.push_back(&car);
    }
    return cars;
}

}  // namespace content
