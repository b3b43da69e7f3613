#pragma once
// The stored volumes (master, music, effects: 0..100 in steps of 10) applied to the audio system.
// `apply` runs at start-up, before the first frame, and the component in every scene applies them
// again each frame, so a change from the settings or from outside is heard at once.
#include "engine/audio/AudioBus.h"
#include "engine/scene/Component.h"

namespace game {

class SoundVolumes : public engine::Component {
  public:
    SoundVolumes();
    static constexpr int kStep = 10;

    // Stored value of each volume (absent: its default), clamped to 0..100.
    static int master();
    static int music();
    static int effects();
    // Moves a volume one step up (+1) or down (-1) and stores it; the others are untouched.
    static void stepMaster(int direction);
    static void stepMusic(int direction);
    static void stepEffects(int direction);

    static void apply();
    void update() override { apply(); }
};

}  // namespace game
