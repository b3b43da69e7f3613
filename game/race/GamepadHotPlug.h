#pragma once
// A game controller plugged in takes over from the on-screen controls (they hide), also one that
// was already plugged in when the race began; one pulled out mid-race pauses the run, so the car
// is not left driving with nobody at the wheel.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/race/GameController.h"

namespace game {

class GamepadHotPlug : public engine::Component {
  public:
    engine::Ref<GameController> controller;

    void update() override;

  private:
    bool connected_ = false;  // as last seen; the first frame sees a plugged-in pad as new
};

}  // namespace game
