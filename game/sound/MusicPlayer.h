#pragma once
// Plays one of the game's music loops while its scene runs, on the music bus. It plays on under
// frozen screens (the audio system lowers it there), and stops with the scene.
#include <memory>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {
class MusicLoopSynth;
}

namespace game {

class MusicPlayer : public engine::Component {
  public:
    enum class Piece { Menu, Race };
    static constexpr const char* kVoiceName = "music";

    MusicPlayer();
    ~MusicPlayer() override;

    Piece piece = Piece::Menu;
    float volume = 0.8f;

    void onEnable() override;
    void onDisable() override;

  private:
    std::shared_ptr<engine::MusicLoopSynth> synth_;
    engine::Voice voice_;
};

}  // namespace game
