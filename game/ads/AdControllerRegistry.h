#pragma once
// The game keeps at most one live advertisement controller, and it outlives scene loads. Every
// controller class derives from this one: on creation it either registers itself in `include` or,
// when another controller is already alive, removes its own object so the first one stays. Other
// components reach the controller only through `include` and ask it for an interstitial with
// ShowInterstitialAd().
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class AdControllerRegistry : public engine::Component {
  public:
    // The registered live controller; tests false when none was created or its object was
    // destroyed.
    static inline engine::Ref<AdControllerRegistry> include;

    // The registered controller, or nullptr when none is alive (a controller whose object is
    // already queued for destruction no longer counts).
    static AdControllerRegistry* live();

    // Shows the interstitial if one has finished loading; never waits and never queues. The base
    // has no interstitial, so it does nothing.
    virtual void ShowInterstitialAd() {}

    // Registration. A controller that overrides awake() calls this first.
    void awake() override;
};

}  // namespace game
