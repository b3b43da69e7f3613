#pragma once
// A short hint over the first race after a fresh installation: which keys (or, on a touch screen,
// which on-screen buttons) drive the car. It goes away on the player's first input and is never
// shown again ("ControlsHintShown" in saved progress).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class ControlsHint : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hint;       // the hint shown over the race
    engine::Ref<engine::GameObject> keysText;   // the keyboard and gamepad wording
    engine::Ref<engine::GameObject> touchText;  // the touch wording
    bool touchDevice = false;                   // set by the scene for a phone

    void start() override;
    void update() override;

  private:
    bool m_showing = false;
};

}  // namespace game
