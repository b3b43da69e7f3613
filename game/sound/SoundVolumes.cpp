#include "game/sound/SoundVolumes.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace game {
namespace {
int stored(const char* key, int fallback) {
    return std::clamp(PrefsStore::ReadInt(key, fallback), 0, 100);
}

void step(const char* key, int fallback, int direction) {
    const int now = stored(key, fallback);
    // Snap to the grid first, so a value stored off it by hand moves onto the next step.
    int next = (now / SoundVolumes::kStep) * SoundVolumes::kStep;
    if (direction > 0)
        next = now % SoundVolumes::kStep ? next + SoundVolumes::kStep : now + SoundVolumes::kStep;
    else if (direction < 0)
        next = now % SoundVolumes::kStep ? next : now - SoundVolumes::kStep;
    PrefsStore::WriteInt(key, std::clamp(next, 0, 100));
    SoundVolumes::apply();
}

// The ear hears a slider's steps as even when the gain follows a curve rather than a line.
float gainOf(int percent) {
    const float x = static_cast<float>(percent) / 100.0f;
    return x * x;
}
}  // namespace

SoundVolumes::SoundVolumes() = default;

int SoundVolumes::master() { return stored(keys::kVolumeMaster, keys::kVolumeMasterDefault); }
int SoundVolumes::music() { return stored(keys::kVolumeMusic, keys::kVolumeMusicDefault); }
int SoundVolumes::effects() { return stored(keys::kVolumeEffects, keys::kVolumeEffectsDefault); }

void SoundVolumes::stepMaster(int d) { step(keys::kVolumeMaster, keys::kVolumeMasterDefault, d); }
void SoundVolumes::stepMusic(int d) { step(keys::kVolumeMusic, keys::kVolumeMusicDefault, d); }
void SoundVolumes::stepEffects(int d) {
    step(keys::kVolumeEffects, keys::kVolumeEffectsDefault, d);
}

void SoundVolumes::apply() {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    if (!audio) return;
    audio->setMasterVolume(gainOf(master()));
    audio->setBusVolume(engine::AudioBus::Music, gainOf(music()));
    audio->setBusVolume(engine::AudioBus::Effects, gainOf(effects()));
}

}  // namespace game
