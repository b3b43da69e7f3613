#include "content/race/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/base/MenuWidgets.h"
#include "content/trackscene/CameraObstacles.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/replay/ReplayPlayback.h"
#include "touch/input/Keys.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace content {
namespace {

using engine::Key;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec3;
using menuui::kTop;

std::string clockText(double seconds) {
    char buf[32];
    const int whole = static_cast<int>(seconds);
    std::snprintf(buf, sizeof buf, "%d:%04.1f", whole / 60, seconds - 60.0 * (whole / 60));
    return buf;
}

}  // namespace

void ReplayViewer::start() { buildTimeline(); }

void ReplayViewer::buildTimeline() {
    engine::GameObject& root =
        UiFactory::canvas(gameObject().scene(), "ReplayCanvas", 40).gameObject();
    canvas_ = &root;
    gameCanvas_ = engine::World::current().findAny("GameCanvas");
    // Under the angle read-out, between the score panel and the tachometer.
    UiFactory::image(root, "ReplayTimeline", kTop, {0, -152}, {kTimelineWidth, 14},
                     engine::Color(1, 1, 1, 0.3f));
    engine::Image& fill =
        UiFactory::image(root, "ReplayTimelineFill", kTop, {-0.5f * kTimelineWidth, -152}, {0, 14},
                         engine::Color(1.0f, 0.75f, 0.2f, 0.95f));
    engine::RectTransform& rt = UiFactory::rectOf(fill.gameObject());
    rt.pivot = {0.0f, 0.5f};
    fill_ = &rt;
    status_ =
        &UiFactory::text(root, "ReplayStatus", "", kTop, {0, -182}, {kTimelineWidth, 30}, 22.0f);
    UiFactory::text(root, "ReplayHelp",
                    "Space pause  1/2/3 0.25x/1x/4x  C chase/orbit  arrows, drag: orbit  W/S: zoom",
                    kTop, {0, -208}, {kTimelineWidth + 160.0f, 20}, 14.0f);
    hideTouchControls();
}

void ReplayViewer::hideTouchControls() {
    // Nothing here is driven by touch: the on-screen controls would only cover the run.
    for (const char* controls : {"ControlsArrows", "ControlsSteering"})
        if (engine::GameObject* o = engine::World::current().findAny(controls)) o->setActive(false);
}

void ReplayViewer::applyTimeScale() {
    const game::ReplayPlayback* playback = game::ReplayPlayback::current();
    // The finish and the pause screen hold time themselves; the viewer leaves them be.
    if (!playback || playback->over()) return;
    engine::World::current().clock.timeScale = paused_ ? 0.0f : speed_;
}

void ReplayViewer::update() {
    const bool covered = gameCanvas_ && !gameCanvas_->activeInHierarchy();
    if (engine::GameObject* canvas = canvas_.get()) canvas->setActive(!covered);
    // Under the pause screen the viewer's keys would start time again behind it; back from it
    // ("Continue" sets 1x and shows the stored controls) the chosen speed and the bare view return.
    if (covered) {
        screenCovered_ = true;
        return;
    }
    if (screenCovered_) {
        screenCovered_ = false;
        applyTimeScale();
        hideTouchControls();
    }
    // Space, the arrows and the digits are the viewer's, paused or not; the focus waits for the
    // pause screen.
    engine::FocusNavigation::claimKeysForPlay();
    if (touch::Keys::wentDown(Key::Space)) paused_ = !paused_, applyTimeScale();
    for (int i = 0; i < 3; ++i)
        if (touch::Keys::wentDown(static_cast<Key>(static_cast<int>(Key::Num1) + i)))
            speed_ = kSpeeds[i], paused_ = false, applyTimeScale();
    if (touch::Keys::wentDown(Key::C)) orbit_ = !orbit_;

    const float dt = engine::World::current().clock.unscaledDeltaTime;
    if (touch::Keys::held(Key::Left)) yaw_ -= 90.0f * dt;
    if (touch::Keys::held(Key::Right)) yaw_ += 90.0f * dt;
    if (touch::Keys::held(Key::Up)) pitch_ += 60.0f * dt;
    if (touch::Keys::held(Key::Down)) pitch_ -= 60.0f * dt;
    if (touch::Keys::held(Key::W)) distance_ -= 12.0f * dt;
    if (touch::Keys::held(Key::S)) distance_ += 12.0f * dt;
    const Vec2 p = engine::Input::pointerPosition();
    if (orbit_ && engine::Input::pointerHeld() && !engine::Input::pointerPressed()) {
        yaw_ += 0.3f * (p.x - lastPointer_.x);
        pitch_ -= 0.3f * (p.y - lastPointer_.y);
    }
    lastPointer_ = p;
    pitch_ = std::clamp(pitch_, 3.0f, 80.0f);
    distance_ = std::clamp(distance_, 4.0f, 60.0f);

    const game::ReplayPlayback* playback = game::ReplayPlayback::current();
    if (!playback || !status_ || !fill_) return;
    const uint32_t total = std::max<uint32_t>(1, playback->ticks());
    const uint32_t now = std::min(playback->tick(), total);
    fill_->sizeDelta.x = kTimelineWidth * static_cast<float>(now) / static_cast<float>(total);
    const double stepSeconds = engine::World::current().clock.fixedDeltaTime;
    char speedText[16];
    std::snprintf(speedText, sizeof speedText, "%gx", double(speed_));
    status_->text = std::string("REPLAY  ") + clockText(now * stepSeconds) + " / " +
                    clockText(total * stepSeconds) + "   " + (paused_ ? "PAUSED" : speedText) +
                    "   " + (orbit_ ? "orbit camera" : "chase camera");
}

void ReplayViewer::lateUpdate() {
    if (vehicle::ChaseCamera* c = chase.get()) c->setEnabled(!orbit_);
    if (!orbit_) return;
    const game::ReplayPlayback* playback = game::ReplayPlayback::current();
    if (!playback) return;
    const Vec3 target = playback->transform().position() + Vec3(0.0f, 1.0f, 0.0f);
    const float yaw = glm::radians(yaw_), pitch = glm::radians(pitch_);
    const Vec3 offset(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                      std::cos(yaw) * std::cos(pitch));
    transform().setPosition(target + offset * orbitReach(target, offset, playback->gameObject()));
    transform().setRotation(glm::quatLookAt(glm::normalize(-offset), engine::kUp));
}

float ReplayViewer::orbitReach(const Vec3& target, const Vec3& direction,
                               const engine::GameObject& car) const {
    // In from the chosen distance to just short of the first thing between the camera and the
    // car: the ground, a gantry, a barrier (colliders), or a tree, rock or post (the scenery list).
    float reach = distance_;
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current()) {
        engine::QueryFilter filter;
        filter.ignoreBody = car.getComponent<engine::Rigidbody>();
        engine::RaycastHit hit;
        if (physics->sphereCast(target, kCameraRadius, direction, reach, hit, filter))
            reach = hit.distance;
    }
    if (const CameraObstacles* scenery = CameraObstacles::active())
        reach = scenery->clearDistance(target, direction, reach, kCameraRadius);
    return std::max(reach - 0.05f, kNearest);
}

}  // namespace content
