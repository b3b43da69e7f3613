#pragma once
// Moves the ghost car along a recorded run's path, in step with the race: the path's samples are
// physics steps apart, so the ghost counts the race's physics steps and blends between samples
// by the part of a step the frame has reached. It has no body and no collider: nothing touches
// it and it scores nothing.
#include <vector>

#include "engine/scene/Component.h"
#include "game/replay/RunRecording.h"

namespace game {

class GhostDriver : public engine::Component {
  public:
    std::vector<PoseSample> path;  // one every RunRecording::kPoseEveryTicks physics steps

    void start() override;
    void fixedUpdate() override { ++ticks_; }
    void lateUpdate() override;

    // Places the ghost where the run was after `ticks` physics steps (fractions blend).
    void placeAt(double ticks);

  private:
    long long ticks_ = 0;
};

}  // namespace game
