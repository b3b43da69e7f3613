/*
 * Records a race from inside the car's physics step: the controls are rounded to the replay's
 * integers, stored, and handed back to the car, so the race and its replay are driven by the same
 * numbers. Enabling hooks the recorder in as the car's input tap, each step until the finish
 * appends to one run, and finish() completes that run and gives it to the store. While a replay
 * plays, the recorder neither hooks in nor saves. Playback shares the control and points
 * conversions, so both must change together.
 */
#include "game/replay/RunRecorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameVersion.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/driving/VehicleNitro.h"
#include "game/driving/VehicleTelemetry.h"
#include "game/replay/CarStateHash.h"
#include "game/replay/ReplaySession.h"
#include "game/replay/ReplayStore.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace game {

TickInput RunRecorder::quantise(const vehicle::VehicleControls& c, bool assists, bool nitro) {
    auto unit = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    TickInput t;
    // Scaling by 127 keeps left and right symmetrical and -128 unused: 0.5 gives 63.5, stored as
    // 64, and drives as 64/127, about 0.504.
    t.steer = static_cast<int8_t>(std::lround(std::clamp(c.steer, -1.0f, 1.0f) * 127.0f));
    t.throttle = unit(c.throttle);
    t.brake = unit(c.brake);
    t.handbrake = unit(c.handbrake);
    t.flags =
        static_cast<uint8_t>((assists ? TickInput::kAssists : 0) | (nitro ? TickInput::kNitro : 0));
    return t;
}

vehicle::VehicleControls RunRecorder::controlsOf(const TickInput& t) {
    vehicle::VehicleControls c;
    c.steer = static_cast<float>(t.steer) / 127.0f;
    c.throttle = static_cast<float>(t.throttle) / 255.0f;
    c.brake = static_cast<float>(t.brake) / 255.0f;
    c.handbrake = static_cast<float>(t.handbrake) / 255.0f;
    return c;
}

int32_t RunRecorder::pointsOf(const vehicle::VehicleController& car) {
    const auto* telemetry = car.gameObject().getComponent<VehicleTelemetry>();
    return telemetry ? telemetry->points() : 0;
}

PoseSample RunRecorder::poseOf(const vehicle::VehicleController& car) {
    const engine::Vec3 p = car.transform().position();
    const engine::Quat q = car.transform().rotation();
    auto cm = [](float v) { return static_cast<int32_t>(std::lround(v * 100.0f)); };
    auto unit = [](float v) {
        // A component of 1.0 becomes 16384, which fits int16_t; a scale of 32768 would overflow
        // it.
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 16384.0f));
    };
    PoseSample s;
    s.x = cm(p.x), s.y = cm(p.y), s.z = cm(p.z);
    s.qx = unit(q.x), s.qy = unit(q.y), s.qz = unit(q.z), s.qw = unit(q.w);
    return s;
}

void RunRecorder::onEnable() {
    m_vehicle = gameObject().getComponent<vehicle::VehicleController>();
    // Leaves the car's single input tap free for the playback.
    if (ReplaySession::playing()) return;  // a replay drives this race
    vehicle::VehicleController& car = m_vehicle.require();
    car.inputTap = this;
    run_ = RunRecording{};
    run_.gameVersion = kGameVersion;
    run_.physicsFormat = vehicle::kPhysicsFormat;
    run_.track = PrefsStore::ReadInt(keys::kLevelActual);
    run_.car = carIndex;
    run_.setupHash = setupHash;
    run_.driftAssist = driftAssist;
    finished_ = false;
}

void RunRecorder::onDisable() {
    // Another tap may have replaced this one, and must stay.
    if (auto* car = m_vehicle.get(); car && car->inputTap == this) car->inputTap = nullptr;
}

void RunRecorder::stepControls(vehicle::VehicleController& car, vehicle::VehicleControls& controls,
                               bool& assists) {
    if (finished_) return;
    const uint64_t frame = engine::World::current().clock.frameCount;
    // Exactly one frame per step: after frame 10, both 10 (two steps in a frame) and 12 (a frame
    // without a step) clear the flag for good. Playback compares points only while it holds.
    if (!run_.inputs.empty() && frame != lastFrame_ + 1) run_.lockstep = false;
    lastFrame_ = frame;
    if (const auto* input = car.gameObject().getComponent<vehicle::VehicleInput>())
        run_.bot = run_.bot || input->enabledByBot;

    // The index of the input about to be stored, so checks and poses hold the state before that
    // input acts, which is where playback compares them.
    const auto tick = static_cast<uint32_t>(run_.inputs.size());
    if (tick > 0 && tick % kCheckEveryTicks == 0)
        run_.checks.push_back(CarStateHash::check(car, tick, pointsOf(car)));
    if (tick % RunRecording::kPoseEveryTicks == 0) run_.poses.push_back(poseOf(car));

    const auto* nitro = car.gameObject().getComponent<VehicleNitro>();
    const TickInput t = quantise(controls, assists, nitro && nitro->heldLastStep());
    run_.inputs.push_back(t);
    // The car drives on exactly what the file will hold.
    controls = controlsOf(t);
}

void RunRecorder::finish() {
    if (finished_ || ReplaySession::playing()) return;
    finished_ = true;
    const vehicle::VehicleController& car = m_vehicle.require();
    // One past the last input: 600 inputs are ticks 0 to 599 and the final check is tick 600,
    // which no periodic check can share.
    const auto ticks = static_cast<uint32_t>(run_.inputs.size());
    run_.finished = true;
    run_.points = pointsOf(car);
    // The last check is the state at the finish; its combined hash names the run.
    run_.checks.push_back(CarStateHash::check(car, ticks, run_.points));
    run_.finalHash = CarStateHash::combined(run_.checks.back());
    run_.recordedAt = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    // Passes a copy, so the background write never touches this component's run.
    ReplayStore::saveInBackground(run_);
}

}  // namespace game
