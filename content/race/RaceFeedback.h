#pragma once
// What the race tells the player besides the driving display: the track's name at the start, a
// "DRIFT ZONE n/N" banner while a zone is armed, a pop-up with each drift's points and best tier
// as it ends, a bar of the distance covered along the centre line, and on the finish screen
// "NEW BEST" (when the run beats the best stored before it) and the breakdown of the run's drifts.
// The messages move (see FeedbackMotion): the pop-up sits over the car, counts its points up in
// the tier's colour and grows with the tier; drifts that follow each other in a zone show a chain;
// the banner slides in with the zone's running total and stays a moment with it after the zone;
// the finish figures count up and NEW BEST bursts. The labels' texts end exactly as they were.
//
// It only reads what the race already keeps: what the player car's driving display scored in the
// frame (armed, tier, points), the car's speed and angle, and which of the active track's zone
// volumes are still live. It never reads the live score back from the saved-progress store.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/driving/DriftLog.h"
#include "game/driving/VehicleTelemetry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class GameController;
}

namespace content {

class TrackInfo;

class RaceFeedback : public engine::Component {
  public:
    static constexpr float kTrackNameSeconds = 3.0f;
    static constexpr float kPopupSeconds = 1.6f;
    // Heights above the screen's bottom edge in canvas units: the zone banner, and the pop-up and
    // track name above it; on a tall screen (where a canvas unit is smaller) all lifted over the
    // driving controls, which keep their size in pixels.
    static constexpr float kBannerY = 28.0f;
    static constexpr float kPopupY = 96.0f;
    // The pop-up's centre above the screen's middle, in canvas units: over the roof of the car,
    // which the chase camera keeps just below the middle.
    static constexpr float kPopupOverCar = 92.0f;
    static constexpr float kPopupOverCarTall = 215.0f;  // on a tall screen a unit is fewer pixels
    static constexpr float kChainOverPopup = 50.0f;
    static constexpr float kBannerSlide = 90.0f;  // canvas units it rises as it comes in
    static constexpr float kPortraitFeedbackLift = 680.0f;
    static constexpr const char* kPracticeBanner = "DRIFT ZONE";

    engine::Ref<game::GameController> controller;
    engine::Ref<engine::GameObject> trackName;  // TextTrackName
    std::string practiceName = "Practice";      // shown there on the practice pad
    engine::Ref<engine::Text> trackNameText;
    engine::Ref<engine::GameObject> zoneBanner;  // ZoneBanner
    engine::Ref<engine::Text> zoneBannerText;
    engine::Ref<engine::Text> zoneTotalText;  // the zone's points so far, beside the banner
    engine::Ref<engine::GameObject> chain;    // DriftChain: "CHAIN x3"
    engine::Ref<engine::Text> chainText;
    // The finish screen's figures, and over each a copy that counts up while the figure itself
    // is kept (drawn clear) with its exact text.
    std::vector<engine::Ref<engine::Text>> finishFigures, finishCounters;
    engine::Ref<engine::GameObject> popup;  // DriftPopup
    engine::Ref<engine::Text> popupText;
    engine::Ref<engine::Image> progressFill;   // inside ProgressBar
    engine::Ref<engine::GameObject> runMoney;  // the score panel's money for the run (optional)
    float progressWidth = 0.0f;
    engine::Ref<engine::GameObject> finishCanvas;
    engine::Ref<engine::GameObject> newBest;  // TextNewBest
    // On a tall (portrait) screen the tachometer moves from the right edge's middle to the top
    // right, under the pause button, so the gauges are at the top and the controls at the bottom.
    engine::Ref<engine::GameObject> tachometer;
    // The on-screen control sets (ControlsArrows, ControlsSteering): the messages keep clear of
    // the buttons of the one shown.
    std::vector<engine::Ref<engine::GameObject>> controlSets;

    // The finish breakdown (FinishBreakdown): one row per zone, the run's figures, the chart.
    struct ZoneRow {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::Image> tiers[game::DriftLog::kTiers];
        engine::Ref<engine::Text> points;
    };
    std::vector<ZoneRow> zoneRows;
    float barWidth = 0.0f;
    engine::Ref<engine::Text> bestAngleText;
    engine::Ref<engine::Text> longestDriftText;
    std::vector<engine::Ref<engine::Image>> speedColumns, angleMarks;
    float chartHeight = 0.0f;

    // The pop-up's text for a drift: "+340  TIER 4".
    static std::string popupLabel(const game::DriftLog::Drift& drift);
    static std::string bannerLabel(int zone, int zones);  // "DRIFT ZONE 2/4" for 0-based 1 of 4
    static std::string chainLabel(int drifts);            // "CHAIN x3"
    // Whether a run's points make the finish say "NEW BEST" over the best stored before the run.
    static bool isNewBest(int points, int bestBefore);

    const game::DriftLog& log() const { return log_; }
    float progress() const { return progress_; }

    void start() override;
    void lateUpdate() override;

  private:
    int currentZone() const;
    const game::VehicleTelemetry* telemetryOfCar() const;
    game::VehicleTelemetry::FrameScore scoreOfThisFrame() const;
    void updateProgress();
    void showFinish();
    void placeGauges();
    void placeMessages(float lift);
    float liftOverControls() const;
    void playDriftSounds(bool armed, int zone, int tier, float dt);

    const TrackInfo* track_ = nullptr;
    std::vector<engine::GameObject*> zones_;
    game::DriftLog log_;
    int bestBefore_ = 0;
    float distance_ = 0.0f;
    float lastAlong_ = 0.0f;
    void animatePopup(float wall);
    void animateBanner(bool inZone, int zone, float wall);
    void animateFinish(float wall);
    game::DriftLog::Drift popupDrift_;
    float popupAge_ = 0.0f;
    int chain_ = 0;
    int chainZone_ = -1;
    float sinceDrift_ = 1e9f;
    bool bannerShown_ = false;
    int bannerZone_ = -1;
    float bannerAge_ = 0.0f;
    float bannerLeft_ = -1.0f;  // seconds since its zone ended; negative while it scores
    float finishAge_ = 0.0f;
    std::vector<engine::Color> figureColours_;
    float progress_ = 0.0f;
    float nameTimer_ = 0.0f;
    float popupTimer_ = 0.0f;
    bool havePosition_ = false;
    bool finishShown_ = false;
    bool wasArmed_ = false;
    int armedZone_ = -1;      // the zone scored while armed, for its clear sound
    int tickTier_ = 0;        // the tier of the last drift tick; 0 while not scoring
    float tickTimer_ = 0.0f;  // game seconds to the next tick of a held tier
    bool practice_ = false;   // on the practice pad (no track line, zones in any order)
    int layout_ = -1;         // 0 landscape, 1 portrait, -1 not placed yet
    float lift_ = 0.0f;  // canvas units the messages stand above their places at the bottom edge
    engine::Vec3 lastPosition_{0.0f};
};

}  // namespace content
