#pragma once
// A whole run on one track: the race scene built headless from the shipped data, the chosen car on
// the grid and the driving bot at the wheel, stepped frame by frame until the finish or a game
// over. Suites check what must hold on every frame of a real run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/DrivingBot.h"
#include "content/race/RaceScene.h"
#include "engine/prefs/Prefs.h"
#include "tests/content/ContentTestWorld.h"

namespace runtest {

struct RunChoice {
    const char* name;
    int track;  // 0..6
    int car;    // 0..7
};

inline std::string runName(const ::testing::TestParamInfo<RunChoice>& info) {
    return info.param.name;
}

class BotRun : public contenttest::ContentTestWorld,
               public ::testing::WithParamInterface<RunChoice> {
  protected:
    BotRun() {
        app.world.addSubsystem(&bot);
        app::DrivingBot::setEnabled(true);
    }
    ~BotRun() override {
        app::DrivingBot::setEnabled(false);
        app.world.removeSubsystem(&bot);
    }

    void open() {
        store("levelActual", GetParam().track);
        store("CocheActivar", GetParam().car);
        const auto& content = contenttest::raceContent();
        int index = app.world.addScene(
            "Race", [&content](engine::Scene& s) { content::buildRaceScene(s, content); });
        app.world.loadSceneNow(index);
        finishCanvas_ = &find("FinishCanvas");
        gameOverCanvas_ = &find("GameOverCanvas");
    }

    // Steps frames, calling `check` after each, until the finish or game-over screen shows or
    // `seconds` of game time pass. Returns true when the run reached the finish.
    bool drive(float seconds, const std::function<void(int frame)>& check) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            frame();
            check(i);
            if (::testing::Test::HasFatalFailure()) return false;
            if (finishCanvas_->activeSelf()) return true;
            if (gameOverCanvas_->activeSelf()) return false;
        }
        return false;
    }

    app::DrivingBot bot;

  private:
    engine::GameObject* finishCanvas_ = nullptr;
    engine::GameObject* gameOverCanvas_ = nullptr;
};

}  // namespace runtest
