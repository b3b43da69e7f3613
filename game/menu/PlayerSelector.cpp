/*
 * Each frame, update copies the stored money and ownership into the fields and sets the buttons
 * from them, so whatever buyCar writes shows up on the next pass without a notification. The
 * per-car arrays share one index, and the shop loops begin at 1 because index 0 has no ownership
 * field. Select records a choice while ViewCar only changes what is displayed, so neither triggers
 * the other.
 */
#include "game/menu/PlayerSelector.h"

#include <stdexcept>

#include "game/core/Catalogue.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/race/PlayerStorage.h"
#include "game/sound/GameSounds.h"

namespace game {

PlayerSelector::PlayerSelector() {
    using engine::MessageArg;
    // The fallback of -1 is harmless in both calls that take an index: Select ignores it and
    // ViewCar just hides every car.
    registerMethod("Select", [this](const MessageArg& a) { Select(engine::argInt(a, -1)); });
    registerMethod("ViewCar", [this](const MessageArg& a) { ViewCar(engine::argInt(a, -1)); });
    registerMethod("buyCar02", [this](const MessageArg&) { buyCar02(); });
    registerMethod("buyCar03", [this](const MessageArg&) { buyCar03(); });
    registerMethod("buyCar04", [this](const MessageArg&) { buyCar04(); });
    registerMethod("buyCar05", [this](const MessageArg&) { buyCar05(); });
    registerMethod("buyCar06", [this](const MessageArg&) { buyCar06(); });
    registerMethod("buyCar07", [this](const MessageArg&) { buyCar07(); });
    registerMethod("buyCar08", [this](const MessageArg&) { buyCar08(); });
}

// Returns a reference so that update can write the stored flag straight into the field. Only 1 to
// 7 are valid; index 0 throws like any other.
int32_t& PlayerSelector::soldField(size_t carIndex) {
    switch (carIndex) {
        case 1:
            return isCar02Sold;
        case 2:
            return isCar03Sold;
        case 3:
            return isCar04Sold;
        case 4:
            return isCar05Sold;
        case 5:
            return isCar06Sold;
        case 6:
            return isCar07Sold;
        case 7:
            return isCar08Sold;
        default:
            throw std::out_of_range("no ownership field for car index " + std::to_string(carIndex));
    }
}

void PlayerSelector::start() {
    // An empty template marks the first visit, and Select fills it for later ones. Select(0) also
    // overwrites the stored index with 0.
    if (!PlayerStorage::playerPrefab) {
        // First visit since the game started: car 1 is chosen and on show.
        Select(0);
        uiCars.at(0)->setActive(true);
        carsUI.at(0)->setActive(true);
        for (size_t i = 1; i < static_cast<size_t>(kCarCount); ++i) {
            uiCars.at(i)->setActive(false);
            carsUI.at(i)->setActive(false);
        }
    } else {
        // Back from a race: the held template goes back to car 1; the stored index stays.
        PlayerStorage::playerPrefab = carsListPrefabs.at(0);
    }
}

void PlayerSelector::update() {
    moneyAmountInt = PrefsStore::ReadInt(keys::kMoneyAmount);
    for (size_t i = 1; i < static_cast<size_t>(kCarCount); ++i) {
        int32_t& sold = soldField(i);
        sold = PrefsStore::ReadInt(keys::carSoldKey(static_cast<int>(i)));
        // Having exactly the price is enough: 5000 in the wallet enables a car costing 5000.
        buyCarsButtons.at(i)->interactable = sold == 0 && moneyAmountInt >= carsPrices.at(i);
    }
    for (size_t i = 1; i < static_cast<size_t>(kCarCount); ++i) {
        // Only a flag of exactly 1 unlocks a car, whereas the loop above disables buying for every
        // value other than 0.
        if (soldField(i) != 1) continue;
        carsButtons.at(i)->interactable = true;
        buyCarsButtons.at(i)->gameObject().setActive(false);
        playedCarButton.at(i)->gameObject().setActive(true);
    }
}

void PlayerSelector::buyCar(size_t i) {
    carsButtons.at(i)->interactable = true;
    // The balance is read afresh from the store, not taken from last frame's field: 12000 with a
    // price of 5000 leaves 7000.
    moneyAmountInt = PrefsStore::ReadInt(keys::kMoneyAmount) - carsPrices.at(i);
    PrefsStore::WriteInt(keys::carSoldKey(static_cast<int>(i)), 1);
    PrefsStore::WriteInt(keys::kMoneyAmount, moneyAmountInt);
    sounds::coin();
    carsPricesText.at(i)->gameObject().setActive(false);
    buyCarsButtons.at(i)->gameObject().setActive(false);
}

void PlayerSelector::Select(int index) {
    // An index without a template changes neither record, so the two keep describing the same car.
    if (index < 0 || static_cast<size_t>(index) >= carsListPrefabs.size()) return;
    PlayerStorage::playerPrefab = carsListPrefabs[static_cast<size_t>(index)];
    PrefsStore::WriteInt(keys::kCocheActivar, index);
}

void PlayerSelector::ViewCar(int index) {
    // Everything is hidden first, so at most one car ends up visible. Both arrays are walked by
    // the size of uiCars, so carsUI must be at least as long or at() throws.
    for (size_t j = 0; j < uiCars.size(); ++j) {
        uiCars.at(j)->setActive(false);
        carsUI.at(j)->setActive(false);
    }
    if (index < 0) return;
    uiCars.at(static_cast<size_t>(index))->setActive(true);
    carsUI.at(static_cast<size_t>(index))->setActive(true);
}

}  // namespace game
