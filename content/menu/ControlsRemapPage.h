#pragma once
// The settings' key and button page: one row per action with its two keys, two pad buttons and
// its pad axis. Tap a slot, then press the key or pad button it should hold; one that another
// action held moves there in exchange (the status line says so). "Defaults" restores the lot.
// Every change is saved at once beside saved progress.
//
// Objects for scripts: canvas "ControlsRemapCanvas"; slot buttons "BindKey_<action>_<1|2>" and
// "BindPad_<action>_<1|2>" (action ids: steerleft steerright throttle brake handbrake nitro pause
// camera) with captions "TextBindKey_..." / "TextBindPad_..."; "ButtonRestoreControls",
// "ButtonCloseControlsRemap"; label "TextControlsStatus".
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "touch/input/ControlBindings.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace content {

class ControlsRemapPage : public engine::Component {
  public:
    // Builds the page (inactive) in `scene`; `dataDir` is where the bindings file is kept.
    static ControlsRemapPage& build(engine::Scene& scene, const std::string& dataDir);

    void open();
    void close();
    void restoreDefaults();
    // Waits for the next key (pad == false) or pad button for the action's slot.
    void listen(int action, int slot, bool pad);

    void update() override;

  private:
    void refresh();
    // `status`, saying so when the bindings could not be saved.
    std::string withSaved(const std::string& status) const;
    void finish(const touch::AssignResult& result, const std::string& what,
                std::optional<touch::Action> heldBy);

    struct Row {
        std::array<engine::Ref<engine::Text>, touch::kSlotCount> keys, pads;
    };
    std::array<Row, touch::kActionCount> rows_;
    engine::Ref<engine::Text> status_;
    std::string dataDir_;
    struct Listening {
        touch::Action action;
        int slot;
        bool pad;
        // Started by the keyboard or controller focus: the key or button that pressed the
        // listen button is still "down this frame" and is not the one to bind.
        bool byFocus;
        uint64_t frame;
    };
    std::optional<Listening> listening_;
};

}  // namespace content
