#pragma once
// The one controller of a race scene. It switches on the car and the track chosen in the menu,
// shows the in-race screen with the stored control set and tyre smoke, pauses and resumes, ends a
// run at the finish line (payout, lifetime points, the track's best score) or when the car falls
// off (game over), restarts the race or goes back to the menu. Restarts, exits, returns to the
// menu and finishes all count towards the next interstitial advertisement.
//
// The race scene's buttons call the public operations (they are also registered as named methods
// under the same names); the track's trigger volumes call FinishLevel and SueloDestroy.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "vehicle/VehicleController.h"

namespace game {

class GameController : public engine::Component {
  public:
    GameController();

    engine::Ref<vehicle::VehicleController> target;
    engine::Ref<engine::Text> textKmh;
    engine::Ref<engine::Text> textMph;
    engine::Ref<engine::GameObject> gameCanvas;
    engine::Ref<engine::GameObject> pauseGameCanvas;
    engine::Ref<engine::GameObject> gameOverCanvas;
    engine::Ref<engine::GameObject> finishCanvas;
    engine::Ref<engine::GameObject> mobileControlArrows;
    engine::Ref<engine::GameObject> mobileControlSteering;
    engine::Ref<engine::Text> driftPointsEarned;
    engine::Ref<engine::Text> moneyEarned;
    engine::Ref<engine::Text> globalDriftPoints;
    engine::Ref<engine::Text> totalMoney;

  private:
    // The balance read on the race's first frame; the payout adds to it. Shared by every
    // instance, so it outlives the scene like the rest of the class.
    static inline int32_t moneyAmount = 0;

  public:
    engine::RefArray<engine::GameObject> coches;  // car objects, in the garage's order
    engine::RefArray<engine::GameObject> levels;  // track objects, in track order
    engine::Ref<engine::GameObject> smokeEmiter;

    void onEnable() override;  // activation: the chosen car and track
    void start() override;     // set-up
    void update() override { showKMH(); }
    // The player looked away (another window, the home button): a running race pauses as the pause
    // button would, and stays paused when they come back.
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void showKMH();
    void pauseGame();
    void continueGame();
    void restartScene();
    void exitLevel();
    void GoMenu();
    void FinishLevel();
    void SueloDestroy();
    // The finish screen's "Watch replay": the run just driven, again, on the same track.
    void watchReplay();
    void SmokeOption(int smoke);
    void showIntersticialAD();

    // The speed composed by showKMH on the last frame ("57.6 kmh"); no label shows it, the
    // driving display shows the speed the player sees.
    const std::string& speedText() const { return m_speedText; }
    // The cached balance, for tests and diagnostics.
    static int32_t cachedMoney() { return moneyAmount; }

    // Pauses a run in progress; the pause, finish and game-over screens are left as they are.
    void pauseIfRunning();

    // Shows the on-screen control set the player chose ("mobileControls": 2 the wheel, else the
    // arrows).
    void applyControlLayout();

  private:
    void countTowardsInterstitial();
    // The race stops under the finish screen, as it does for a driven run and for a replay's end.
    void showFinishScreen();

    std::string m_speedText;
};

}  // namespace game
