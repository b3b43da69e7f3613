#pragma once
// The feedback widgets around the driving display, with the object names the scripts use: on the
// in-race screen `TextTrackName` (top, under the angle), `ZoneBanner`, `DriftPopup` and
// `ProgressBar` (a thin bar along the top edge); on the finish screen `TextNewBest` above the
// panel and `FinishBreakdown` beside it (per-zone tier bars and points, best angle, longest drift,
// a speed and angle chart). None of them moves or covers the existing labels.
namespace engine {
class Scene;
}
namespace game {
class GameController;
}

namespace content {

struct RaceHud;
class RaceFeedback;

struct RaceFeedbackHud {
    static constexpr int kZoneRows = 8;
    static constexpr int kChartColumns = 48;
    static RaceFeedback& build(engine::Scene& scene, const RaceHud& hud,
                               game::GameController& controller);
};

}  // namespace content
