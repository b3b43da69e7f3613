#pragma once
// Puts a control set's buttons where the player's touch layout says, with its opacity and (for the
// wheel) its sensitivity and dead zone; again whenever the window changes size or orientation or
// the layout changes. Added by the set itself.
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace touch {

class TouchLayoutApplier : public engine::Component {
  public:
    bool steering = false;

    void update() override;
    // Applies now, whatever changed.
    void apply();

  private:
    int width_ = -1, height_ = -1, revision_ = -1;
    engine::ScreenInsets insets_{};
};

}  // namespace touch
