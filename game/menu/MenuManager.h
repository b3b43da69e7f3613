#pragma once
// Runs the main menu of the "Menu" scene: switches between its canvases (main menu, settings,
// track selection, loading, the one-time tyre-smoke question), shows the money, the lifetime drift
// points and each track's best score, sells the six tracks that have to be bought, and records what
// the race reads (track, control layout, smoke). It keeps nothing between visits: everything shown
// is read from saved progress, everything decided is written there at once.
//
// The scene's buttons call the public operations (also registered as named methods under the same
// names, for bindings by name).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class MenuManager : public engine::Component {
  public:
    MenuManager();

    engine::Ref<engine::GameObject> mainMenuCanvas;
    engine::Ref<engine::GameObject> settingsMenuCanvas;
    engine::Ref<engine::GameObject> loadingCanvas;
    engine::Ref<engine::GameObject> levelSelectCanvas;
    engine::Ref<engine::GameObject> smokeCanvas;
    bool money1M = false;
    engine::Ref<engine::Text> moneyAmount;
    engine::Ref<engine::Text> totalGDPText;
    int32_t moneyAmountInt = 0;
    int32_t globalDriftPointsInt = 0;
    engine::RefArray<engine::Button> lvlUnblock;      // 6: the purchasable tracks' own buttons
    engine::RefArray<engine::Button> lvlBuyButton;    // 6: their buy buttons
    engine::RefArray<engine::Text> bestLevels;        // 7: best score of every track
    engine::RefArray<engine::GameObject> textUnlock;  // 6: "unlock" notices
    engine::Ref<engine::GameObject> buttonOpenPaints;
    engine::Ref<engine::GameObject> buttonCollapsePaint;
    engine::Ref<engine::GameObject> colorsUi;

    // Prices of tracks 2 to 7 (shop entries 0 to 5).
    static constexpr int32_t kTrackPrices[6] = {5000, 12000, 22000, 35000, 42000, 60000};

    void start() override;
    void update() override;

    void goMainMenuCanvas();
    void openSettingsCanvas();
    void openLevelSelectCanvas();
    void openLoadingCanvas();
    void loadLevel(int levelIndex);
    void loadScene(int sceneToLoad);
    void buyTrack02() { buyTrack(0); }
    void buyTrack03() { buyTrack(1); }
    void buyTrack04() { buyTrack(2); }
    void buyTrack05() { buyTrack(3); }
    void buyTrack06() { buyTrack(4); }
    void buyTrack07() { buyTrack(5); }
    void mobileInputControls(int inputType);
    void SmokeOption(int smoke);
    void SmokeOptionCanvas(int smoke);
    // The settings' ghost switch: 1 races against the best recorded run's ghost, 0 alone.
    void GhostOption(int on);
    void buttonOpenAdsSettings();
    void openPaintMenu();
    void closePaintMenu();
    void urlManager(const std::string& urlLink);
    void exitGameButton();

    // The load started by loadScene (empty before), for the loading screen's progress bar.
    const std::shared_ptr<engine::AsyncOperation>& loadOperation() const { return m_load; }

  private:
    void buyTrack(size_t shopEntry);
    void updateTrackShop();

    std::shared_ptr<engine::AsyncOperation> m_load;
};

}  // namespace game
