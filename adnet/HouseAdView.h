#pragma once
// The house ad on screen: the object `InterstitialAd`, a canvas above every other one whose
// backdrop covers the whole screen and catches every pointer, so nothing of the game underneath can
// be pressed. Its close button `ButtonCloseAd` appears once the ad has been up for
// `closeAfterSeconds` of the frame clock's unscaled time (real time in play; exactly 1/60 s a frame
// in scripted runs, so scripts see it at a fixed frame). From then on Escape (Back on Android)
// (a game controller's B or Back) closes it too; before that the key does nothing.
#include <functional>

#include "adnet/HouseAdCreative.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace adnet {

class HouseAdView : public engine::Component {
  public:
    engine::Ref<engine::GameObject> closeButton;
    float closeAfterSeconds = 2.0f;
    double shownAt = 0.0;           // unscaled time at which it went up
    std::function<void()> onClose;  // the network's close; runs once

    void update() override;
    void close();

    // Builds the `InterstitialAd` object for `creative`, surviving scene loads.
    static HouseAdView& build(const HouseAdCreative& creative, float closeAfterSeconds,
                              std::function<void()> onClose);

  private:
    bool closed_ = false;
};

}  // namespace adnet
