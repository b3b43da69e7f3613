#pragma once
// Who is driving decides whether the on-screen controls show. A game controller plugged in takes
// over from them (they hide), also one already plugged in when the race began; one pulled out
// mid-race pauses the run, so the car is not left driving with nobody at the wheel. Driving with
// the keyboard hides them too, so a desktop player sees the road; the first touch or click brings
// them back (unless a controller is plugged in); a mouse click counts only on the running race's
// scene, not on a button (resuming with Continue keeps a keyboard player's road clear). Only while
// the run goes on: the pause, finish and game-over screens hide them themselves, and resuming a run
// hides them again where they belong. When it pauses for a pulled-out controller, the pause
// screen's `pauseReason` line says so (the player did not press pause); any other pause leaves the
// line empty.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/race/GameController.h"

namespace game {

class OnScreenControlsHandOver : public engine::Component {
  public:
    engine::Ref<GameController> controller;
    engine::Ref<engine::Text> pauseReason;  // optional

    static constexpr const char* kControllerGone = "Controller disconnected";

    void update() override;

  private:
    // Whether this frame's mouse press asks for the touch controls back; `running` is whether the
    // run goes on now.
    bool reachesForControls(bool running);

    bool runningLastFrame_ = false;
    bool padConnected_ = false;  // as last seen; the first frame sees a plugged-in pad as new
    bool keyboardDriving_ = false;
    bool hidden_ = false;  // what the last frame of the run asked for
};

}  // namespace game
