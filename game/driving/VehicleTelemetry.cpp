#include "game/driving/VehicleTelemetry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Math.h"
#include "engine/gui/GuiPass.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/Money.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/driving/DisplayRounding.h"
#include "game/driving/DriftTiers.h"
#include "touch/input/Keys.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSound.h"
#include "vehicle/VehicleTelemetryReadout.h"

namespace game {

namespace {

// "º" (U+00BA, the masculine ordinal), which the game has always used as its angle sign.
constexpr const char* kAngleSign = "\xC2\xBA";

constexpr float kKmhPerMs = 3.6f;
constexpr float kMphPerMs = 2.237f;
constexpr int32_t kMinAngleKmh = 10;
constexpr float kNeedleFullScaleRpm = 7600.0f;

}  // namespace

void VehicleTelemetry::onEnable() {
    m_style.fontSize = 10.0f;
    m_style.textColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (!target) target = gameObject().getComponent<vehicle::VehicleController>();
}

void VehicleTelemetry::start() {
    // A run that ended inside a zone left scoring armed; this run starts disarmed.
    PrefsStore::WriteInt(keys::kDriftPointsReady, 0);
}

vehicle::VehicleSound* VehicleTelemetry::soundOfTarget() const {
    return target->gameObject().getComponent<vehicle::VehicleSound>();
}

void VehicleTelemetry::update() {
    const int32_t kmh = std::abs(roundHalfEven(target->speed() * kKmhPerMs));
    textKmh->text = std::to_string(kmh);

    const int32_t mph = roundHalfEven(target->speed() * kMphPerMs);
    textMph->text = std::to_string(mph) + " MPH";

    // Creeping along or wobbling by a degree reads as straight.
    const int32_t angle = roundHalfEven(target->speedAngle());
    if (kmh < kMinAngleKmh || angle == 1 || angle == -1)
        textCarAngle->text = std::string("0") + kAngleSign;
    else
        textCarAngle->text = std::to_string(angle) + kAngleSign;

    if (const vehicle::VehicleSound* sound = soundOfTarget()) {
        const int gear = sound->simulatedGear();
        textGear->text = gear == -1 ? std::string("R") : std::to_string(gear);
        textRpm->text = std::to_string(roundHalfEven(sound->simulatedEngineRpm())) + " rpm";
    }

    // While game time stands still (the pause, the end screens, an interstitial) the car's last
    // speed and angle stay as they were; paying them every frame would pay for waiting. A replay
    // scores in fixedUpdate instead, once per physics step with that step's speed and angle, as
    // the run scored its frames: at 4x the frame's last step counted four times and the count
    // drifted from the run's; the frame reports what its steps scored.
    const engine::World::Clock& clock = engine::World::current().clock;
    if (scoreEveryStep) {
        lastScore_ = stepsScore_;
        stepsScore_ = FrameScore{};
        lastScore_.armed = PrefsStore::ReadInt(keys::kDriftPointsReady) == 1;
    } else {
        lastScore_ = FrameScore{};
        lastScore_.armed = PrefsStore::ReadInt(keys::kDriftPointsReady) == 1;
        if (clock.deltaTime > 0.0f && lastScore_.armed) {
            lastScore_.seconds = clock.deltaTime;
            addTierPoints(driftTierFor(kmh, angle), lastScore_);
        }
    }

    PrefsStore::WriteInt(keys::kPuntosGanados, ganaPuntos);

    // What the finish will pay for this run: one unit per five points.
    totalMoneyUpdating->text = std::to_string(moneyForPoints(ganaPuntos)) + "$";

    if (target && show)
        m_telemetryText =
            vehicle::VehicleTelemetryReadout::text(*target, static_cast<int>(dataMode));
    if (target && gizmos) vehicle::VehicleTelemetryReadout::drawGizmos(*target, gizmosAtPhysicsPos);

    if (touch::Keys::wentDown(toggleKey)) {
        if (touch::Keys::held(engine::Key::LeftShift) || touch::Keys::held(engine::Key::RightShift))
            dataMode = dataMode == DataMode::TireSlipAndForce ? DataMode::GroundMaterial
                                                              : DataMode::TireSlipAndForce;
        else
            show = !show;
    }
}

void VehicleTelemetry::fixedUpdate() {
    updateNeedle();
    if (!scoreEveryStep || !target || PrefsStore::ReadInt(keys::kDriftPointsReady) != 1) return;
    const int32_t kmh = std::abs(roundHalfEven(target->speed() * kKmhPerMs));
    stepsScore_.seconds += engine::World::current().clock.fixedDeltaTime;
    addTierPoints(driftTierFor(kmh, roundHalfEven(target->speedAngle())), stepsScore_);
}

void VehicleTelemetry::addTierPoints(int tier, FrameScore& score) {
    if (tier <= 0) return;
    score.tier = std::max(score.tier, tier);
    // Tier by tier, the label following each: a missing label stops the frame after the first
    // tier's points, as it always has.
    for (int t = 0; t < tier; ++t) {
        const int32_t before = ganaPuntos;
        ganaPuntos = addClamped(ganaPuntos, kDriftTiers[static_cast<size_t>(t)].points);
        score.gained += ganaPuntos - before;
        ganaPuntosText->text = std::to_string(ganaPuntos);
    }
}

void VehicleTelemetry::updateNeedle() {
    desiredPosition = startPosition - endPosition;
    const vehicle::VehicleSound* sound = soundOfTarget();
    if (!sound) return;
    const float angle =
        startPosition - (sound->simulatedEngineRpm() / kNeedleFullScaleRpm) * desiredPosition;
    needle->transform().setRotation(
        engine::angleAxis(glm::radians(angle), engine::Vec3(0.0f, 0.0f, 1.0f)));
}

void VehicleTelemetry::onGui(engine::GuiPass& pass) {
    if (!target || !show) return;
    pass.box(engine::Rect(8.0f, 8.0f, 545.0f, 180.0f), "Telemetry");
    pass.label(engine::Rect(16.0f, 28.0f, 400.0f, 270.0f), m_telemetryText, m_style);
}

}  // namespace game
