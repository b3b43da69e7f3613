#pragma once
// The settings' sound page: master, music and effects volumes, 0 to 100 in steps of ten, each with
// a - and a + button and a bar. A change is stored and heard at once.
//
// Objects for scripts: canvas "SoundSettingsCanvas"; "ButtonMasterVolumeDown",
// "ButtonMasterVolumeUp", "ButtonMusicVolumeDown", "ButtonMusicVolumeUp",
// "ButtonEffectsVolumeDown", "ButtonEffectsVolumeUp"; labels "TextMasterVolume",
// "TextMusicVolume", "TextEffectsVolume"; "ButtonCloseSound".
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

namespace content {

class SoundSettingsPage : public engine::Component {
  public:
    static constexpr int kSegments = 10;

    // Builds the page (inactive) in `scene`.
    static SoundSettingsPage& build(engine::Scene& scene);

    void open();
    void close();
    void update() override;

  private:
    struct Row {
        engine::Ref<engine::Text> value;
        std::array<engine::Ref<engine::Image>, kSegments> segments;
        int (*read)() = nullptr;
    };
    std::array<Row, 3> rows_;
};

}  // namespace content
