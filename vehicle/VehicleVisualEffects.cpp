/*
 * Drives the car's brake lights, tyre smoke and tyre marks once per frame from the state of its
 * VehicleController. Enabling looks up the controller, and start creates a marks object if none
 * was assigned. Each update then turns wheel slide into marks and smoke puffs, and brake input
 * into a material and object switch made only when the braking state changes.
 */
#include "vehicle/VehicleVisualEffects.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "vehicle/TyreMarks.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

using engine::Vec3;

void VehicleVisualEffects::onEnable() {
    m_vehicle = gameObject().getComponent<VehicleController>();
}

void VehicleVisualEffects::start() {
    // A marks object that is already assigned is kept; the flag decides only whether one is
    // created here.
    if (!tyreMarks && tyreMarksEnabled) {
        engine::GameObject& marks =
            engine::World::current().createObject(gameObject().name + " TyreMarks");
        tyreMarks = &marks.addComponent<TyreMarks>();
    }
}

void VehicleVisualEffects::update() {
    // Smoke first: a missing brake-light object stops the rest of this callback.
    updateSmokeAndMarks();
    updateBrakeLights();
}

void VehicleVisualEffects::updateBrakeLights() {
    const bool now = m_vehicle.require().brakeInput > kBrakingThreshold;
    if (now == braking_) return;
    engine::MeshRenderer* r = brakeRenderer.get();
    // Returning before braking_ is stored means the change is tried again next frame, until the
    // renderer and its material slot exist.
    if (!r || brakeMaterialIndex < 0 || brakeMaterialIndex >= r->materialCount()) return;
    std::shared_ptr<engine::Material> m = now ? brakeOnMaterial : brakeOffMaterial;
    if (m) r->setMaterial(brakeMaterialIndex, m);
    ++brakeSwaps_;
    // An empty lucesFreno stops here, before the state is remembered: the swap is made again on
    // the next frame.
    lucesFreno->setActive(now);
    braking_ = now;
}

void VehicleVisualEffects::updateSmokeAndMarks() {
    const VehicleController* v = m_vehicle.get();
    if (!v) return;
    const float dt = engine::Time::deltaTime();
    const auto& wheels = v->model().wheels();
    const float width = v->setup().wheels.width;

    engine::ParticleEmitter* smoke = nullptr;
    // With the emitter object missing or inactive, smoke stays null: no puffs are made, but the
    // marks carry on.
    if (smokeEmitter && smokeEmitter->activeInHierarchy()) {
        smoke = smokeParticles ? smokeParticles.get()
                               : smokeEmitter->getComponent<engine::ParticleEmitter>();
    }
    TyreMarks* marks = tyreMarks.get();
    const Vec3 right = transform().right();
    for (int i = 0; i < 4; ++i) {
        const WheelState& w = wheels[i];
        const float slide = w.contact ? w.slipSpeed : 0.0f;
        if (marks) {
            // With the default threshold of 2.5 m/s, marks start at a strength of 0.35 and reach 1
            // at 6.4 m/s.
            const float strength = std::clamp((slide - markSlipSpeed) / 6.0f + 0.35f, 0.0f, 1.0f);
            // Takes out the part of the car's right that points along the ground normal, leaving
            // the direction across the mark in the ground plane. If almost nothing is left, it
            // isn't normalized, which would divide by nearly zero.
            Vec3 across = right - w.contactNormal * glm::dot(right, w.contactNormal);
            if (glm::length(across) > 1e-4f) across = glm::normalize(across);
            // A point goes in for every wheel each frame, with zero strength when it isn't sliding
            // enough or is in the air. Without that check a 2 m/s slide would still get about
            // 0.27.
            marks->addPoint(i, w.contactPoint, w.contactNormal, across, width,
                            slide > markSlipSpeed ? strength : 0.0f);
        }
        if (smoke && slide > smokeSlipSpeed && dt > 0.0f) {
            const float amount = std::clamp((slide - smokeSlipSpeed) / 8.0f, 0.0f, 1.0f);
            // Fractions of a puff carry over between frames, so the rate doesn't depend on frame
            // rate. At full slide, 40 puffs a second and 60 frames a second add 0.67 a frame: none
            // on the first, one on the second with 0.33 left over.
            smokeCarry_[i] += amount * smokeRate * dt;
            while (smokeCarry_[i] >= 1.0f) {
                smokeCarry_[i] -= 1.0f;
                smoke->emit(w.contactPoint + Vec3(0, 0.3f, 0), Vec3(0, 0.6f, 0),
                            0.6f + 0.6f * amount, 1.6f + amount,
                            engine::Color(0.86f, 0.86f, 0.86f, 0.2f + 0.2f * amount));
            }
        } else {
            // Drops the leftover fraction, so the next slide starts counting from zero.
            smokeCarry_[i] = 0.0f;
        }
    }
}

}  // namespace vehicle
