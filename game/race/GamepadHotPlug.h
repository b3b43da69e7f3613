#pragma once
// A game controller plugged in mid-race takes over from the on-screen controls (they hide); one
// pulled out mid-race pauses the run, so the car is not left driving with nobody at the wheel.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/race/GameController.h"

namespace game {

class GamepadHotPlug : public engine::Component {
  public:
    engine::Ref<GameController> controller;

    void start() override;
    void update() override;

  private:
    bool connected_ = false;
};

}  // namespace game
