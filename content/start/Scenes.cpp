#include "content/start/Scenes.h"

#include "adnet/AdRuntime.h"
#include "adnet/OfflineAdNetwork.h"
#include "content/ads/HouseAds.h"
#include "content/base/ContentError.h"
#include "content/car/RaceContent.h"
#include "content/menu/MenuScene.h"
#include "content/race/RaceScene.h"
#include "content/start/StartScene.h"
#include "engine/scene/World.h"

namespace content {

std::string registerScenes(engine::World& world, const GameSettings& settings) {
    std::shared_ptr<const RaceContent> race;
    try {
        race = RaceContent::load();
    } catch (const ContentError& e) {
        return e.what();
    }
    // Until a platform installs its own network, the ads are the game's promotions of itself.
    adnet::OfflineAdSettings ads;
    ads.fillMs = settings.adFillMs;
    ads.logPath = settings.adLogPath;
    adnet::AdRuntime::setBackend(
        std::make_shared<adnet::OfflineAdNetwork>(ads, houseAdCreatives(*race)));
    world.addScene(kStartScene, [settings](engine::Scene& s) { buildStartScene(s, settings); });
    world.addScene(kMenuScene, [race](engine::Scene& s) { buildMenuScene(s, *race); });
    world.addScene(kRaceScene, [race](engine::Scene& s) { buildRaceScene(s, *race); });
    return {};
}

}  // namespace content
