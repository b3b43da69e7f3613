#pragma once
// The driving bot: follows the track's centre line, holds a speed fitted to the bend ahead, and in
// drift zones provokes and holds a slide, counter-steering on the speed angle. It drives the player
// car of whatever race runs while it is on (scripts: `autodrive on`; demos: --autodrive).
#include "engine/scene/Subsystem.h"

namespace app {

class DrivingBot : public engine::Subsystem {
  public:
    static void setEnabled(bool on);
    static bool enabled();

    void beginFrame() override;
    void physicsStep(float dt) override;
};

}  // namespace app
