#pragma once
// One setting of the settings screen with a button per value: the button of the stored value is
// drawn highlighted, every frame from the store, so it is right whichever component wrote it.
// `choose` stores one of the offered values (the drift-assist buttons call it); other settings'
// buttons write through the menu and use this only to show the choice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class SettingChoice : public engine::Component {
  public:
    SettingChoice();

    struct Option {
        engine::Ref<engine::Button> button;
        int32_t value = 0;
    };

    std::string key;
    int32_t defaultValue = 0;  // what an absent key means
    // Values the game treats alike with the first option (the race reads every control layout but
    // 2 as arrows): shown on that option's button.
    bool otherValuesShowFirst = false;
    std::vector<Option> options;
    engine::Color normalColor{0.93f, 0.94f, 0.96f, 1.0f};
    engine::Color chosenColor{1.0f, 0.48f, 0.07f, 1.0f};

    void update() override;
    // Stores `value` when it is one of the options; anything else changes nothing.
    void choose(int value);
    // The option index shown as chosen (-1: none).
    int chosenOption() const;
};

}  // namespace game
