#pragma once
// The replay viewer on the race camera while a recording plays: the chase camera or a free orbit
// camera round the car (C switches; arrows or a mouse drag turn it, W/S move closer and away),
// Space pauses, 1 / 2 / 3 play at 0.25x / 1x / 4x, and a timeline under the angle read-out shows
// where the run stands. It never touches the car: the recording drives it. The orbit camera stops
// short of the ground and the scenery rather than looking out from inside a tree or a rock.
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
    static constexpr float kCameraRadius = 0.35f;  // m: the orbit camera keeps this clear
    static constexpr float kNearest = 1.5f;        // m: never closer to the car than this

    engine::Ref<vehicle::ChaseCamera> chase;

    void start() override;
    void update() override;
    void lateUpdate() override;

    bool paused() const { return paused_; }
    float speed() const { return speed_; }
    bool orbiting() const { return orbit_; }

    // How far out along `direction` from `target` the orbit camera can stand, at most the chosen
    // distance, without being inside the ground or scenery.
    float orbitReach(const engine::Vec3& target, const engine::Vec3& direction,
                     const engine::GameObject& car) const;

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
