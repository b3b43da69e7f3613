/*
 * Keeps a fixed table of voice slots and sums their generators into one limited stereo buffer.
 * Main-thread calls claim, fade or release a slot under the lock, while volumes, pans and the
 * pause flag pass through atomics that the mixing code reads once per chunk and eases towards. The
 * mixing side only marks a slot finished or failed; reapFinished() must be called regularly to
 * turn those marks into free slots. A generation number in each slot, bumped whenever a handle
 * loses its claim, makes calls through an old handle do nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Longer buffers are split to this size, which is also what the scratch and ramp buffers are sized
// for, so mixing never has to grow them.
constexpr int kChunkFrames = 512;
// Below the knee the sum is untouched; above, it bends towards the ceiling and never reaches it.
// The ceiling sits under -1 dBFS so that a converter's or an encoder's overshoot cannot clip.
constexpr float kKnee = 0.75f;
constexpr float kCeiling = 0.88f;  // -1.1 dBFS

// The curve leaves the knee with slope 1, so there is no kink where limiting starts. An input of
// 1.0 gives 0.75 + 0.13 * tanh(0.25 / 0.13), about 0.875. A NaN or infinity in the sum becomes a
// silent sample.
float softLimit(float x) {
    if (!std::isfinite(x)) return 0.0f;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
    return x < 0.0f ? -bent : bent;
}

constexpr float kDuckSeconds = 0.25f;

// There is no upper bound: a volume above 1 amplifies, and softLimit() catches the peaks of the
// sum.
float sanitizeVolume(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
float sanitizePan(float p) { return std::isfinite(p) ? std::clamp(p, -1.0f, 1.0f) : 0.0f; }

// An exponential approach alone would only creep towards its target. The snap makes it land
// exactly, so a bus turned down to 0 really reaches 0 and mixChunk() can skip its samples.
float approach(float current, float target, float k) {
    current += (target - current) * k;
    return std::fabs(target - current) < 1e-6f ? target : current;
}
}  // namespace

std::shared_ptr<Mixer> Mixer::create(int sampleRate) {
    return std::shared_ptr<Mixer>(new Mixer(sampleRate));
}

// A rate of zero or less falls back to 48000, and the later initialisers use the corrected member.
// At 48 kHz the 5 ms fade is 240 samples: the pause moves by 1/240 per sample, while the
// exponential gains cover about 63% of their distance in that time.
Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      smoothing_(1.0f - std::exp(-1.0f / (kFadeSeconds * static_cast<float>(sampleRate_)))),
      pauseStep_(1.0f / (kFadeSeconds * static_cast<float>(sampleRate_))),
      slots_(kMaxVoices),
      scratch_(2 * kChunkFrames, 0.0f),
      pauseRamp_(kChunkFrames, 0.0f),
      busRamp_{std::vector<float>(kChunkFrames, 0.0f), std::vector<float>(kChunkFrames, 0.0f)},
      duckSmoothing_(1.0f - std::exp(-1.0f / (kDuckSeconds * static_cast<float>(sampleRate_)))) {}

Mixer::~Mixer() = default;

Voice Mixer::createVoice(Generator generator, VoiceOptions options) {
    int index = acquireSlot(std::move(generator), false, 0, 1.0f, 0.0f, std::move(options));
    if (index < 0) return {};
    return Voice(weak_from_this(), index, slot(index).generation);
}

Voice Mixer::createVoice(std::shared_ptr<Synth> synth, VoiceOptions options) {
    if (!synth) return {};
    return createVoice([synth = std::move(synth)](float* out, int frames,
                                                  int rate) { synth->render(out, frames, rate); },
                       std::move(options));
}

// The length is rounded up to whole frames, so 0.0001 s at 48 kHz plays 5 frames. Zero, negative
// and NaN lengths all end up as 0 frames and are refused. No handle is returned, so the slot is
// freed only once its frames have run out.
bool Mixer::playOneShot(Generator generator, double seconds, float volume, float pan,
                        VoiceOptions options) {
    auto frames = static_cast<int64_t>(std::ceil(std::max(0.0, seconds) * sampleRate_));
    if (frames <= 0) return false;
    return acquireSlot(std::move(generator), true, frames, volume, pan, std::move(options)) >= 0;
}

int Mixer::acquireSlot(Generator generator, bool oneShot, int64_t frames, float volume, float pan,
                       VoiceOptions&& options) {
    if (!generator) return -1;
    volume = sanitizeVolume(volume);
    pan = sanitizePan(pan);
    std::lock_guard guard(lock_);
    for (int i = 0; i < kMaxVoices; ++i) {
        Slot& s = slot(i);
        // A finished one-shot still counts as active here, so its slot can't be reused until
        // reapFinished() has run.
        if (s.active) continue;
        s.generator = std::move(generator);
        s.volume.store(volume, std::memory_order_relaxed);
        s.pan.store(pan, std::memory_order_relaxed);
        s.finished.store(false, std::memory_order_relaxed);
        s.failed.store(false, std::memory_order_relaxed);
        s.oneShot = oneShot;
        s.fadingOut = false;
        s.framesLeft = frames;
        s.bus = options.bus;
        s.followsPause = options.followsPause;
        s.name = std::move(options.name);
        // A generator shapes its own onset; ramping the gain from zero would blunt clicks.
        s.gainL = volume * std::min(1.0f, 1.0f - pan);
        // Panning only lowers the far side: at pan 0.5 the left gain is halved and the right stays
        // full, and in the centre both are full. mixChunk() computes its targets with the same
        // formula, so a new voice starts with no ramp.
        s.gainR = volume * std::min(1.0f, 1.0f + pan);
        s.active = true;
        return i;
    }
    // Warns once in the mixer's lifetime, so a busy scene doesn't flood the log.
    if (!fullReported_) {
        fullReported_ = true;
        log::warn("audio: all " + std::to_string(kMaxVoices) +
                  " voices are in use; new sounds are dropped");
    }
    return -1;
}

void Mixer::releaseSlot(int index, uint32_t generation) {
    if (index < 0 || index >= kMaxVoices) return;
    Generator doomed;  // destroyed after the lock, on this thread, never on the audio thread
    {
        std::lock_guard guard(lock_);
        Slot& s = slot(index);
        // The slot may have been freed and given to another sound since the handle was made; the
        // generation check keeps an old handle from stopping it.
        if (!s.active || s.generation != generation) return;
        doomed = std::move(s.generator);
        s.generator = nullptr;
        s.active = false;
        ++s.generation;
    }
}

void Mixer::fadeOutSlot(int index, uint32_t generation) {
    if (index < 0 || index >= kMaxVoices) return;
    std::lock_guard guard(lock_);
    Slot& s = slot(index);
    if (!s.active || s.generation != generation) return;
    // From here it is a one-shot whose level falls to nothing: the gain smoothing makes the fall
    // a curve of kFadeSeconds, well inside the time it is given.
    s.oneShot = true;
    s.fadingOut = true;
    // 40 ms is eight time constants of the gain smoothing, so about 0.03% of the level is left
    // when the voice is cut: 1920 frames at 48 kHz.
    s.framesLeft = static_cast<int64_t>(std::ceil(kFadeOutSeconds * sampleRate_));
    s.volume.store(0.0f, std::memory_order_relaxed);
    ++s.generation;  // the handle no longer reaches it
}

bool Mixer::slotAlive(int index, uint32_t generation) const {
    if (index < 0 || index >= kMaxVoices) return false;
    const Slot& s = slot(index);
    return s.active && s.generation == generation;
}

void Mixer::setMasterVolume(float volume) {
    masterVolume_.store(sanitizeVolume(volume), std::memory_order_relaxed);
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
    busVolume_[static_cast<int>(bus)].store(sanitizeVolume(volume), std::memory_order_relaxed);
}

float Mixer::busVolume(AudioBus bus) const {
    return busVolume_[static_cast<int>(bus)].load(std::memory_order_relaxed);
}

// Only the target is stored. duckGain_ follows it with a 0.25 s time constant, so about 63% of the
// change is done after a quarter of a second.
void Mixer::setMusicDuck(float level) {
    musicDuck_.store(std::clamp(sanitizeVolume(level), 0.0f, 1.0f), std::memory_order_relaxed);
}

std::vector<std::string> Mixer::playingSounds() const {
    std::vector<std::string> names;
    std::lock_guard guard(lock_);
    for (const Slot& s : slots_)
        if (s.active && !s.fadingOut && !s.finished.load(std::memory_order_relaxed))
            names.push_back(s.name);
    return names;
}

void Mixer::reapFinished() {
    // Filled under the lock but destroyed when the function returns, so generator destructors
    // never hold up the audio thread.
    std::array<Generator, kMaxVoices> doomed;
    int failures = 0;
    {
        std::lock_guard guard(lock_);
        for (int i = 0; i < kMaxVoices; ++i) {
            Slot& s = slot(i);
            if (!s.active) continue;
            // Clearing the flag as it is read reports each failure once; the finished mark set
            // below takes over keeping the voice muted.
            bool failed = s.failed.exchange(false, std::memory_order_relaxed);
            if (failed) {
                ++failures;
                // Keep an owned voice's slot (its handle still points at it) but never call it
                // again.
                s.finished.store(true, std::memory_order_relaxed);
            }
            if (s.oneShot && s.finished.load(std::memory_order_relaxed)) {
                doomed[static_cast<size_t>(i)] = std::move(s.generator);
                s.generator = nullptr;
                s.active = false;
                ++s.generation;
            }
        }
    }
    if (failures > 0)
        log::error("audio: " + std::to_string(failures) +
                   " sound generator(s) failed and were muted");
}

// Includes finished one-shots not yet reaped and failed voices whose handle still holds them.
int Mixer::activeVoices() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; }));
}

void Mixer::advanceUnheard(int frames) {
    if (frames <= 0) return;
    const bool paused = paused_.load(std::memory_order_relaxed);
    std::lock_guard guard(lock_);
    for (Slot& s : slots_) {
        if (!s.active || !s.oneShot || s.finished.load(std::memory_order_relaxed)) continue;
        // A voice that is fading out keeps counting down even in a pause, otherwise it would hold
        // its slot until the game resumed.
        if (s.followsPause && paused && !s.fadingOut) continue;
        s.framesLeft -= frames;
        if (s.framesLeft <= 0) s.finished.store(true, std::memory_order_relaxed);
    }
}

void Mixer::mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    // Held for the whole buffer, so no voice is added or removed between chunks.
    std::lock_guard guard(lock_);
    if (!started_) {
        // Nothing was playing yet, so there is nothing to fade: a system made during a pause is
        // silent.
        pauseGain_ = paused_.load(std::memory_order_relaxed) ? 0.0f : 1.0f;
        masterGain_ = masterVolume_.load(std::memory_order_relaxed);
        for (int b = 0; b < kAudioBusCount; ++b)
            busGain_[b] = busVolume_[b].load(std::memory_order_relaxed);
        duckGain_ = musicDuck_.load(std::memory_order_relaxed);
        started_ = true;
    }
    for (int done = 0; done < frames;) {
        int n = std::min(kChunkFrames, frames - done);
        mixChunk(out + 2 * static_cast<size_t>(done), n);
        done += n;
    }
}

void Mixer::mixChunk(float* out, int frames) {
    const bool paused = paused_.load(std::memory_order_relaxed);
    // Voices that follow the pause are frozen once it has faded them out: nothing advances.
    const bool frozen = paused && pauseGain_ <= 0.0f;

    // The chunk's per-sample gains first, so every voice of a bus gets the same ramps.
    const float master = masterVolume_.load(std::memory_order_relaxed);
    float bus[kAudioBusCount];
    for (int b = 0; b < kAudioBusCount; ++b) bus[b] = busVolume_[b].load(std::memory_order_relaxed);
    const float duck = musicDuck_.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        masterGain_ = approach(masterGain_, master, smoothing_);
        for (int b = 0; b < kAudioBusCount; ++b)
            busGain_[b] = approach(busGain_[b], bus[b], smoothing_);
        duckGain_ = approach(duckGain_, duck, duckSmoothing_);
        pauseGain_ = paused ? std::max(0.0f, pauseGain_ - pauseStep_)
                            : std::min(1.0f, pauseGain_ + pauseStep_);
        pauseRamp_[static_cast<size_t>(i)] = pauseGain_;
        busRamp_[0][static_cast<size_t>(i)] = masterGain_ * busGain_[0];
        // Only bus 1 is ducked; the master gain applies to both.
        busRamp_[1][static_cast<size_t>(i)] = masterGain_ * busGain_[1] * duckGain_;
    }

    for (Slot& s : slots_) {
        if (!s.active || s.finished.load(std::memory_order_relaxed) ||
            s.failed.load(std::memory_order_relaxed))
            continue;
        if (s.followsPause && frozen) {
            // A frozen voice no longer counts down its frames, so without this mark a fading one
            // could not be reaped during the pause.
            if (s.fadingOut) s.finished.store(true, std::memory_order_relaxed);  // silent already
            continue;
        }
        int n = frames;
        // A one-shot ending inside the chunk is asked only for its remaining frames: with 100 left
        // of 512 it adds 100, and the rest of the chunk gets nothing from it.
        if (s.oneShot) n = static_cast<int>(std::min<int64_t>(n, s.framesLeft));
        std::fill(scratch_.begin(), scratch_.begin() + 2 * n, 0.0f);
        try {
            s.generator(scratch_.data(), n, sampleRate_);
        } catch (...) {
            // The partly filled scratch buffer is dropped, and the flag keeps the generator from
            // being called again. Logging is left to reapFinished() on the main thread.
            s.failed.store(true, std::memory_order_relaxed);
            continue;
        }
        const float volume = s.volume.load(std::memory_order_relaxed);
        const float pan = s.pan.load(std::memory_order_relaxed);
        const float targetL = volume * std::min(1.0f, 1.0f - pan);
        const float targetR = volume * std::min(1.0f, 1.0f + pan);
        const std::vector<float>& busRamp = busRamp_[static_cast<int>(s.bus)];
        for (int i = 0; i < n; ++i) {
            s.gainL = approach(s.gainL, targetL, smoothing_);
            s.gainR = approach(s.gainR, targetR, smoothing_);
            float g = busRamp[static_cast<size_t>(i)];
            if (s.followsPause) g *= pauseRamp_[static_cast<size_t>(i)];
            // Multiplying by zero would not be enough, since NaN times 0 is still NaN. The voice's
            // own gains have already moved on above, so they stay current through the silence.
            if (g == 0.0f) continue;  // exact silence, also for a generator gone wrong
            out[2 * i] += scratch_[2 * i] * s.gainL * g;
            out[2 * i + 1] += scratch_[2 * i + 1] * s.gainR * g;
        }
        if (s.oneShot) {
            s.framesLeft -= n;
            if (s.framesLeft <= 0) s.finished.store(true, std::memory_order_relaxed);
        }
    }

    // Limiting comes after all voices are summed, because voices that are each within range can
    // exceed it together.
    for (int i = 0; i < 2 * frames; ++i) out[i] = softLimit(out[i]);
}

}  // namespace engine
