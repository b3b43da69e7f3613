#pragma once
// The car's sound: an engine note synthesized from the engine's rpm and throttle, and tyre squeal
// from how hard the tyres slide. Also what the dashboard reads for gear and rpm. Silent under the
// global audio pause (the mixer follows it) and without an audio system.
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class EngineSoundSynth;
class TyreSquealSynth;
}  // namespace engine

namespace vehicle {

class VehicleController;

class VehicleSound : public engine::Component {
  public:
    VehicleSound();
    ~VehicleSound() override;

    // −1 reverse, 0 neutral, 1.. forward gears.
    int simulatedGear() const;
    float simulatedEngineRpm() const;
    // 0..1: how hard the hardest-sliding tyre slides, as the squeal hears it.
    float tyreSlip() const;

    float engineVolume = 0.55f;
    float squealVolume = 0.45f;
    int cylinders = 4;

    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Ref<VehicleController> m_vehicle;
    std::shared_ptr<engine::EngineSoundSynth> engineSynth_;
    std::shared_ptr<engine::TyreSquealSynth> squealSynth_;
    engine::Voice engineVoice_;
    engine::Voice squealVoice_;
};

}  // namespace vehicle
