/*
 * Each frame one flag, whether the boost pushed, drives the flame and the sound level, while the
 * gauge follows the tank's charge on its own. The synth and its voice are made on the first enable
 * that finds an audio system and reused after that; without them the rest still runs, silently.
 */
#include "game/driving/NitroEffects.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/BoostHissSynth.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/driving/NitroTank.h"
#include "game/driving/VehicleNitro.h"

namespace game {

NitroEffects::NitroEffects() = default;
NitroEffects::~NitroEffects() = default;

void NitroEffects::onEnable() {
    m_nitro = gameObject().getComponent<VehicleNitro>();
    if (engine::AudioSystem* audio = engine::AudioSystem::current(); audio && !synth_) {
        synth_ = std::make_shared<engine::BoostHissSynth>(gameObject().objectId().index);
        voice_ = audio->createVoice(synth_);
    }
    if (synth_) voice_.setVolume(volume);
}

void NitroEffects::update() {
    const bool on = m_nitro.require().boosting();
    if (engine::RectTransform* bar = gaugeFill.get()) {
        const NitroTank* tank = gameObject().getComponent<NitroTank>();
        // A car without a tank boosts without limit, so its bar stays full.
        bar->sizeDelta.x = gaugeWidth * (tank ? tank->charge : 1.0f);
    }
    if (synth_) synth_->setLevel(on ? 1.0f : 0.0f);
    engine::GameObject& f = flame.require();
    if (f.activeSelf() != on) f.setActive(on);
    if (on) {
        // A flame that breathes rather than a steady block of colour.
        flicker_ += engine::World::current().clock.unscaledDeltaTime * 37.0f;
        // The product of the sines stays within ±1, so the length stays between 0.75 and 1.25.
        const float s = 1.0f + 0.25f * std::sin(flicker_) * std::sin(flicker_ * 0.61f + 1.3f);
        f.transform().localScale = engine::Vec3(1.0f, 1.0f, s);
    }
}

void NitroEffects::onDisable() {
    if (synth_) synth_->setLevel(0.0f);
    if (engine::GameObject* f = flame.get()) f->setActive(false);
}

}  // namespace game
