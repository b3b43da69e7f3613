#pragma once
// The game's sound output: one SDL audio device (float stereo, 48 kHz or what the device offers)
// fed by the Mixer on SDL's audio thread. It follows the global audio pause: the World's
// audioPaused flag is read on the main thread at the start and end of every frame and handed to
// the audio thread, which then plays exact silence.
//
// Without an audio device (headless runs, CI, a machine with no sound card) it says so in one log
// line and otherwise behaves the same: voices can be created and mixed, nobody hears them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/CueSynth.h"
#include "engine/audio/Generator.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AudioSystem : public Subsystem {
  public:
    enum class Mode {
        Device,    // open the default output device; fall back to no device if that fails
        NoDevice,  // never touch the sound hardware (--headless)
    };
    static constexpr int kPreferredSampleRate = 48000;

    explicit AudioSystem(Mode mode = Mode::Device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently created system, or nullptr once it is gone (the app keeps one).
    static AudioSystem* current();

    bool hasDevice() const { return device_ != 0; }
    int sampleRate() const { return mixer_->sampleRate(); }
    Mixer& mixer() { return *mixer_; }

    Voice createVoice(Generator generator, VoiceOptions options = {}) {
        return mixer_->createVoice(std::move(generator), std::move(options));
    }
    Voice createVoice(std::shared_ptr<Synth> synth, VoiceOptions options = {}) {
        return mixer_->createVoice(std::move(synth), std::move(options));
    }
    // Fire-and-forget sounds; false when every voice is busy.
    bool playTone(float frequencyHz, float seconds, float volume = 0.3f, float pan = 0.0f);
    bool playClick();
    // A cue of a few notes (see CueSynth), freed when it has played.
    bool playCue(std::vector<CueNote> notes, float volume, VoiceOptions options, float pan = 0.0f);

    void setMasterVolume(float volume) { mixer_->setMasterVolume(volume); }
    float masterVolume() const { return mixer_->masterVolume(); }
    void setBusVolume(AudioBus bus, float volume) { mixer_->setBusVolume(bus, volume); }
    float busVolume(AudioBus bus) const { return mixer_->busVolume(bus); }
    // Names of the sounds playing now (see VoiceOptions::name).
    std::vector<std::string> playingSounds() const { return mixer_->playingSounds(); }

    // How far music sinks while the world is paused or held (a frozen screen, an advert).
    static constexpr float kMusicDuck = 0.3f;
    bool paused() const { return mixer_->paused(); }

    // Stops or resumes the device itself, e.g. while the app is in the background.
    void setSuspended(bool suspended);

    // What the device callback plays; callable directly (tests, offline renders).
    void mix(float* stereoInterleaved, int frames) { mixer_->mix(stereoInterleaved, frames); }

    void beginFrame() override;
    void endFrame() override;

  private:
    void openDevice();
    void followWorldPause();

    std::shared_ptr<Mixer> mixer_;
    uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 = no device
    bool sdlAudioInitialized_ = false;
};

}  // namespace engine
