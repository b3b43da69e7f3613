/*
 * Compares the stored value with the offered ones every frame and colours the buttons from the
 * result. A choice only writes the store, and the next update moves the highlight.
 */
#include "game/menu/SettingChoice.h"

#include "game/core/PrefsStore.h"

namespace game {

SettingChoice::SettingChoice() {
    registerMethod("choose",
                   [this](const engine::MessageArg& a) { choose(engine::argInt(a, -1)); });
}

int SettingChoice::chosenOption() const {
    const int32_t stored = PrefsStore::ReadInt(key, defaultValue);
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].value == stored) return static_cast<int>(i);
    // The result -1 equals no index in update, so every button gets the normal colour.
    return otherValuesShowFirst && !options.empty() ? 0 : -1;
}

void SettingChoice::update() {
    const int chosen = chosenOption();
    for (size_t i = 0; i < options.size(); ++i)
        options[i].button->color = static_cast<int>(i) == chosen ? chosenColor : normalColor;
}

void SettingChoice::choose(int value) {
    // If two options share a value, the first one found is the one highlighted.
    for (const Option& o : options)
        if (o.value == value) {
            PrefsStore::WriteInt(key, value);
            return;
        }
}

}  // namespace game
