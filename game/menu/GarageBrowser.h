#pragma once
// The garage's previous/next buttons: step through the cars on show, wrapping at either end.
// Viewing records nothing; the garage's Select does. So that a player always knows which car a
// race will use, the chosen car's own select button says so, and the way to the tracks puts the
// chosen car back on the turntable.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/menu/PlayerSelector.h"

namespace game {

class GarageBrowser : public engine::Component {
  public:
    GarageBrowser();

    engine::Ref<PlayerSelector> garage;
    // Per car, the caption of its select button: `chosenCaption` on the chosen car's,
    // `selectCaption` on the others'. Entries may be left empty.
    std::vector<engine::Ref<engine::Text>> selectCaptions;
    std::string selectCaption = "Drive this car";
    std::string chosenCaption = "Your car";

    // Opens on the stored car, so the menu shows the car the player drives (after the garage's
    // own first frame, which chooses car 1 on the first visit of a run).
    void start() override;
    void update() override;

    void nextCar() { step(1); }
    void previousCar() { step(-1); }
    // Puts the chosen car ("CocheActivar") on show; a stored index out of range changes nothing.
    void showChosen();
    // The car on show (its index), as the garage's models say.
    int viewed() const;

  private:
    void step(int by);
};

}  // namespace game
