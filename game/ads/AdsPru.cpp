#include "game/ads/AdsPru.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/sound/GameSounds.h"

namespace game {

AdsPru::AdsPru() {
    // Scene bindings (and a binding-less DestroyInterstitialAd) reach these by name.
    registerMethod("RequestInterstitialAd",
                   [this](const engine::MessageArg&) { RequestInterstitialAd(); });
    registerMethod("ShowInterstitialAd",
                   [this](const engine::MessageArg&) { ShowInterstitialAd(); });
    registerMethod("DestroyInterstitialAd",
                   [this](const engine::MessageArg&) { DestroyInterstitialAd(); });
}

AdsPru* AdsPru::live() {
    AdsPru* c = include.get();
    if (!c || c->gameObject().destroyed()) return nullptr;
    return c;
}

void AdsPru::awake() {
    AdsPru* registered = live();
    if (registered && registered != this) {
        // A scene loaded again brings its own copy of the controller; the one already alive wins.
        engine::destroy(gameObject());
        return;
    }
    include = engine::Ref<AdsPru>(this);
    engine::dontDestroyOnLoad(gameObject());
}

void AdsPru::start() {
    npaValue = PrefsStore::ReadInt(keys::kNpa, 0);
    idInterstitial = interstitialAdUnit;
    // The consent value this controller requests with, named so that the start's log reads as a
    // sentence and not a bare number.
    engine::log::info("ads: consent npa=" + std::to_string(npaValue));
    RequestInterstitialAd();
}

void AdsPru::RequestInterstitialAd() {
    adInterstitial = adnet::Interstitial::create(idInterstitial);
    adnet::AdRequest request = AdRequestBuild();
    adInterstitial->loadAd(request);
    adInterstitial->OnAdLoaded.subscribe(adnet::AdHandler::of<&AdsPru::HandleOnAdLoaded>(*this));
    adInterstitial->OnAdOpening.subscribe(adnet::AdHandler::of<&AdsPru::HandleOnAdOpening>(*this));
    adInterstitial->OnAdClosed.subscribe(adnet::AdHandler::of<&AdsPru::HandleOnAdClosed>(*this));
}

adnet::AdRequest AdsPru::AdRequestBuild() const {
    return adnet::AdRequest::Builder().addExtra("npa", std::to_string(npaValue)).build();
}

void AdsPru::ShowInterstitialAd() {
    if (adInterstitial && adInterstitial->isLoaded()) adInterstitial->show();
}

void AdsPru::DestroyInterstitialAd() {
    if (adInterstitial) adInterstitial->destroy();
}

void AdsPru::HandleOnAdLoaded(adnet::Interstitial&, const adnet::AdEventArgs&) {}

void AdsPru::HandleOnAdOpening(adnet::Interstitial&, const adnet::AdEventArgs&) {}

void AdsPru::HandleOnAdClosed(adnet::Interstitial&, const adnet::AdEventArgs&) {
    sounds::adClosed();
    unsubscribeHandlers();
    RequestInterstitialAd();
}

void AdsPru::unsubscribeHandlers() {
    if (!adInterstitial) return;
    adInterstitial->OnAdLoaded.unsubscribe(adnet::AdHandler::of<&AdsPru::HandleOnAdLoaded>(*this));
    adInterstitial->OnAdOpening.unsubscribe(
        adnet::AdHandler::of<&AdsPru::HandleOnAdOpening>(*this));
    adInterstitial->OnAdClosed.unsubscribe(adnet::AdHandler::of<&AdsPru::HandleOnAdClosed>(*this));
}

void AdsPru::onDestroy() {
    // A duplicate removed at creation never asked for anything: nothing to release.
    if (!adInterstitial) return;
    adInterstitial->destroy();
    unsubscribeHandlers();
}

}  // namespace game
