#include "game/replay/ReplayPlayback.h"

#include "engine/scene/GameObject.h"
#include "game/driving/VehicleNitro.h"
#include "game/driving/VehicleTelemetry.h"
#include "game/replay/CarStateHash.h"
#include "game/replay/ReplaySession.h"
#include "game/replay/RunRecorder.h"
#include "vehicle/VehicleController.h"

namespace game {
namespace {
ReplayPlayback* g_current = nullptr;
}

ReplayPlayback* ReplayPlayback::current() { return g_current; }

uint32_t ReplayPlayback::ticks() const {
    return run_ ? static_cast<uint32_t>(run_->inputs.size()) : 0;
}

int32_t ReplayPlayback::points() const {
    const vehicle::VehicleController* car = m_vehicle.get();
    return car ? RunRecorder::pointsOf(*car) : 0;
}

void ReplayPlayback::onEnable() {
    run_ = ReplaySession::playing();
    if (!run_) return;
    m_vehicle = gameObject().getComponent<vehicle::VehicleController>();
    m_vehicle.require().inputTap = this;
    // Watched at 4x a frame covers four steps, at 0.25x a quarter of one: per step, the points
    // come out as the run's.
    if (auto* telemetry = gameObject().getComponent<VehicleTelemetry>())
        telemetry->scoreEveryStep = true;
    tick_ = 0;
    nextCheck_ = 0;
    over_ = false;
    divergence_ = {};
    if (auto* nitro = gameObject().getComponent<VehicleNitro>())
        nitro->heldOverride = !run_->inputs.empty() && (run_->inputs[0].flags & TickInput::kNitro);
    g_current = this;
}

void ReplayPlayback::onDisable() {
    if (auto* car = m_vehicle.get(); car && car->inputTap == this) car->inputTap = nullptr;
    if (g_current == this) g_current = nullptr;
}

void ReplayPlayback::diverge(uint32_t tick, std::string field) {
    if (divergence_.found) return;
    divergence_.found = true;
    divergence_.tick = tick;
    divergence_.field = std::move(field);
}

void ReplayPlayback::compare(const StateCheck& recorded) {
    const vehicle::VehicleController& car = m_vehicle.require();
    const StateCheck now = CarStateHash::check(car, recorded.tick, RunRecorder::pointsOf(car));
    for (int f = 0; f < StateCheck::kFieldCount; ++f)
        if (now.fields[f] != recorded.fields[f])
            return diverge(recorded.tick, StateCheck::kFieldNames[f]);
    // Points come from frames, not physics steps: they match only a run that had one frame a step.
    if (run_->lockstep && now.points != recorded.points) diverge(recorded.tick, "points");
}

void ReplayPlayback::stepControls(vehicle::VehicleController&, vehicle::VehicleControls& controls,
                                  bool& assists) {
    if (!run_) return;
    while (nextCheck_ < run_->checks.size() && run_->checks[nextCheck_].tick < tick_) ++nextCheck_;
    if (nextCheck_ < run_->checks.size() && run_->checks[nextCheck_].tick == tick_ &&
        tick_ < run_->inputs.size())
        compare(run_->checks[nextCheck_++]);
    if (tick_ >= run_->inputs.size()) {
        // Past the recorded end without the finish: the car rolls on without a driver.
        if (!over_ && run_->finished) diverge(tick_, "finish (the recording ends here)");
        over_ = true;
        controls = {};
        ++tick_;
        return;
    }
    const TickInput& in = run_->inputs[tick_];
    controls = RunRecorder::controlsOf(in);
    assists = in.flags & TickInput::kAssists;
    ++tick_;
    // The nitro reads its key in the fixed update before the next step.
    if (auto* nitro = gameObject().getComponent<VehicleNitro>())
        nitro->heldOverride =
            tick_ < run_->inputs.size() && (run_->inputs[tick_].flags & TickInput::kNitro);
}

void ReplayPlayback::finishReached() {
    if (!run_ || over_) return;
    over_ = true;
    const auto n = static_cast<uint32_t>(run_->inputs.size());
    if (!run_->finished || tick_ != n) return diverge(tick_, "finish (reached at another tick)");
    if (!run_->checks.empty() && run_->checks.back().tick == n) compare(run_->checks.back());
    // What the header claims is checked too: it is what the run list and the best run show.
    const vehicle::VehicleController& car = m_vehicle.require();
    const StateCheck end = CarStateHash::check(car, n, RunRecorder::pointsOf(car));
    if (run_->lockstep && end.points != run_->points) diverge(n, "points (the header's total)");
    if (run_->lockstep && CarStateHash::combined(end) != run_->finalHash)
        diverge(n, "final state (the header's hash)");
}

void ReplayPlayback::fellOff() {
    if (!run_ || over_) return;
    over_ = true;
    diverge(tick_, "finish (the car fell off the track)");
}

}  // namespace game
