/*
 * Keeps the consent answer in saved progress, with the time scale as the gate between the question
 * and the menu. start() may stop time through checkForGDPR() and then schedules StartGame by its
 * registered name; both answer buttons end in chosen(), which lets time, and so that schedule, run
 * on.
 */
#include "game/ads/UserConsent.h"

#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {

UserConsent::UserConsent() {
    registerMethod("StartGame", [this](const engine::MessageArg&) { StartGame(); });
    registerMethod("checkForGDPR", [this](const engine::MessageArg&) { checkForGDPR(); });
    registerMethod("buttonPersonalizedAds",
                   [this](const engine::MessageArg&) { buttonPersonalizedAds(); });
    registerMethod("buttonNonPersonalizedAds",
                   [this](const engine::MessageArg&) { buttonNonPersonalizedAds(); });
    registerMethod("urlManager", [this](const engine::MessageArg& arg) {
        if (const auto* url = std::get_if<std::string>(&arg)) urlManager(*url);
    });
}

void UserConsent::start() {
    checkForGDPR();
    invoke("StartGame", loadingDelay);
}

void UserConsent::checkForGDPR() {
    // A key never written reads as -1, the same as a stored -1, so both bring up the panel; a
    // stored 0 or 1 leaves time running.
    if (PrefsStore::ReadInt(keys::kNpa, keys::kNpaNotChosen) != keys::kNpaNotChosen) return;
    engine::Time::setTimeScale(0.0f);
    privacyPolicyCanvas->setActive(true);
}

void UserConsent::chosen(int value) {
    PrefsStore::WriteInt(keys::kNpa, value);
    privacyPolicyCanvas->setActive(false);
    engine::Time::setTimeScale(1.0f);
}

void UserConsent::buttonPersonalizedAds() { chosen(0); }
void UserConsent::buttonNonPersonalizedAds() { chosen(1); }

void UserConsent::urlManager(const std::string& urlLink) { engine::Application::openUrl(urlLink); }

void UserConsent::StartGame() { engine::SceneManager::loadSceneAsync("Menu"); }

}  // namespace game
