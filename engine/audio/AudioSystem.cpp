#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/audio/AlsaErrorSilencer.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
constexpr int kDeviceBufferFrames =
    512;  // ~11 ms at 48 kHz: short enough for tyre squeal to follow the car

void SDLCALL feedDevice(void* userdata, Uint8* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(userdata);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    system->mix(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

AudioSystem::AudioSystem(Mode mode) {
    if (mode == Mode::Device) openDevice();
    if (!hasDevice()) {
        mixer_ = Mixer::create(kPreferredSampleRate);
        if (mode == Mode::NoDevice) log::info("audio: no audio device in this run; sound is off");
    }
    followWorldPause();
    g_current = this;
}

AudioSystem::~AudioSystem() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);  // waits for the audio thread to leave the mixer
    if (sdlAudioInitialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (World::exists()) World::current().removeSubsystem(this);
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::current() { return g_current; }

void AudioSystem::openDevice() {
    AlsaErrorSilencer quiet;  // the outcome is reported below, in one line
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("audio: no audio device (") + SDL_GetError() + "); sound is off");
        return;
    }
    sdlAudioInitialized_ = true;

    // The mixer's rate comes from the device, so the mixer is made after opening; the device opens
    // paused and its callback does not run until it is unpaused below.
    SDL_AudioSpec want{};
    want.freq = kPreferredSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = feedDevice;
    want.userdata = this;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        log::info(std::string("audio: no audio device (") + SDL_GetError() + "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioInitialized_ = false;
        return;
    }
    device_ = device;
    mixer_ = Mixer::create(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    log::info("audio: " +
              std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ", " +
              std::to_string(have.freq) + " Hz, " + std::to_string(have.samples) + "-frame buffer");
}

void AudioSystem::followWorldPause() {
    if (!World::exists()) return;
    const bool held = World::current().audioPaused || World::current().gameHeld;
    mixer_->setPaused(held);
    // Music plays on under a frozen screen or an advert, lower, so the screen's own sounds and
    // the advert stand out; it comes back up when the game runs again.
    mixer_->setMusicDuck(held ? kMusicDuck : 1.0f);
}

void AudioSystem::beginFrame() { followWorldPause(); }

void AudioSystem::endFrame() {
    // A pause switched on by this frame's callbacks silences the sound before the next frame
    // starts.
    followWorldPause();
    if (!hasDevice() && World::exists())
        mixer_->advanceUnheard(static_cast<int>(
            std::lround(World::current().clock.unscaledDeltaTime * mixer_->sampleRate())));
    mixer_->reapFinished();
}

bool AudioSystem::playTone(float frequencyHz, float seconds, float volume, float pan) {
    auto tone = std::make_shared<ToneSynth>(frequencyHz, seconds);
    const double length = tone->seconds();
    return mixer_->playOneShot(
        [tone](float* out, int frames, int rate) { tone->render(out, frames, rate); }, length,
        volume, pan);
}

bool AudioSystem::playCue(std::vector<CueNote> notes, float volume, VoiceOptions options,
                          float pan) {
    auto cue = std::make_shared<CueSynth>(std::move(notes));
    const double length = cue->seconds();
    return mixer_->playOneShot(
        [cue](float* out, int frames, int rate) { cue->render(out, frames, rate); }, length, volume,
        pan, std::move(options));
}

bool AudioSystem::playClick() { return playTone(1800.0f, 0.025f, 0.25f); }

void AudioSystem::setSuspended(bool suspended) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

}  // namespace engine
