#pragma once
// What a player sees and hears of a nitro boost: the exhaust flame shown and flickering while the
// car's VehicleNitro pushes, a roar that swells with it, and the HUD gauge showing what is left
// in the car's NitroTank.
#include <memory>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoostHissSynth;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class VehicleNitro;

class NitroEffects : public engine::Component {
  public:
    NitroEffects();
    ~NitroEffects() override;

    engine::Ref<engine::GameObject> flame;         // the exhaust flame, a child of the car
    engine::Ref<engine::RectTransform> gaugeFill;  // optional: the HUD gauge's bar
    float gaugeWidth = 0.0f;                       // the bar's width with a full tank
    float volume = 0.5f;

    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Ref<VehicleNitro> m_nitro;
    std::shared_ptr<engine::BoostHissSynth> synth_;
    engine::Voice voice_;
    float flicker_ = 0.0f;
};

}  // namespace game
