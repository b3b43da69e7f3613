#pragma once
// The camera action (C, the pad's top face button, or whatever the player bound to it) steps the
// race camera through three views: the usual chase, a higher one further back that shows more of
// the bend ahead, and a low one close behind the bumper. The choice is kept in saved progress so
// the next race opens on the view the player left.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vehicle {
class ChaseCamera;
}

namespace game {

struct CameraView {
    float distance;    // m behind the car
    float height;      // m above it
    float lookHeight;  // m above it the camera aims at
};

class CameraViews : public engine::Component {
  public:
    static constexpr std::array<CameraView, 3> kViews{{
        {6.5f, 2.4f, 1.0f},   // chase
        {9.5f, 3.6f, 1.1f},   // far
        {4.2f, 1.35f, 0.9f},  // low
    }};

    engine::Ref<vehicle::ChaseCamera> camera;

    void start() override;
    void update() override;

    int view() const { return view_; }

  private:
    void apply();
    int view_ = 0;
};

}  // namespace game
