#pragma once
// The game's one advertisement controller. It lives on an object tagged "AdsTag" that survives
// scene loads; a copy brought by a scene loaded again removes itself at creation, so the first one
// stays registered in `include`. On its first frame it reads the player's consent choice once and
// asks for an interstitial; each request carries that choice as the extra "npa". The race asks it
// to show an interstitial through ShowInterstitialAd(), and when one closes it asks for the next.
//
// A changed consent choice reaches requests only through a new controller: the menu's ads settings
// destroy this one and the next created reads the new value on its first frame.
#include <cstdint>
#include <memory>
#include <string>

#include "adnet/AdEvent.h"
#include "adnet/AdRequest.h"
#include "adnet/Interstitial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class AdsPru : public engine::Component {
  public:
    AdsPru();

    // The registered live controller; tests false when none was created or its object was
    // destroyed.
    static inline engine::Ref<AdsPru> include;
    // The registered controller, or nullptr when none is alive (a controller whose object is
    // already queued for destruction no longer counts).
    static AdsPru* live();

    // The current interstitial, replaced by each request; none before the first one.
    std::shared_ptr<adnet::Interstitial> adInterstitial;
    // The ad unit asked for, taken from `interstitialAdUnit` on the first frame.
    std::string idInterstitial;
    // The consent value sent with every request: -1 until the first frame reads the stored one.
    int32_t npaValue = -1;

    // Set by the scene: the interstitial ad unit identifier of this build.
    std::string interstitialAdUnit;

    void awake() override;      // registration
    void start() override;      // consent value, unit, first request
    void onDestroy() override;  // releases the interstitial

    void RequestInterstitialAd();
    // Shows the interstitial if it has finished loading; never waits, never queues.
    virtual void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void HandleOnAdLoaded(adnet::Interstitial& sender, const adnet::AdEventArgs& args);
    void HandleOnAdOpening(adnet::Interstitial& sender, const adnet::AdEventArgs& args);
    void HandleOnAdClosed(adnet::Interstitial& sender, const adnet::AdEventArgs& args);

  private:
    adnet::AdRequest AdRequestBuild() const;
    void unsubscribeHandlers();
};

}  // namespace game
