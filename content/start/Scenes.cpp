#include "content/start/Scenes.h"

#include "adnet/AdRuntime.h"
#include "adnet/OfflineAdNetwork.h"
#include "content/ads/HouseAds.h"
#include "content/base/ContentError.h"
#include "content/car/RaceContent.h"
#include "content/menu/MenuScene.h"
#include "content/race/RaceScene.h"
#include "content/start/StartScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/display/DisplayOptions.h"
#include "game/display/IdleFrameRate.h"
#include "game/sound/MusicPlayer.h"
#include "game/sound/SoundVolumes.h"

namespace content {
namespace {
// Every scene follows the stored volumes and display choices and idles at a lower frame rate
// when nothing moves; the menu and the race have their music.
void addSound(engine::Scene& scene, const game::MusicPlayer::Piece* piece) {
    engine::GameObject& sound = scene.createObject("Sound");
    sound.addComponent<game::SoundVolumes>();
    if (piece) sound.addComponent<game::MusicPlayer>().piece = *piece;
    engine::GameObject& display = scene.createObject("Display");
    display.addComponent<game::DisplayOptions>();
    display.addComponent<game::IdleFrameRate>().menuScene =
        !piece || *piece == game::MusicPlayer::Piece::Menu;
}
constexpr game::MusicPlayer::Piece kMenuMusic = game::MusicPlayer::Piece::Menu;
constexpr game::MusicPlayer::Piece kRaceMusic = game::MusicPlayer::Piece::Race;
}  // namespace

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
    world.addScene(kStartScene, [settings](engine::Scene& s) {
        buildStartScene(s, settings);
        addSound(s, nullptr);
    });
    world.addScene(kMenuScene, [race](engine::Scene& s) {
        buildMenuScene(s, *race);
        addSound(s, &kMenuMusic);
    });
    world.addScene(kRaceScene, [race](engine::Scene& s) {
        buildRaceScene(s, *race);
        addSound(s, &kRaceMusic);
    });
    return {};
}

}  // namespace content
