/*
 * Steps through the garage by asking which model is active instead of keeping an index, so it
 * follows cars put on show by other code. The stored choice is only read here, once to show that
 * car and every frame to caption the select buttons.
 */
#include "game/menu/GarageBrowser.h"

#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

GarageBrowser::GarageBrowser() {
    registerMethod("nextCar", [this](const engine::MessageArg&) { nextCar(); });
    registerMethod("previousCar", [this](const engine::MessageArg&) { previousCar(); });
    registerMethod("showChosen", [this](const engine::MessageArg&) { showChosen(); });
}

void GarageBrowser::start() { showChosen(); }

void GarageBrowser::showChosen() {
    const int32_t chosen = PrefsStore::ReadInt(keys::kCocheActivar);
    if (chosen >= 0 && static_cast<size_t>(chosen) < garage->uiCars.size()) garage->ViewCar(chosen);
}

void GarageBrowser::update() {
    const int32_t chosen = PrefsStore::ReadInt(keys::kCocheActivar);
    for (size_t i = 0; i < selectCaptions.size(); ++i) {
        engine::Text* caption = selectCaptions[i].get();
        if (!caption) continue;
        const std::string& want = static_cast<int32_t>(i) == chosen ? chosenCaption : selectCaption;
        // Assigned only on a change, so the text is not rewritten every frame.
        if (caption->text != want) caption->text = want;
    }
}

int GarageBrowser::viewed() const {
    const auto& cars = garage->uiCars;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && cars[i]->activeSelf()) return static_cast<int>(i);
    return 0;
}

void GarageBrowser::step(int by) {
    const int n = static_cast<int>(garage->uiCars.size());
    if (n == 0) return;
    // Adding n again brings a negative remainder into range: with 5 cars, one back from 0 gives
    // −1, then 4.
    garage->ViewCar(((viewed() + by) % n + n) % n);
}

}  // namespace game
