// The offline network the game plays with: when a request fills, what it logs, and the house ad
// that covers the game until the player closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "adnet/AdRuntime.h"
#include "adnet/Interstitial.h"
#include "adnet/OfflineAdNetwork.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the real offline network in a headless world. Each test calls install() first, since the
// fill delay, the log path and the creatives differ from test to test.
class OfflineNetwork : public ::testing::Test {
  protected:
    void install(int fillMs, std::string logPath = "",
                 std::vector<adnet::HouseAdCreative> creatives = {
                     {"NEW TRACK", "Harbour Loop", "Seven tracks to slide.", {}, {}, {}}}) {
        // Clears shared state left by an earlier test before the new network is set. Two empty
        // scenes are added so that a test can move from Start, index 0, to Menu.
        adnet::AdRuntime::reset();
        adnet::OfflineAdSettings s;
        s.fillMs = fillMs;
        s.logPath = std::move(logPath);
        network = std::make_shared<adnet::OfflineAdNetwork>(s, std::move(creatives));
        adnet::AdRuntime::setBackend(network);
        app.world.addSubsystem(&runtime);
        app.world.addScene("Start", [](engine::Scene&) {});
        app.world.addScene("Menu", [](engine::Scene&) {});
        app.world.loadSceneNow(0);
        app.frames(5);  // the clock is not at zero when the request is made
    }
    ~OfflineNetwork() override {
        app.world.removeSubsystem(&runtime);
        adnet::AdRuntime::setBackend(nullptr);
        adnet::AdRuntime::reset();
        // Injected keys live in static state, so a key still held at the end of a test would carry
        // over into the next.
        engine::Input::reset();
        std::error_code ec;
        // The error_code form does not throw on a file system error, which matters in a
        // destructor. The check skips tests that made no directory.
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    // Asks for an ad and returns without running a frame, so the caller decides how long to wait.
    std::shared_ptr<adnet::Interstitial> request(const std::string& npa = "0") {
        auto ad = adnet::Interstitial::create("house-test");
        ad->loadAd(adnet::AdRequest::Builder().addExtra("npa", npa).build());
        return ad;
    }
    std::shared_ptr<adnet::Interstitial> loadedAd() {
        auto ad = request();
        app.frames(1);
        // One frame is enough only with a delay of 0. EXPECT is used because ASSERT returns
        // without a value, which does not compile in a function that returns one.
        EXPECT_TRUE(ad->isLoaded());
        return ad;
    }
    // The test's name is part of the path, so tests do not share a directory; storing it in `dir`
    // is what gets it removed afterwards.
    fs::path tempDir() {
        dir = fs::temp_directory_path() /
              ("adnet-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        return dir;
    }
    engine::GameObject* shown(const std::string& name) { return app.world.findActive(name); }
    // Uses two frames, one with the key down and one with it up. Tests that count frames towards
    // the close button have to include both.
    void pressEscape() {
        engine::Input::injectKey(engine::Key::Escape, true);
        app.framesWithInput(1);
        engine::Input::injectKey(engine::Key::Escape, false);
        app.framesWithInput(1);
    }

    adnet::AdRuntime runtime;
    std::shared_ptr<adnet::OfflineAdNetwork> network;
    testsupport::HeadlessFixture app;
    fs::path dir;
};

struct FillCase {
    const char* name;
    int fillMs;
    float timeScale;
    // Counted in frames of 1/60 second, starting after the request.
    int framesUntilLoaded;  // -1: not within ten seconds
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with a parameter, so the timing table can reuse install() and request().
class OfflineFill : public OfflineNetwork, public ::testing::WithParamInterface<FillCase> {};

TEST_P(OfflineFill, FillsAfterTheDelayOnTheUnscaledClock) {
    const FillCase& c = GetParam();
    install(c.fillMs);
    // Set after install() has run its frames, so it covers just the wait. With a scale of 0 the
    // same 91 frames are expected as at normal speed, which shows that the delay does not follow
    // game time.
    app.world.clock.timeScale = c.timeScale;
    auto ad = request();
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop for the case that is not meant to fill.
    while (!ad->isLoaded() && frames < 600) {
        app.frames(1);
        ++frames;
    }
    EXPECT_EQ(ad->isLoaded() ? frames : -1, c.framesUntilLoaded);
}

// A report is raised at the first frame whose start sees the delay gone by, hence one frame more.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineFill,
                         ::testing::Values(FillCase{"at once", 0, 1.0f, 1},
                                           FillCase{"quarterSecond", 250, 1.0f, 16},
                                           FillCase{"default", 1500, 1.0f, 91},
                                           FillCase{"whileTheGameIsFrozen", 1500, 0.0f, 91},
                                           FillCase{"negativeNeverFills", -1, 1.0f, -1}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "at once" becomes "at_once". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(OfflineNetwork, EveryRequestIsOneLineOfTheLog) {
    const fs::path log = tempDir() / "ads.jsonl";
    install(1500, log.string());
    auto a = request("1");
    auto b = request("-1");
    // Read before a single frame has run and with a delay of 1500 ms, so the lines must be written
    // and flushed at the request, not at the fill.
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"unit":"house-test","extras":{"npa":"1"}})",
                                               R"({"unit":"house-test","extras":{"npa":"-1"}})"}));
}

TEST_F(OfflineNetwork, AnUnwritableLogIsSaidOnceAndTheAdsStillFill) {
    // The parent directory is deliberately not created, so the log cannot be opened.
    const fs::path log = tempDir() / "no-such-dir" / "ads.jsonl";
    install(0, log.string());
    std::vector<std::string> warnings;
    // Collects warnings alone, so other log output does not disturb the count.
    auto old = engine::log::setSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    auto a = request();
    auto b = request();
    app.frames(1);
    // Put back before the checks: a failing ASSERT leaves the test at once, and the sink would
    // still refer to the destroyed `warnings`.
    engine::log::setSink(old);
    EXPECT_TRUE(a->isLoaded());
    // Two requests met the same failure but gave one warning, and it names the path.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(log.string()), std::string::npos);
}

TEST_F(OfflineNetwork, TheHouseAdCoversTheGameAndItsCloseButtonComesAfterTwoSeconds) {
    install(0);
    auto ad = loadedAd();
    ad->show();
    ASSERT_NE(shown("InterstitialAd"), nullptr);
    // One frame short of two seconds at 60 frames a second, so the button must still be absent.
    app.frames(119);
    EXPECT_EQ(shown("ButtonCloseAd"), nullptr);
    pressEscape();  // frames 120 and 121: the button is up by the second
    EXPECT_NE(shown("InterstitialAd"), nullptr) << "Escape before the button showed closed the ad";
    // The first press came too early and had no effect; this one finds the button up and closes
    // the ad.
    pressEscape();
    EXPECT_EQ(shown("InterstitialAd"), nullptr);
    EXPECT_FALSE(ad->isShowing());
}

TEST_F(OfflineNetwork, ACreativeNotWorthShowingIsPassedOverUntilItIs) {
    bool trackOwned = true;
    // Captures the flag by reference, so changing `trackOwned` later in the test changes what the
    // network is told at the next show.
    auto notOwned = [&trackOwned] { return !trackOwned; };
    install(0, "",
            {{"NEW TRACK", "Harbour Loop", "", {}, {}, notOwned},
             {"IN THE GARAGE", "Hypercar", "", {}, {}, {}},
             {"NEW TRACK", "Glacier Pass", "", {}, {}, [] { return false; }}});
    // Shows one ad from load to close and returns its title, read before closing because the
    // object is gone afterwards. The 120 frames bring up the close button, without which Escape
    // would do nothing.
    auto showNext = [&] {
        auto ad = loadedAd();
        ad->show();
        engine::GameObject* title = shown("AdTitle");
        std::string text = title ? title->getComponent<engine::Text>()->text : "";
        app.frames(120);
        pressEscape();
        EXPECT_EQ(shown("InterstitialAd"), nullptr);
        return text;
    };
    EXPECT_EQ(showNext(), "Hypercar");
    // The turn moves on past Hypercar, but the third creative always refuses and the first is
    // still owned, so it comes round to Hypercar again.
    EXPECT_EQ(showNext(), "Hypercar");
    trackOwned = false;
    // After Hypercar the third refuses, the search wraps to the first, and that one is now
    // allowed. The next show carries on from there, back to Hypercar.
    EXPECT_EQ(showNext(), "Harbour Loop");
    EXPECT_EQ(showNext(), "Hypercar");
}

TEST_F(OfflineNetwork, EscapeBeforeTheCloseButtonDoesNothing) {
    install(0);
    auto ad = loadedAd();
    ad->show();
    app.frames(60);
    pressEscape();
    // The waits and the press add up to 60 + 2 + 30 = 92 frames, all before the button appears at
    // about 120.
    app.frames(30);
    EXPECT_NE(shown("InterstitialAd"), nullptr);
    EXPECT_TRUE(ad->isShowing());
}

TEST_F(OfflineNetwork, TheGameHearsNoKeysWhileTheAdIsUp) {
    install(0);
    auto ad = loadedAd();
    ad->show();
    app.frames(10);
    engine::Input::injectKey(engine::Key::Escape, true);
    // Up is not released in this test, so it can show both halves: hidden from the game while the
    // ad is up, and held again once it has closed.
    engine::Input::injectKey(engine::Key::Up, true);
    app.framesWithInput(1);
    EXPECT_FALSE(engine::Input::keyDown(engine::Key::Escape))
        << "the race would pause behind the ad";
    EXPECT_FALSE(engine::Input::keyHeld(engine::Key::Up));
    // The ad still sees the press through the overlay's own query, which is how Escape can close
    // it while the game's query says no.
    EXPECT_TRUE(engine::Input::overlayKeyDown(engine::Key::Escape));
    app.frames(120);
    pressEscape();
    EXPECT_EQ(shown("InterstitialAd"), nullptr);
    EXPECT_TRUE(engine::Input::keyHeld(engine::Key::Up)) << "the keys came back with the close";
}

TEST_F(OfflineNetwork, TheCloseButtonClosesItAndTheClosedEventFollows) {
    install(0);
    auto ad = loadedAd();
    struct Closed {
        int heard = 0;
        void on(adnet::Interstitial&, const adnet::AdEventArgs&) { ++heard; }
    } closed;
    ad->OnAdClosed.subscribe(adnet::AdHandler::of<&Closed::on>(closed));
    ad->show();
    app.frames(120);
    engine::GameObject* button = shown("ButtonCloseAd");
    ASSERT_NE(button, nullptr);
    // Clicks the component directly, so the test does not depend on pointer position or layout.
    button->getComponent<engine::Button>()->click();
    // The closed event is delivered by the runtime during a frame, so the handler is checked after
    // this one.
    app.frames(1);
    EXPECT_EQ(shown("InterstitialAd"), nullptr);
    EXPECT_EQ(closed.heard, 1);
}

TEST_F(OfflineNetwork, TheHouseAdSurvivesASceneLoadAndGoesWithItsInterstitial) {
    install(0);
    auto ad = loadedAd();
    ad->show();
    app.world.loadScene("Menu");  // a restart or exit right after asking for the ad
    // Lets the requested load take place. The house ad must not belong to the scene being
    // replaced, or it would vanish with Start.
    app.frames(2);
    EXPECT_EQ(app.world.activeScene()->name(), "Menu");
    EXPECT_NE(shown("InterstitialAd"), nullptr);
    // Destroying the interstitial with its ad still up has to take the house ad down and free the
    // game, although the player closed nothing.
    ad->destroy();
    app.frames(1);
    EXPECT_EQ(shown("InterstitialAd"), nullptr);
    EXPECT_FALSE(app.world.gameHeld);
}

}  // namespace
