/*
 * Assembles the race scene in one pass, from the controller down to the fall-off volume. The
 * controller comes first because the HUD, the feedback and the pause handling refer to it; the
 * cars come after the HUD and the smoke emitter, which their builder takes. The pieces then meet
 * in the controller's public fields: read-outs, canvases, control sets, cars and levels. The order
 * of the car and level lists matters, since entries are picked by index. Whether the camera serves
 * a replay or a live race is settled while the scene is built.
 */
#include "content/race/RaceScene.h"

#include "content/race/ActiveCarFollower.h"
#include "content/race/RaceCars.h"
#include "content/race/RaceControlsHint.h"
#include "content/race/RaceDriftGuide.h"
#include "content/race/RaceFeedback.h"
#include "content/race/RaceFeedbackHud.h"
#include "content/race/RaceGhost.h"
#include "content/race/RaceHud.h"
#include "content/race/ReplayViewer.h"
#include "content/track/PracticePad.h"
#include "content/trackscene/TrackBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "game/race/CameraViews.h"
#include "game/race/FloorDestroy.h"
#include "game/race/GameController.h"
#include "game/race/OnScreenControlsHandOver.h"
#include "game/race/PauseOnBack.h"
#include "game/replay/ReplaySession.h"
#include "touch/ArrowControls.h"
#include "touch/SteeringWheelControls.h"
#include "vehicle/ChaseCamera.h"

namespace content {

// Uses the process-wide content; the other overload takes content from the caller, as
// registerScenes does with the set it loaded.
void buildRaceScene(engine::Scene& scene) { buildRaceScene(scene, *RaceContent::shared()); }

void buildRaceScene(engine::Scene& scene, const RaceContent& content) {
    engine::GameObject& controllerObject = scene.createObject("GameController");
    auto& controller = controllerObject.addComponent<game::GameController>();

    RaceHud hud = RaceHud::build(scene, controller);
    RaceFeedback& feedback = RaceFeedbackHud::build(scene, hud, controller);
    // The HUD's panels and the pause button keep out of a phone's cut-outs and rounded corners.
    for (engine::Transform* child : hud.gameCanvas->transform().children())
        if (child->gameObject().getComponent<engine::RectTransform>())
            child->gameObject().addComponent<engine::SafeAreaAnchor>();
    controllerObject.addComponent<game::PauseOnBack>().controller = &controller;
    auto& handOver = controllerObject.addComponent<game::OnScreenControlsHandOver>();
    handOver.controller = &controller;
    handOver.pauseReason = hud.pauseReason;
    buildDriftGuide(scene, buildControlsHint(scene));
    // ReplayViewer looks up both control sets by these exact object names to hide them, so a
    // rename here must be made there too.
    auto& arrows = touch::ArrowControls::create(scene, "ControlsArrows");
    auto& steering = touch::SteeringWheelControls::create(scene, "ControlsSteering");
    // Feedback gets the same two objects that the controller receives below as its mobile
    // controls.
    feedback.controlSets = {&arrows.gameObject(), &steering.gameObject()};
    feedback.practiceName = content.practice.name;

    // One emitter for every car's tyre smoke: switching it off (the smoke setting) stops them all.
    engine::GameObject& smoke = scene.createObject("SmokeEmitter");
    auto& particles = smoke.addComponent<engine::ParticleEmitter>();
    // With one shared emitter this is a budget for all cars together, not 900 particles for each.
    particles.maxParticles = 900;
    particles.startColor = engine::Color(0.9f, 0.9f, 0.9f, 0.5f);

    std::vector<engine::GameObject*> cars = RaceCars::build(scene, content, hud, smoke);
    RaceGhost::build(scene, content);

    engine::GameObject& cameraObject = scene.createObject("MainCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.fieldOfView = 62.0f;
    camera.farClip = 2200.0f;
    // Created before the follower and the view components, which all point at it. In a replay,
    // ReplayViewer disables it while the orbit camera is on.
    auto& chase = cameraObject.addComponent<vehicle::ChaseCamera>();
    cameraObject.transform().localPosition = engine::Vec3(0.0f, 2.6f, 11.0f);
    auto& follower = cameraObject.addComponent<ActiveCarFollower>();
    follower.camera = &chase;
    follower.controller = &controller;
    // A replay's viewer has its own camera keys; in a race the camera action steps the views.
    if (game::ReplaySession::playing())
        cameraObject.addComponent<ReplayViewer>().chase = &chase;
    else
        cameraObject.addComponent<game::CameraViews>().camera = &chase;

    // The controller finds its screens and read-outs through these fields, so a new HUD part it
    // should drive has to be connected here as well.
    controller.textKmh = hud.kmh;
    controller.textMph = hud.mph;
    controller.gameCanvas = hud.gameCanvas;
    controller.pauseGameCanvas = hud.pauseCanvas;
    controller.gameOverCanvas = hud.gameOverCanvas;
    controller.finishCanvas = hud.finishCanvas;
    controller.mobileControlArrows = &arrows.gameObject();
    controller.mobileControlSteering = &steering.gameObject();
    controller.driftPointsEarned = hud.driftPointsEarned;
    controller.moneyEarned = hud.moneyEarned;
    controller.globalDriftPoints = hud.globalDriftPoints;
    controller.totalMoney = hud.totalMoney;
    controller.smokeEmiter = &smoke;
    // Both lists are filled in the same order, so one index names the same car for the controller
    // and for the camera's follower.
    for (engine::GameObject* car : cars) {
        controller.coches.push_back(car);
        follower.cars.push_back(car);
    }
    // Levels keep the order of content.tracks, so a track's index is also its level index;
    // objectName gets that same index.
    for (size_t i = 0; i < content.tracks.size(); ++i)
        controller.levels.push_back(
            &TrackBuilder::build(scene, content.tracks[i], controllerObject,
                                 TrackBuilder::objectName(static_cast<int>(i))));
    // Must stay last: the practice pad's level index equals the number of tracks. With five tracks
    // at 0 to 4, the pad is level 5.
    controller.levels.push_back(&PracticePad::build(scene, content.practice, controllerObject));

    // Under everything, deeper than any track's low ground: a car with nothing under it (a stored
    // track index that names no track) ends its run in the game-over screen instead of falling
    // for ever.
    engine::GameObject& abyss = scene.createObject("SceneFallOff");
    // The volume is centred 230 m down, 30 m below the 200 m that the deepest low ground may
    // reach, so it stays clear of a track's own ground.
    abyss.transform().localPosition = engine::Vec3(0.0f, -kSceneFallOffDepth, 0.0f);
    abyss.addComponent<engine::BoxCollider>(engine::Vec3(20000.0f, 4.0f, 20000.0f))
        .setTrigger(true);
    // Takes the controller's GameObject, not the GameController component.
    abyss.addComponent<game::FloorDestroy>().gameController = &controllerObject;
}

}  // namespace content
