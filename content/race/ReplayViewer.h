#pragma once
// The replay viewer on the race camera while a recording plays: the chase camera or a free orbit
// camera round the car (C switches; arrows or a mouse drag turn it, W/S move closer and away),
// Space pauses, 1 / 2 / 3 play at 0.25x / 1x / 4x, and a timeline under the angle read-out shows
// where the run stands. It never touches the car: the recording drives it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
class RectTransform;
}  // namespace engine
namespace vehicle {
class ChaseCamera;
}

namespace content {

class ReplayViewer : public engine::Component {
  public:
    static constexpr float kSpeeds[3] = {0.25f, 1.0f, 4.0f};
    static constexpr float kTimelineWidth = 560.0f;

    engine::Ref<vehicle::ChaseCamera> chase;

    void start() override;
    void update() override;
    void lateUpdate() override;

    bool paused() const { return paused_; }
    float speed() const { return speed_; }
    bool orbiting() const { return orbit_; }

  private:
    void buildTimeline();
    void applyTimeScale();
    void hideTouchControls();

    // The timeline shows with the race screen only: over the pause or the finish panel it would
    // run through their titles and figures.
    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> gameCanvas_;
    bool screenCovered_ = false;  // the pause or an end screen is up: it owns the time scale
    engine::Ref<engine::Text> status_;
    engine::Ref<engine::RectTransform> fill_;
    bool paused_ = false;
    float speed_ = 1.0f;
    bool orbit_ = false;
    engine::Vec2 lastPointer_{0.0f};
    float yaw_ = 30.0f, pitch_ = 22.0f, distance_ = 12.0f;  // degrees, degrees, metres
};

}  // namespace content
