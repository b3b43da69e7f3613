#pragma once
// What the car shows of its driving: the brake lights (a material swap on the body and the
// lucesFreno object, switched when the brake input crosses 0.1), tyre smoke from sliding wheels
// while the scene's smoke emitter object is active, and tyre marks on the road.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

namespace vehicle {

class TyreMarks;
class VehicleController;

class VehicleVisualEffects : public engine::Component {
  public:
    // Brake lights.
    engine::Ref<engine::MeshRenderer> brakeRenderer;
    int brakeMaterialIndex = 0;
    std::shared_ptr<engine::Material> brakeOnMaterial;
    std::shared_ptr<engine::Material> brakeOffMaterial;
    engine::Ref<engine::GameObject> lucesFreno;  // shown while braking

    // Smoke: drawn only while `smokeEmitter` is active; particles go to `smokeParticles`, or to
    // the ParticleEmitter on the smoke emitter object when that is empty.
    engine::Ref<engine::GameObject> smokeEmitter;
    engine::Ref<engine::ParticleEmitter> smokeParticles;
    float smokeSlipSpeed = 3.0f;  // m/s of tyre slide where smoke starts
    float smokeRate = 40.0f;      // puffs per second per wheel at full slide

    // Marks: created in the scene on start when left empty.
    engine::Ref<TyreMarks> tyreMarks;
    float markSlipSpeed = 2.5f;
    bool tyreMarksEnabled = true;

    static constexpr float kBrakingThreshold = 0.1f;
    bool braking() const { return braking_; }
    int brakeSwaps() const { return brakeSwaps_; }  // material swaps made so far

    void onEnable() override;
    void start() override;
    void update() override;

  private:
    void updateBrakeLights();
    void updateSmokeAndMarks();

    engine::Ref<VehicleController> m_vehicle;
    bool braking_ = false;
    int brakeSwaps_ = 0;
    float smokeCarry_[4] = {0, 0, 0, 0};
};

}  // namespace vehicle
