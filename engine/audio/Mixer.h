#pragma once
// Mixes a fixed table of voices into one stereo stream. Everything except mix() belongs to the main
// thread; mix() runs on the audio thread (or in a test) and neither allocates nor waits for more
// than the short voice-table lock the main thread takes to add or remove a voice.
//
// Create it with Mixer::create(): voices keep a weak handle to it, so a Voice that outlives its
// mixer goes quiet instead of dangling.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/Generator.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Voice.h"

namespace engine {

class Mixer : public std::enable_shared_from_this<Mixer> {
  public:
    static constexpr int kMaxVoices = 16;

    static std::shared_ptr<Mixer> create(int sampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // A voice that plays until its handle is destroyed. Empty handle when all voices are taken.
    Voice createVoice(Generator generator, VoiceOptions options = {});
    Voice createVoice(std::shared_ptr<Synth> synth, VoiceOptions options = {});
    // A voice that plays for `seconds` and then frees itself (see reapFinished). False when full.
    bool playOneShot(Generator generator, double seconds, float volume = 1.0f, float pan = 0.0f,
                     VoiceOptions options = {});

    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    // Volume of one bus (0 silences it exactly), on top of each voice's own and under the master.
    void setBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const;
    // Music sinks to `level` (0..1) and comes back over a quarter of a second, e.g. under a
    // fanfare or an advert.
    void setMusicDuck(float level);
    float musicDuck() const { return musicDuck_.load(std::memory_order_relaxed); }

    // Names of the voices playing now (not finished), in table order; unnamed voices show as "".
    std::vector<std::string> playingSounds() const;

    // While paused, the voices that follow the pause fade out within a few milliseconds and then
    // are exact silence; their generators are not called, so one-shots resume where they were.
    void setPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    bool paused() const { return paused_.load(std::memory_order_relaxed); }

    // Frees finished one-shots and reports voices whose generator threw (main thread, once a
    // frame).
    void reapFinished();
    int activeVoices() const;

    // Without a device nobody calls mix(): this lets `frames` of one-shot time pass unheard, so
    // cues still end (and free their voices) in step with the game. Voices that follow the pause
    // stand still while it holds.
    void advanceUnheard(int frames);

    // Audio thread: writes `frames` interleaved stereo frames to `out`.
    void mix(float* out, int frames);

    // Length of the fades that keep volume, pan and pause changes free of clicks.
    static constexpr float kFadeSeconds = 0.005f;
    // How long a voice let go with Voice::fadeOutAndDestroy still sounds.
    static constexpr float kFadeOutSeconds = 0.04f;

  private:
    friend class Voice;
    explicit Mixer(int sampleRate);

    struct Slot {
        Generator generator;
        std::atomic<float> volume{1.0f};
        std::atomic<float> pan{0.0f};
        std::atomic<bool> finished{false};  // set by the audio thread
        std::atomic<bool> failed{false};    // the generator threw; set by the audio thread
        AudioBus bus = AudioBus::Effects;
        bool followsPause = true;
        std::string name;  // main thread only
        uint32_t generation = 0;
        bool active = false;
        bool oneShot = false;
        bool fadingOut = false;  // let go by its handle; plays its fade, then is reaped
        int64_t framesLeft = 0;  // one-shots only
        float gainL = 0.0f;      // smoothed gains, audio thread only
        float gainR = 0.0f;
    };

    int acquireSlot(Generator generator, bool oneShot, int64_t frames, float volume, float pan,
                    VoiceOptions&& options);
    void releaseSlot(int index, uint32_t generation);
    void fadeOutSlot(int index, uint32_t generation);
    bool slotAlive(int index, uint32_t generation) const;
    Slot& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const Slot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    void mixChunk(float* out, int frames);

    const int sampleRate_;
    const float smoothing_;  // one-pole coefficient per sample for volume and pan
    const float pauseStep_;  // pause fade per sample
    std::vector<Slot> slots_;
    std::vector<float> scratch_;  // one chunk of one voice
    // Per-sample gains of one chunk, audio thread only: the pause fade and each bus's gain.
    std::vector<float> pauseRamp_;
    std::vector<float> busRamp_[kAudioBusCount];
    mutable std::mutex lock_;  // guards the table's membership (generator, active)
    std::atomic<float> masterVolume_{1.0f};
    std::atomic<bool> paused_{false};
    std::atomic<float> busVolume_[kAudioBusCount] = {1.0f, 1.0f};
    std::atomic<float> musicDuck_{1.0f};
    float busGain_[kAudioBusCount] = {1.0f, 1.0f};  // audio thread only
    float duckGain_ = 1.0f;                         // audio thread only
    const float duckSmoothing_;                     // slower than the click-free fades
    float masterGain_ = 1.0f;                       // audio thread only
    float pauseGain_ = 1.0f;                        // audio thread only
    bool started_ = false;  // audio thread only: the first mix starts in the current pause state
    bool fullReported_ = false;
};

}  // namespace engine
