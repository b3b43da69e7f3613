#pragma once
// The advertisement controller's object (tag "AdsTag"). It is placed in the menu scene: the menu
// loads only after the consent choice has been stored, and the controller reads that choice on its
// first frame. The first copy survives every load; the copy each later menu visit brings removes
// itself, until the ads settings destroy the live one and the next menu's copy takes over.
namespace engine {
class Scene;
}

namespace content {

// The ad unit this build asks for; a setting of the scene, like every other configuration value.
inline constexpr const char* kInterstitialAdUnit = "drift-zones/interstitial/between-runs";

void placeAdController(engine::Scene& scene);

}  // namespace content
