/*
 * Feeds two synthesizers, engine and tyre squeal, from the vehicle model each frame and plays each
 * through its own voice. Enabling builds synths and voices, disabling tears them down, and an
 * empty engine synth is the sign that there is no sound to update. The gear, rpm and slip getters
 * need only the controller, so they work without audio too.
 */
#include "vehicle/VehicleSound.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/audio/TyreSquealSynth.h"
#include "engine/scene/GameObject.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

VehicleSound::VehicleSound() = default;
VehicleSound::~VehicleSound() = default;

int VehicleSound::simulatedGear() const {
    const VehicleController* v = m_vehicle.get();
    return v ? v->model().drivetrain().gear() : 0;
}

float VehicleSound::simulatedEngineRpm() const {
    const VehicleController* v = m_vehicle.get();
    return v ? v->model().drivetrain().engineRpm() : 0.0f;
}

float VehicleSound::tyreSlip() const {
    const VehicleController* v = m_vehicle.get();
    if (!v) return 0.0f;
    // The hardest-sliding wheel decides and wheels in the air are left out: slides of 2 and 4.5
    // m/s give (4.5 - 1) / 7 = 0.5.
    float slide = 0.0f;
    for (const WheelState& w : v->model().wheels())
        if (w.contact) slide = std::max(slide, w.slipSpeed);
    // A tyre starts to sing at a metre or two per second of slide and screams by about eight.
    return std::clamp((slide - 1.0f) / 7.0f, 0.0f, 1.0f);
}

void VehicleSound::onEnable() {
    m_vehicle = gameObject().getComponent<VehicleController>();
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return;
    engine::EngineSoundSynth::Settings es;
    es.cylinders = std::clamp(cylinders, 1, 16);
    // The seed comes from the object's index, so it differs between cars with different indices.
    es.seed = gameObject().objectId().index;
    engineSynth_ = std::make_shared<engine::EngineSoundSynth>(es);
    squealSynth_ = std::make_shared<engine::TyreSquealSynth>();
    engineVoice_ = audio->createVoice(engineSynth_);
    squealVoice_ = audio->createVoice(squealSynth_);
    engineVoice_.setVolume(engineVolume);
    squealVoice_.setVolume(squealVolume);
}

void VehicleSound::update() {
    if (!engineSynth_) return;
    const VehicleController& v = m_vehicle.require();
    engineSynth_->setRpm(v.model().drivetrain().engineRpm());
    engineSynth_->setThrottle(v.model().drivetrain().throttle());
    squealSynth_->setSlip(tyreSlip());
    // Volumes are set again each frame, so changing the public fields is heard while driving.
    engineVoice_.setVolume(engineVolume);
    squealVoice_.setVolume(squealVolume);
}

void VehicleSound::onDisable() {
    // The voices go before the synths they play; the emptied synths then make update return early
    // until the next enable.
    engineVoice_.destroy();
    squealVoice_.destroy();
    engineSynth_.reset();
    squealSynth_.reset();
}

}  // namespace vehicle
