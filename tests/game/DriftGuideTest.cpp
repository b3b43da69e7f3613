// The first race's lesson: it waits for the controls hint, shows its cards one after the other in
// game time (a paused race holds the card), is stored as seen when the last card goes or when the
// player skips it (SKIP, Enter, B or Back on a controller), and is never shown again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/PrefsKeys.h"
#include "game/race/DriftGuide.h"
#include "tests/game/RaceTestBase.h"

namespace gametest {
namespace {

namespace keys = game::keys;

class FirstRaceLesson : public RaceTestBase {
  public:
    static constexpr int kCardFrames = 120;  // two seconds a card
    void start() {
        startRace({.cars = 8, .tracks = 7, .tweak = [](engine::Scene& s, game::GameController&) {
                       engine::GameObject& hint = s.createObject("ControlsHint");
                       auto& g = s.createObject("GuideHost").addComponent<game::DriftGuide>();
                       g.guide = &s.createObject("DriftGuide");
                       for (const char* name : {"Card1", "Card2", "Card3"})
                           g.cards.push_back(&s.createObject(name, g.guide.get()));
                       g.waitFor = &hint;
                       g.cardSeconds = kCardFrames / 60.0f;
                   }});
    }
    game::DriftGuide& guide() { return *find("GuideHost").getComponent<game::DriftGuide>(); }

  protected:
    void hintGoes() {
        find("ControlsHint").setActive(false);
        frame();
    }
};

TEST_F(FirstRaceLesson, FollowsTheHintCardByCardAndIsNotShownAgain) {
    start();
    frames(30);
    EXPECT_FALSE(active("DriftGuide")) << "the controls hint comes first";
    hintGoes();
    EXPECT_TRUE(active("DriftGuide"));
    for (const char* card : {"Card1", "Card2", "Card3"}) {
        EXPECT_TRUE(active(card)) << card;
        EXPECT_FALSE(isStored(keys::kDriftGuideShown));
        frames(kCardFrames + 1);
    }
    EXPECT_FALSE(active("DriftGuide"));
    EXPECT_EQ(stored(keys::kDriftGuideShown), 1);
    app.world.loadScene(raceIndex);
    frame();
    frame();
    find("ControlsHint").setActive(false);
    frames(5);
    EXPECT_FALSE(active("DriftGuide"));
}

TEST_F(FirstRaceLesson, APausedRaceHoldsTheCard) {
    start();
    hintGoes();
    controller().pauseGame();
    frames(kCardFrames * 3);
    EXPECT_TRUE(active("Card1"));
    EXPECT_FALSE(isStored(keys::kDriftGuideShown));
    // Enter belongs to the pause screen's buttons while it is up.
    engine::Input::injectKey(engine::Key::Return, true);
    frame();
    engine::Input::injectKey(engine::Key::Return, false);
    EXPECT_FALSE(isStored(keys::kDriftGuideShown));
}

struct SkipInput {
    std::string name;
    std::function<void(FirstRaceLesson&)> skip;
};

class LessonSkips : public FirstRaceLesson, public ::testing::WithParamInterface<SkipInput> {};

TEST_P(LessonSkips, GoesForGood) {
    start();
    hintGoes();
    frames(kCardFrames + 10);
    ASSERT_TRUE(active("Card2"));
    GetParam().skip(*this);
    frame();
    EXPECT_FALSE(active("DriftGuide"));
    EXPECT_EQ(stored(keys::kDriftGuideShown), 1);
    frames(kCardFrames * 3);
    EXPECT_FALSE(active("DriftGuide"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LessonSkips,
    ::testing::Values(
        SkipInput{"Button", [](FirstRaceLesson& t) { t.guide().skip(); }},
        SkipInput{"Enter",
                  [](FirstRaceLesson&) { engine::Input::injectKey(engine::Key::Return, true); }},
        SkipInput{"PadB",
                  [](FirstRaceLesson&) {
                      engine::Input::injectGamepadButton(engine::GamepadButton::East, true);
                  }},
        SkipInput{"PadBack",
                  [](FirstRaceLesson&) {
                      engine::Input::injectGamepadButton(engine::GamepadButton::Back, true);
                  }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gametest
