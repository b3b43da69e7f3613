#pragma once
// Nitro: while its key is used, pushes the car along its own forward axis, up to a speed cap. In
// Acceleration mode it accelerates every physics step the key is held; in Impulse mode each press
// gives one velocity change. The cap is tested against the car's total speed before each push.
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VehicleNitro : public engine::Component {
  public:
    enum class Mode { Acceleration = 0, Impulse = 1 };

    Mode mode = Mode::Acceleration;
    float value = 10.0f;        // m/s² (Acceleration) or m/s per press (Impulse)
    float maxVelocity = 50.0f;  // m/s; no push at or above it
    // Unknown: the keys the player bound to nitro (N unless remapped).
    engine::Key key = engine::Key::Unknown;

    // The boost pushed the car on the last frame or physics step (the exhaust flame, the sound
    // and the trace show it).
    bool boosting() const { return boosting_; }
    // Whether the boost was asked for on the last physics step (a recording reads it).
    bool heldLastStep() const { return heldLastStep_; }
    // Playback: 0 or 1 stands in for the key on the physics steps; -1 (the game) reads the key.
    int heldOverride = -1;

    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

  private:
    // The key, a controller button or an on-screen NITRO button.
    bool pressed() const;
    bool held() const;
    bool push(int forceMode);  // false when nothing was pushed (at the cap, or an empty tank)

    engine::Ref<engine::Rigidbody> m_rigidbody;
    bool boosting_ = false;
    bool heldLastStep_ = false;
};

}  // namespace game
