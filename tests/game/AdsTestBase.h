#pragma once
// A world with the ad runtime and a recording backend, and advertisement controllers made as the
// scene makes them (tag "AdsTag", the unit set by the scene).
#include <memory>
#include <string>

#include "adnet/AdRuntime.h"
#include "engine/scene/World.h"
#include "game/ads/AdsPru.h"
#include "tests/game/GameTestBase.h"
#include "tests/support/RecordingAdBackend.h"

namespace gametest {

class AdsTestBase : public GameTestBase {
  protected:
    static constexpr const char* kUnit = "test-interstitial-unit";

    AdsTestBase() {
        adnet::AdRuntime::reset();
        adnet::AdRuntime::setBackend(backend);
        app.world.addSubsystem(&runtime);
        startIndex = app.world.addScene("Start", [](engine::Scene&) {});
        menuIndex = app.world.addScene("Menu", [](engine::Scene&) {});
        app.world.loadSceneNow(startIndex);
    }
    ~AdsTestBase() override {
        app.world.unloadAll();
        app.world.removeSubsystem(&runtime);
        adnet::AdRuntime::setBackend(nullptr);
        adnet::AdRuntime::reset();
    }

    game::AdsPru& addController() {
        engine::GameObject& o = app.world.createObject("AdsController");
        o.tag = "AdsTag";
        game::AdsPru& ads = o.addComponent<game::AdsPru>();
        ads.interstitialAdUnit = kUnit;
        return ads;
    }
    // A controller after its first frame, with its first request made.
    game::AdsPru& startedController() {
        game::AdsPru& ads = addController();
        frame();
        return ads;
    }
    // The latest request fills and the loaded event arrives.
    void fill() {
        backend->fillLatest();
        frame();
    }
    void closeShown() {
        backend->close(backend->shows.back());
        frame();
    }
    static size_t handlers(const adnet::Interstitial& ad) {
        return ad.OnAdLoaded.count() + ad.OnAdOpening.count() + ad.OnAdClosed.count();
    }

    std::shared_ptr<testsupport::RecordingAdBackend> backend =
        std::make_shared<testsupport::RecordingAdBackend>();
    adnet::AdRuntime runtime;
    int startIndex = -1;
    int menuIndex = -1;
};

}  // namespace gametest
