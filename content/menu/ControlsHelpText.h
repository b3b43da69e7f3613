#pragma once
// The keyboard and controller columns of the controls help page, written from the player's
// bindings each time the page opens, so a key remapped on the keys page reads right at once.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "touch/input/ControlBindings.h"

namespace content {

std::string keyboardHelpLines(const touch::ControlBindings& b);
std::string gamepadHelpLines(const touch::ControlBindings& b);

class ControlsHelpText : public engine::Component {
  public:
    engine::Ref<engine::Text> keyboard;
    engine::Ref<engine::Text> gamepad;

    void onEnable() override;
};

}  // namespace content
