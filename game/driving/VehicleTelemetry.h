#pragma once
// The driving display and the run's drift-point counter. Every frame it shows the player car's
// speed (km/h and mph), drift angle, gear and engine speed; while a drift zone has armed scoring
// it adds points in four angle tiers whenever the car slides fast enough, shows them and the money
// they are worth, and mirrors them into "PuntosGanados" for the finish line. Every physics step it
// turns the tachometer needle. It also carries the car's developer telemetry overlay, switched with
// `toggleKey` (with Shift: the overlay's next page).
#include <cstdint>
#include <string>

#include "engine/gui/GuiStyle.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace vehicle {
class VehicleController;
class VehicleSound;
}  // namespace vehicle

namespace game {

class VehicleTelemetry : public engine::Component {
  public:
    enum class DataMode { TireSlipAndForce = 0, GroundMaterial = 1 };

    engine::Ref<vehicle::VehicleController> target;  // empty: the controller on this object
    DataMode dataMode = DataMode::TireSlipAndForce;
    std::string font;  // overlay font face; empty for the GUI's own font
    engine::Key toggleKey = engine::Key::Y;
    bool show = true;
    bool gizmos = false;
    bool gizmosAtPhysicsPos = false;
    engine::Ref<engine::Text> textKmh;
    engine::Ref<engine::Text> textMph;
    engine::Ref<engine::Text> textCarAngle;
    engine::Ref<engine::Text> textGear;
    engine::Ref<engine::Text> textRpm;

  private:
    int32_t ganaPuntos = 0;  // the run's drift points; only grows

  public:
    engine::Ref<engine::Text> ganaPuntosText;
    engine::Ref<engine::Text> totalMoneyUpdating;
    engine::Ref<engine::GameObject> needle;
    // A replay counts the tiers once per physics step instead of once per frame, so watching it
    // at another speed shows the points the run earned (set by the replay's playback).
    bool scoreEveryStep = false;

    void onEnable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onGui(engine::GuiPass& pass) override;

    // Turns the needle to the car's engine speed: 140 degrees at 0 rpm, -32.75 at 7600 rpm,
    // linear in between and beyond.
    void updateNeedle();

    int32_t points() const { return ganaPuntos; }

    // What the last frame scored, for the race's own readers (the drift log, the feedback): whether
    // a zone had scoring armed, the tier reached (0: none), the points added and the game time
    // those points stand for (a frame's time, or its physics steps' in a replay; 0 while time
    // stands).
    struct FrameScore {
        bool armed = false;
        int tier = 0;
        int32_t gained = 0;
        float seconds = 0.0f;
    };
    const FrameScore& lastScore() const { return lastScore_; }
    const std::string& telemetryText() const { return m_telemetryText; }
    const engine::GuiStyle& overlayStyle() const { return m_style; }

  private:
    vehicle::VehicleSound* soundOfTarget() const;

    // The needle's range is part of the dial's artwork, not a scene setting.
    float startPosition = 140.0f;
    float endPosition = -32.75f;
    float desiredPosition = 0.0f;

    std::string m_telemetryText;
    engine::GuiStyle m_style;
    FrameScore lastScore_;
    FrameScore stepsScore_;  // a replay's physics steps scored since the last frame
    void addTierPoints(int tier, FrameScore& score);
};

}  // namespace game
