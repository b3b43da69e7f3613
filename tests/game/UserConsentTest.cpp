// The consent start scene: when the panel shows, how the frozen clock holds the menu back, what
// each button stores, and that the privacy-policy link changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/ads/UserConsent.h"
#include "game/core/PrefsKeys.h"
#include "tests/game/GameTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

// The scheduled load comes due after loadingDelay of game time, then the asynchronous load takes
// its few frames; the count is the same whatever started it.
constexpr int kAsyncFrames = 6;

class ConsentScene : public GameTestBase {
  protected:
    void build(float loadingDelay = 1.0f) {
        app.world.addScene("Start", [loadingDelay](engine::Scene& s) {
            engine::GameObject& panel = s.createObject("PrivacyPolicyCanvas");
            panel.setActive(false);
            auto& consent = s.createObject("UserConsent").addComponent<game::UserConsent>();
            consent.privacyPolicyCanvas = panel;
            consent.loadingDelay = loadingDelay;
        });
        app.world.addScene("Menu", [](engine::Scene&) {});
        app.world.loadSceneNow(0);
    }
    game::UserConsent& consent() { return *find("UserConsent").getComponent<game::UserConsent>(); }
    std::string scene() { return app.world.activeScene()->name(); }
    // Frames until "Menu" is the active scene; -1 when not within `limit`.
    int framesUntilMenu(int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (scene() == "Menu") return n;
        }
        return -1;
    }
};

struct StartCase {
    const char* name;
    std::optional<int> stored;
    bool asks;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class ConsentStart : public ConsentScene, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ConsentStart, ThePanelAndTheClockDecideWhenTheMenuLoads) {
    const StartCase& c = GetParam();
    if (c.stored) store(keys::kNpa, *c.stored);
    build();
    frame();  // the first frame: check, then schedule
    EXPECT_EQ(active("PrivacyPolicyCanvas"), c.asks);
    EXPECT_EQ(app.world.clock.timeScale, c.asks ? 0.0f : 1.0f);
    if (c.asks) {
        frames(600);  // ten seconds of real frames: no game time, no menu
        EXPECT_EQ(scene(), "Start");
        EXPECT_TRUE(active("PrivacyPolicyCanvas"));
        consent().buttonNonPersonalizedAds();
        EXPECT_EQ(app.world.clock.timeScale, 1.0f);
        EXPECT_FALSE(active("PrivacyPolicyCanvas"));
    }
    const double from = app.world.clock.time;
    const int frames = framesUntilMenu();
    // One second of game time, then the asynchronous load (one frame less: the first frame's
    // own time already counted when the choice was stored).
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 60 + kAsyncFrames + 1);
    EXPECT_GE(app.world.clock.time - from, 1.0 - 1e-6);
    EXPECT_EQ(stored(keys::kNpa), c.stored.value_or(-1) == -1 ? 1 : *c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentStart,
                         ::testing::Values(StartCase{"absent", std::nullopt, true},
                                           StartCase{"notChosen", -1, true},
                                           StartCase{"personalised", 0, false},
                                           StartCase{"nonPersonalised", 1, false},
                                           StartCase{"otherValue", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentScene, ThePressAndTheStoredChoiceWaitTheSameGameTime) {
    store(keys::kNpa, 1);
    build(2.5f);
    const int direct = framesUntilMenu();

    engine::Prefs::setCurrent(engine::Prefs::inMemory());
    app.world.loadSceneNow(0);
    frame();
    frames(90);
    consent().buttonPersonalizedAds();
    const int afterPress = framesUntilMenu();
    EXPECT_EQ(afterPress, direct - 1) << "the first frame is part of the direct count";
    EXPECT_GE(direct, 150);
}

struct ButtonCase {
    const char* name;
    std::optional<int> before;
    bool personalised;
    int after;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ConsentButtons : public ConsentScene, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ConsentButtons, EachButtonStoresItsValueOverWhateverWasThere) {
    const ButtonCase& c = GetParam();
    if (c.before) store(keys::kNpa, *c.before);
    build();
    frame();
    if (c.personalised)
        consent().buttonPersonalizedAds();
    else
        consent().buttonNonPersonalizedAds();
    EXPECT_EQ(stored(keys::kNpa), c.after);
    EXPECT_FALSE(active("PrivacyPolicyCanvas"));
    EXPECT_EQ(app.world.clock.timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentButtons,
                         ::testing::Values(ButtonCase{"personalisedFirst", std::nullopt, true, 0},
                                           ButtonCase{"nonPersonalisedFirst", std::nullopt, false,
                                                      1},
                                           ButtonCase{"personalisedOverOne", 1, true, 0},
                                           ButtonCase{"nonPersonalisedOverZero", 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentScene, ThePrivacyPolicyLinkOpensTheAddressAndChangesNothing) {
    std::vector<std::string> opened;
    app.world.openUrlHandler = [&](const std::string& url) { opened.push_back(url); };
    build();
    frame();
    consent().urlManager("https://example.org/privacy");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(active("PrivacyPolicyCanvas"));
    EXPECT_EQ(app.world.clock.timeScale, 0.0f);
    EXPECT_FALSE(isStored(keys::kNpa));
    frames(120);
    EXPECT_EQ(scene(), "Start");
}

TEST_F(ConsentScene, EachVisitSchedulesExactlyOneLoad) {
    build();
    frame();
    consent().buttonNonPersonalizedAds();
    consent().checkForGDPR();  // a choice is stored now: nothing shows again
    EXPECT_FALSE(active("PrivacyPolicyCanvas"));
    ASSERT_GT(framesUntilMenu(), 0);
    frames(200);
    EXPECT_EQ(scene(), "Menu") << "a second load of the menu came later";
}

}  // namespace
}  // namespace gametest
