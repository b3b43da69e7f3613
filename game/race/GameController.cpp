#include "game/race/GameController.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/ads/AdsPru.h"
#include "game/core/Money.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplaySession.h"
#include "game/replay/RunRecorder.h"
#include "game/sound/GameSounds.h"

namespace game {

namespace {

// The shortest text that reads back as the same float ("57.6", "0", "-3.25").
std::string floatText(float value) {
    // std::to_chars writes no terminating zero, so the string is built from the range up to end.
    // The shortest form of a float fits easily into 32 characters.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Both settings change together so that a frozen race is also silent. FinishLevel and SueloDestroy
// leave them frozen; continueGame, restartScene and exitLevel release them.
void setTimeAndAudio(bool frozen) {
    engine::Time::setTimeScale(frozen ? 0.0f : 1.0f);
    engine::AudioListener::setPaused(frozen);
}

}  // namespace

GameController::GameController() {
    registerMethod("pauseGame", [this](const engine::MessageArg&) { pauseGame(); });
    registerMethod("continueGame", [this](const engine::MessageArg&) { continueGame(); });
    registerMethod("restartScene", [this](const engine::MessageArg&) { restartScene(); });
    registerMethod("exitLevel", [this](const engine::MessageArg&) { exitLevel(); });
    registerMethod("GoMenu", [this](const engine::MessageArg&) { GoMenu(); });
    registerMethod("FinishLevel", [this](const engine::MessageArg&) { FinishLevel(); });
    registerMethod("watchReplay", [this](const engine::MessageArg&) { watchReplay(); });
    registerMethod("SueloDestroy", [this](const engine::MessageArg&) { SueloDestroy(); });
    registerMethod("SmokeOption",
                   [this](const engine::MessageArg& a) { SmokeOption(engine::argInt(a, -1)); });
    registerMethod("showIntersticialAD",
                   [this](const engine::MessageArg&) { showIntersticialAD(); });
}

void GameController::onEnable() {
    int32_t car = PrefsStore::ReadInt(keys::kCocheActivar);
    // The garage stores only indices of its own list; a value from anywhere else (an older save,
    // a hand edit) falls back to the first car rather than leaving the race without one.
    if (car < 0 || static_cast<size_t>(car) >= coches.size()) car = 0;
    coches.at(static_cast<size_t>(car))->setActive(true);

    const int32_t level = PrefsStore::ReadInt(keys::kLevelActual);
    bool found = false;
    for (size_t i = 0; i < levels.size(); ++i)
        if (static_cast<int64_t>(i) == level) {
            levels.at(i)->setActive(true);
            found = true;
        }
    // Nothing is activated for it, as the rules say; the scene's own fall-off volume ends the run.
    if (!found)
        engine::log::warn("race: the stored track index " + std::to_string(level) +
                          " names no track; the car has no ground under it");

    if (!target) target = gameObject().getComponent<vehicle::VehicleController>();
}

void GameController::start() {
    // FinishLevel adds the payout to this cached value and does not read the stored balance again.
    moneyAmount = PrefsStore::ReadInt(keys::kMoneyAmount);

    gameCanvas->setActive(true);
    pauseGameCanvas->setActive(false);
    gameOverCanvas->setActive(false);
    finishCanvas->setActive(false);

    applyControlLayout();

    smokeEmiter->setActive(PrefsStore::ReadInt(keys::kSmoke) == 1);
}

void GameController::showKMH() {
    // Without a car there is nothing to read; not worth a stopped callback every frame.
    if (!target) return;
    // The factor 3.6 turns metres per second into km/h: a speed of 16 becomes "57.6 kmh".
    m_speedText = floatText(target->speed() * 3.6f) + " kmh";
}

// Only the stored value 2 selects the steering control; any other value, including 0, selects the
// arrows. One of the two is switched off whenever the other is switched on.
void GameController::applyControlLayout() {
    if (PrefsStore::ReadInt(keys::kMobileControls) == 2) {
        mobileControlArrows->setActive(false);
        mobileControlSteering->setActive(true);
    } else {
        mobileControlArrows->setActive(true);
        mobileControlSteering->setActive(false);
    }
}

void GameController::countTowardsInterstitial() {
    if (ReplaySession::playing()) return;  // watching a replay is not playing
    const int32_t n = PrefsStore::ReadInt(keys::kContadorIntersticial);
    if (n < 2) {
        PrefsStore::WriteInt(keys::kContadorIntersticial, n + 1);
        return;
    }
    PrefsStore::WriteInt(keys::kContadorIntersticial, 0);
    showIntersticialAD();
}

void GameController::showIntersticialAD() {
    // The menu creates the controller before any race can run; should it be gone anyway
    // (destroyed by the menu's ads settings), the action simply goes on without an interstitial.
    if (AdsPru* ads = AdsPru::live()) ads->ShowInterstitialAd();
}

void GameController::onApplicationFocus(bool hasFocus) {
    if (!hasFocus) pauseIfRunning();
}

void GameController::onApplicationPause(bool paused) {
    if (paused) pauseIfRunning();
}

void GameController::pauseIfRunning() {
    // Only a run in progress: the pause, finish and game-over screens are already still.
    if (gameCanvas->activeInHierarchy()) pauseGame();
}

void GameController::pauseGame() {
    setTimeAndAudio(true);
    gameCanvas->setActive(false);
    mobileControlArrows->setActive(false);
    mobileControlSteering->setActive(false);
    pauseGameCanvas->setActive(true);
}

void GameController::continueGame() {
    setTimeAndAudio(false);
    gameCanvas->setActive(true);
    pauseGameCanvas->setActive(false);
    // pauseGame hid both control sets, so the one to bring back is read from the store again.
    applyControlLayout();
}

void GameController::restartScene() {
    // "Race again" after a replay races; in the replay command it plays the recording again.
    if (!ReplaySession::only()) ReplaySession::stop();
    countTowardsInterstitial();
    setTimeAndAudio(false);
    engine::SceneManager::loadScene(engine::SceneManager::activeBuildIndex());
}

void GameController::exitLevel() {
    if (ReplaySession::only()) {
        engine::Application::quit();
        return;
    }
    ReplaySession::stop();
    countTowardsInterstitial();
    engine::SceneManager::loadScene("Menu");
    engine::AudioListener::setPaused(false);
    engine::Time::setTimeScale(1.0f);
}

void GameController::GoMenu() { exitLevel(); }

void GameController::FinishLevel() {
    const int32_t points = PrefsStore::ReadInt(keys::kPuntosGanados);
    driftPointsEarned->text = std::to_string(points);
    for (const engine::Ref<engine::GameObject>& ref : coches) {
        engine::GameObject* car = ref.get();
        if (!car || !car->activeSelf()) continue;
        if (auto* recorder = car->getComponent<RunRecorder>()) recorder->finish();
        if (auto* playback = car->getComponent<ReplayPlayback>()) playback->finishReached();
    }
    // A replay shows its run's end and pays nothing: the run was paid when it was driven. The
    // lifetime points and the balance are shown as they stand, untouched by the replay.
    if (const RunRecording* run = ReplaySession::playing()) {
        // The run's own figure: a replay watched at another speed counts its frames a little
        // differently from the run's.
        const int32_t shown = run->finished ? run->points : points;
        driftPointsEarned->text = std::to_string(shown);
        moneyEarned->text = "$" + std::to_string(moneyForPoints(shown));
        globalDriftPoints->text =
            std::to_string(PrefsStore::ReadInt(keys::kGlobalDriftPoints)) + " GDP";
        totalMoney->text = "$" + std::to_string(PrefsStore::ReadInt(keys::kMoneyAmount));
        showFinishScreen();
        return;
    }

    const int32_t lifetime = addClamped(points, PrefsStore::ReadInt(keys::kGlobalDriftPoints));
    globalDriftPoints->text = std::to_string(lifetime) + " GDP";
    PrefsStore::WriteInt(keys::kGlobalDriftPoints, lifetime);

    const int32_t earned = moneyForPoints(points);
    moneyEarned->text = "$" + std::to_string(earned);
    const int32_t balance = addClamped(earned, moneyAmount);
    PrefsStore::WriteInt(keys::kMoneyAmount, balance);
    totalMoney->text = "$" + std::to_string(balance);

    const int32_t level = PrefsStore::ReadInt(keys::kLevelActual);
    if (level >= 0 && level <= 6) {
        const char* bestKey = keys::bestLevelKey(level);
        if (PrefsStore::ReadInt(bestKey) <= points) PrefsStore::WriteInt(bestKey, points);
    }

    countTowardsInterstitial();
    showFinishScreen();
}

void GameController::showFinishScreen() {
    setTimeAndAudio(true);
    mobileControlArrows->setActive(false);
    mobileControlSteering->setActive(false);
    finishCanvas->setActive(true);
    gameCanvas->setActive(false);
    gameOverCanvas->setActive(false);
}

void GameController::watchReplay() {
    if (!ReplaySession::playing()) {
        const RunRecorder* recorder = nullptr;
        for (const engine::Ref<engine::GameObject>& ref : coches)
            if (engine::GameObject* car = ref.get(); car && car->activeSelf())
                recorder = car->getComponent<RunRecorder>();
        if (!recorder || !recorder->recording().finished) return;
        ReplaySession::play(recorder->recording());
    }
    setTimeAndAudio(false);
    engine::SceneManager::loadScene(engine::SceneManager::activeBuildIndex());
}

void GameController::SueloDestroy() {
    for (const engine::Ref<engine::GameObject>& ref : coches)
        if (engine::GameObject* car = ref.get(); car && car->activeSelf())
            if (auto* playback = car->getComponent<ReplayPlayback>()) playback->fellOff();
    setTimeAndAudio(true);
    sounds::gameOver();
    mobileControlArrows->setActive(false);
    mobileControlSteering->setActive(false);
    gameOverCanvas->setActive(true);
    gameCanvas->setActive(false);
}

// Stores the choice for the next start and applies it to the running race at once. Values other
// than 0 and 1 change neither.
void GameController::SmokeOption(int smoke) {
    if (smoke == 1) {
        PrefsStore::WriteInt(keys::kSmoke, 1);
        smokeEmiter->setActive(true);
    } else if (smoke == 0) {
        PrefsStore::WriteInt(keys::kSmoke, 0);
        smokeEmiter->setActive(false);
    }
}

}  // namespace game
