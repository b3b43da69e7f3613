#pragma once
// Drives the car it sits on from the run ReplaySession plays: every physics step gets the
// recorded controls at the point the recording took them, and the car's state is compared with
// each recorded check. The first difference is kept (tick and field); the run goes on so a viewer
// still sees it.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/replay/RunRecording.h"
#include "vehicle/StepInputTap.h"

namespace game {

class VehicleNitro;

class ReplayPlayback : public engine::Component, public vehicle::StepInputTap {
  public:
    struct Divergence {
        bool found = false;
        uint32_t tick = 0;
        std::string field;  // "velocity", "points", "finish", ...
    };

    void onEnable() override;
    void onDisable() override;
    void stepControls(vehicle::VehicleController& car, vehicle::VehicleControls& controls,
                      bool& assists) override;

    // The race's own end: the finish line or a fall. Compares it with the recording's end.
    void finishReached();
    void fellOff();

    bool active() const { return run_ != nullptr; }
    uint32_t tick() const { return tick_; }
    uint32_t ticks() const;
    // The run is over: its end was reached (or missed) and compared.
    bool over() const { return over_; }
    const Divergence& divergence() const { return divergence_; }
    int32_t points() const;  // the re-driven run's points so far

    // The playback of this scene (nullptr in a normal race).
    static ReplayPlayback* current();

  private:
    void compare(const StateCheck& recorded);
    void diverge(uint32_t tick, std::string field);

    engine::Ref<vehicle::VehicleController> m_vehicle;
    const RunRecording* run_ = nullptr;
    uint32_t tick_ = 0;
    size_t nextCheck_ = 0;
    bool over_ = false;
    Divergence divergence_;
};

}  // namespace game
