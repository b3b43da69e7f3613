#pragma once
// Lets a screen with nothing moving on it be drawn at the idle rate (30 a second): always in a
// menu scene, in a race while time stands still (pause, finish, game over). Any input puts the
// full rate back for a moment, so a finger or a key is followed smoothly.
#include "engine/scene/Component.h"

namespace game {

class IdleFrameRate : public engine::Component {
  public:
    static constexpr float kAwakeSeconds = 0.5f;  // full rate after the last input

    bool menuScene = false;  // the whole scene is menus

    void update() override;

  private:
    float sinceInput_ = kAwakeSeconds;
};

}  // namespace game
