#pragma once
// The garage's previous/next buttons: step through the cars on show, wrapping at either end.
// Viewing records nothing; the garage's Select does.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/menu/PlayerSelector.h"

namespace game {

class GarageBrowser : public engine::Component {
  public:
    GarageBrowser();

    engine::Ref<PlayerSelector> garage;

    // Opens on the stored car, so the menu shows the car the player drives (after the garage's
    // own first frame, which chooses car 1 on the first visit of a run).
    void start() override;

    void nextCar() { step(1); }
    void previousCar() { step(-1); }
    // The car on show (its index), as the garage's models say.
    int viewed() const;

  private:
    void step(int by);
};

}  // namespace game
