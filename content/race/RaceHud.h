#pragma once
// The race scene's screens, with the object names the scripts use: the in-race screen
// (`GameCanvas`: speed, mph, drift angle, gear, engine speed with the tachometer needle, the run's
// points and money, the pause button), the pause screen (continue, restart, exit, tyre smoke on
// and off), the game-over screen and the finish screen with the payout labels.
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace game {
class GameController;
}

namespace content {

struct RaceHud {
    // Where the tachometer sits in landscape (anchored to the right edge's middle): high enough
    // that the default HAND button below it never covers the speed read-out, low enough to
    // clear the pause button.
    static constexpr engine::Vec2 kTachometerLandscapeOffset{-34.0f, 120.0f};

    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* pauseCanvas = nullptr;
    engine::Text* pauseReason = nullptr;
    engine::GameObject* gameOverCanvas = nullptr;
    engine::GameObject* finishCanvas = nullptr;

    engine::Text* kmh = nullptr;
    engine::Text* mph = nullptr;
    engine::Text* carAngle = nullptr;
    engine::Text* gear = nullptr;
    engine::Text* rpm = nullptr;
    engine::Text* points = nullptr;
    engine::Text* runMoney = nullptr;
    engine::GameObject* needle = nullptr;
    engine::RectTransform* nitroFill = nullptr;  // NitroGauge's bar, as wide as the tank is full
    float nitroFillWidth = 0.0f;                 // its width when full

    engine::Text* driftPointsEarned = nullptr;
    engine::Text* moneyEarned = nullptr;
    engine::Text* globalDriftPoints = nullptr;
    engine::Text* totalMoney = nullptr;

    // Builds the four canvases (only the in-race one active) with every button bound to the
    // controller's operations.
    static RaceHud build(engine::Scene& scene, game::GameController& controller);

    // The tachometer's needle angle (degrees, counter-clockwise from pointing right) at an engine
    // speed; the dial's marks are drawn with it, so they match the needle's sweep.
    static float needleAngle(float rpm);
};

}  // namespace content
