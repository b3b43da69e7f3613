#pragma once
// Records the player's run on the car it sits on: the controls of every physics step at the
// point the model takes them (quantised there, so the run the player drives is exactly the run
// the file holds), a state check once a second and the path five times a second. At the finish the
// recording goes to the replay store on a background thread.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/replay/RunRecording.h"
#include "vehicle/StepInputTap.h"

namespace vehicle {
class VehicleController;
}

namespace game {

class RunRecorder : public engine::Component, public vehicle::StepInputTap {
  public:
    static constexpr uint32_t kCheckEveryTicks = 60;  // once a second

    int carIndex = 0;
    uint64_t setupHash = 0;
    int driftAssist = 1;

    void onEnable() override;
    void onDisable() override;
    void stepControls(vehicle::VehicleController& car, vehicle::VehicleControls& controls,
                      bool& assists) override;

    // The run reached the finish line: closes the recording and hands it to the store.
    void finish();
    const RunRecording& recording() const { return run_; }

    // The controls as the recording keeps them, and back.
    static TickInput quantise(const vehicle::VehicleControls& c, bool assists, bool nitro);
    static vehicle::VehicleControls controlsOf(const TickInput& t);
    // The run's points so far, as the driving display counts them.
    static int32_t pointsOf(const vehicle::VehicleController& car);
    static PoseSample poseOf(const vehicle::VehicleController& car);

  private:
    engine::Ref<vehicle::VehicleController> m_vehicle;
    RunRecording run_;
    uint64_t lastFrame_ = 0;
    bool finished_ = false;
};

}  // namespace game
