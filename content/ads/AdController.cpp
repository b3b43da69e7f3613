/*
 * Places a new tagged AdsPru object on every call, without looking for an earlier one, and sets
 * its ad unit.
 */
#include "content/ads/AdController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsPru.h"

namespace content {

void placeAdController(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("AdsController");
    o.tag = "AdsTag";
    o.addComponent<game::AdsPru>().interstitialAdUnit = kInterstitialAdUnit;
}

}  // namespace content
