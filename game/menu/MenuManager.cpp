/*
 * Runs the menu: switches its canvases, sells tracks, stores options and starts scene loads.
 * Buttons reach it through the method names registered in the constructor, and what must outlast
 * the scene is kept in PrefsStore. The balance is reread every frame and the track shop is set
 * from it, so a change made elsewhere shows on the next update. Choosing a track and loading a
 * scene are separate calls: loadLevel stores the choice, loadScene starts the load.
 */
#include "game/menu/MenuManager.h"

#include "game/core/Catalogue.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/sound/GameSounds.h"

namespace game {

MenuManager::MenuManager() {
    using engine::MessageArg;
    registerMethod("goMainMenuCanvas", [this](const MessageArg&) { goMainMenuCanvas(); });
    registerMethod("openSettingsCanvas", [this](const MessageArg&) { openSettingsCanvas(); });
    registerMethod("openLevelSelectCanvas", [this](const MessageArg&) { openLevelSelectCanvas(); });
    registerMethod("openLoadingCanvas", [this](const MessageArg&) { openLoadingCanvas(); });
    registerMethod("loadLevel", [this](const MessageArg& a) { loadLevel(engine::argInt(a)); });
    registerMethod("loadScene", [this](const MessageArg& a) { loadScene(engine::argInt(a)); });
    registerMethod("buyTrack02", [this](const MessageArg&) { buyTrack02(); });
    registerMethod("buyTrack03", [this](const MessageArg&) { buyTrack03(); });
    registerMethod("buyTrack04", [this](const MessageArg&) { buyTrack04(); });
    registerMethod("buyTrack05", [this](const MessageArg&) { buyTrack05(); });
    registerMethod("buyTrack06", [this](const MessageArg&) { buyTrack06(); });
    registerMethod("buyTrack07", [this](const MessageArg&) { buyTrack07(); });
    registerMethod("mobileInputControls",
                   [this](const MessageArg& a) { mobileInputControls(engine::argInt(a)); });
    // The −1 fallback is neither 0 nor 1, so a message without a number leaves the setting
    // unchanged; a fallback of 0 would overwrite it.
    registerMethod("SmokeOption",
                   [this](const MessageArg& a) { SmokeOption(engine::argInt(a, -1)); });
    registerMethod("GhostOption",
                   [this](const MessageArg& a) { GhostOption(engine::argInt(a, -1)); });
    registerMethod("SmokeOptionCanvas",
                   [this](const MessageArg& a) { SmokeOptionCanvas(engine::argInt(a, -1)); });
    registerMethod("buttonOpenAdsSettings", [this](const MessageArg&) { buttonOpenAdsSettings(); });
    registerMethod("openPaintMenu", [this](const MessageArg&) { openPaintMenu(); });
    registerMethod("closePaintMenu", [this](const MessageArg&) { closePaintMenu(); });
    registerMethod("urlManager", [this](const MessageArg& a) {
        // A message that carries anything but a string is ignored.
        if (auto* s = std::get_if<std::string>(&a)) urlManager(*s);
    });
    registerMethod("exitGameButton", [this](const MessageArg&) { exitGameButton(); });
}

void MenuManager::start() {
    // A stored 0 means the smoke question has not been put yet. Either branch sets all five
    // canvases and leaves exactly one active, whatever state the scene was saved in.
    if (PrefsStore::ReadInt(keys::kSmokeCanvasInt) == 0) {
        smokeCanvas->setActive(true);
        mainMenuCanvas->setActive(false);
        settingsMenuCanvas->setActive(false);
        loadingCanvas->setActive(false);
        levelSelectCanvas->setActive(false);
        // Marked as asked before any answer: the question comes once per installation.
        PrefsStore::WriteInt(keys::kSmokeCanvasInt, 1);
    } else {
        mainMenuCanvas->setActive(true);
        settingsMenuCanvas->setActive(false);
        loadingCanvas->setActive(false);
        levelSelectCanvas->setActive(false);
        smokeCanvas->setActive(false);
    }

    globalDriftPointsInt = PrefsStore::ReadInt(keys::kGlobalDriftPoints);
    totalGDPText->text = "GDP " + std::to_string(globalDriftPointsInt);

    // Needs one label per track, in track order, because the same index picks the label and the
    // stored record.
    for (int track = 0; track < kTrackCount; ++track)
        bestLevels.at(static_cast<size_t>(track))->text =
            "Best: " + std::to_string(PrefsStore::ReadInt(keys::bestLevelKey(track))) + " DP";

    // Audio pause and time scale are global, so a pause left on by the previous scene would carry
    // over into the menu.
    engine::AudioListener::setPaused(false);
    engine::Time::setTimeScale(1.0f);

    // While this is set, each start of the menu replaces the stored balance; it does not add to
    // it.
    if (money1M) PrefsStore::WriteInt(keys::kMoneyAmount, 1000000);
}

void MenuManager::update() {
    // Must come before updateTrackShop, which compares prices with this copy and does not read the
    // balance itself.
    moneyAmountInt = PrefsStore::ReadInt(keys::kMoneyAmount);
    moneyAmount->text = "$" + std::to_string(moneyAmountInt);
    updateTrackShop();
}

void MenuManager::updateTrackShop() {
    // One index ties together a slot's price, sold flag, track button, lock text and buy button,
    // so these lists must keep the same order.
    for (size_t s = 0; s < 6; ++s) {
        const int32_t sold = PrefsStore::ReadInt(keys::kTrackSold.at(s));
        // A balance equal to the price is enough: at a price of 5000, 5000 enables the buy button
        // and 4999 disables it.
        if (sold == 0 && moneyAmountInt >= kTrackPrices[s]) {
            lvlUnblock.at(s)->interactable = false;
            textUnlock.at(s)->setActive(true);
            lvlBuyButton.at(s)->interactable = true;
        } else if (sold == 0) {
            lvlBuyButton.at(s)->interactable = false;
        } else if (sold == 1) {
            lvlUnblock.at(s)->interactable = true;
            textUnlock.at(s)->setActive(false);
            lvlBuyButton.at(s)->gameObject().setActive(false);
        }
    }
}

// Expects an unsold track and a balance that covers its price; updateTrackShop keeps the buy
// button disabled while the money is short. The first three lines show the sold state at once, the
// same state the next update derives from the stored flag.
void MenuManager::buyTrack(size_t s) {
    lvlUnblock.at(s)->interactable = true;
    textUnlock.at(s)->setActive(false);
    lvlBuyButton.at(s)->gameObject().setActive(false);
    // Starts from the stored balance, not the copy from the last update, so money paid in since
    // then is kept. With 12000 stored and a price of 5000, 7000 is written back.
    moneyAmountInt = PrefsStore::ReadInt(keys::kMoneyAmount) - kTrackPrices[s];
    PrefsStore::WriteInt(keys::kTrackSold.at(s), 1);
    PrefsStore::WriteInt(keys::kMoneyAmount, moneyAmountInt);
    sounds::coin();
}

// Leaves the smoke canvas and the paint panel alone: those are changed by start, SmokeOptionCanvas
// and the paint methods. A canvas added to the menu has to be switched in each of these four
// methods, or it stays up behind the next screen.
void MenuManager::goMainMenuCanvas() {
    mainMenuCanvas->setActive(true);
    settingsMenuCanvas->setActive(false);
    loadingCanvas->setActive(false);
    levelSelectCanvas->setActive(false);
}

void MenuManager::openSettingsCanvas() {
    settingsMenuCanvas->setActive(true);
    mainMenuCanvas->setActive(false);
    loadingCanvas->setActive(false);
    levelSelectCanvas->setActive(false);
}

void MenuManager::openLevelSelectCanvas() {
    levelSelectCanvas->setActive(true);
    mainMenuCanvas->setActive(false);
    settingsMenuCanvas->setActive(false);
    loadingCanvas->setActive(false);
}

void MenuManager::openLoadingCanvas() {
    mainMenuCanvas->setActive(false);
    settingsMenuCanvas->setActive(false);
    levelSelectCanvas->setActive(false);
    loadingCanvas->setActive(true);
}

// Prepares a race without loading anything. The track index travels through the store, so it is
// still there after the scene changes.
void MenuManager::loadLevel(int levelIndex) {
    engine::Time::setTimeScale(1.0f);
    engine::AudioListener::setPaused(false);
    // A scene without an object tagged as the player is fine; there is then nothing to destroy.
    if (engine::GameObject* player = engine::findWithTag("Player")) engine::destroy(*player);
    PrefsStore::WriteInt(keys::kLevelActual, levelIndex);
}

void MenuManager::loadScene(int sceneToLoad) {
    // Shown first, so the loading screen is already up while the load runs.
    openLoadingCanvas();
    // The asynchronous load lets the menu go on drawing frames, and the operation is kept so that
    // its progress can be followed.
    m_load = engine::SceneManager::loadSceneAsync(sceneToLoad);
}

void MenuManager::mobileInputControls(int inputType) {
    PrefsStore::WriteInt(keys::kMobileControls, inputType);
}

void MenuManager::SmokeOption(int smoke) {
    if (smoke == 0 || smoke == 1) PrefsStore::WriteInt(keys::kSmoke, smoke);
}

void MenuManager::GhostOption(int on) {
    if (on == 0 || on == 1) PrefsStore::WriteInt(keys::kGhost, on);
}

// Answers the question start puts up, storing the same setting as SmokeOption. Any other value
// returns before a canvas changes, so the question stays on screen until it gets a usable answer.
void MenuManager::SmokeOptionCanvas(int smoke) {
    if (smoke != 0 && smoke != 1) return;
    PrefsStore::WriteInt(keys::kSmoke, smoke);
    mainMenuCanvas->setActive(true);
    settingsMenuCanvas->setActive(false);
    loadingCanvas->setActive(false);
    levelSelectCanvas->setActive(false);
    smokeCanvas->setActive(false);
}

void MenuManager::buttonOpenAdsSettings() {
    // Reset before scene 0 is loaded, so code that reads the choice there finds it not chosen.
    PrefsStore::WriteInt(keys::kNpa, keys::kNpaNotChosen);
    if (engine::GameObject* ads = engine::findWithTag("AdsTag")) engine::destroy(*ads);
    engine::SceneManager::loadScene(0);
}

// The two buttons swap with the panel, so one of them is on offer at a time. closePaintMenu
// reverses all three, and Back relies on the panel's active state to know that it is open.
void MenuManager::openPaintMenu() {
    buttonOpenPaints->setActive(false);
    buttonCollapsePaint->setActive(true);
    colorsUi->setActive(true);
}

void MenuManager::closePaintMenu() {
    buttonOpenPaints->setActive(true);
    buttonCollapsePaint->setActive(false);
    colorsUi->setActive(false);
}

// The platform opens the address itself (never a shell), so any text is safe to pass on.
void MenuManager::urlManager(const std::string& urlLink) { engine::Application::openUrl(urlLink); }

// A normal quit: the host flushes saved progress on the way out.
void MenuManager::exitGameButton() { engine::Application::quit(); }

}  // namespace game
