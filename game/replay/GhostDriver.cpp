/*
 * Turns a recorded path into a smooth pose for each frame. fixedUpdate counts physics steps,
 * lateUpdate adds the part of the next step already pending, and placeAt finds the samples around
 * that time, blending positions by a spline and rotations by slerp.
 */
#include "game/replay/GhostDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// Samples hold hundredths of a world unit: 250 becomes 2.5.
engine::Vec3 positionOf(const PoseSample& p) {
    return engine::Vec3(float(p.x), float(p.y), float(p.z)) * 0.01f;
}
engine::Quat rotationOf(const PoseSample& p) {
    // Normalising removes the integer scale and the rounding of the stored components.
    return glm::normalize(engine::Quat(float(p.qw), float(p.qx), float(p.qy), float(p.qz)));
}

}  // namespace

void GhostDriver::start() { placeAt(0.0); }

void GhostDriver::lateUpdate() {
    const engine::World::Clock& c = engine::World::current().clock;
    const double stepTicks = double(engine::World::Clock::toTicks(c.fixedDeltaTime));
    const double part =
        stepTicks > 0.0 ? std::clamp(double(c.pendingTicks) / stepTicks, 0.0, 1.0) : 0.0;
    placeAt(double(ticks_) + part);
}

void GhostDriver::placeAt(double ticks) {
    if (path.empty()) return;
    const double at = std::max(0.0, ticks) / RunRecording::kPoseEveryTicks;
    const size_t last = path.size() - 1;
    const size_t i = std::min(static_cast<size_t>(at), last);
    const size_t j = std::min(i + 1, last);
    // Past the end both samples are the last one and the fraction is 0, so the ghost stands still
    // there.
    const float f = i == last ? 0.0f : static_cast<float>(at - double(i));
    // A Catmull-Rom curve through the neighbours: the path is sampled five times a
    // second, and straight lines between samples would cut every corner.
    const engine::Vec3 p0 = positionOf(path[i > 0 ? i - 1 : i]), p1 = positionOf(path[i]),
                       p2 = positionOf(path[j]), p3 = positionOf(path[std::min(j + 1, last)]);
    const float f2 = f * f, f3 = f2 * f;
    const engine::Vec3 pos =
        0.5f * ((2.0f * p1) + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
    transform().setPosition(pos);
    transform().setRotation(glm::slerp(rotationOf(path[i]), rotationOf(path[j]), f));
}

}  // namespace game
