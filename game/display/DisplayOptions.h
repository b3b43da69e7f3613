#pragma once
// The stored display choices handed to the engine: at start-up (before the first frame is shown)
// and then every frame, so a choice on the settings page or from outside is applied at once.
// Fullscreen switched by key (F11, Alt+Enter) is stored too.
#include "engine/scene/Component.h"

namespace game {

class DisplayOptions : public engine::Component {
  public:
    // Stored frame rate as offered: 30, 60 or 0 (the display's rate); anything else reads 60.
    static int frameRate();
    static void apply();
    // Stores the fullscreen state whenever the player switches it by key.
    static void rememberFullscreenKey();

    void update() override { apply(); }
};

}  // namespace game
