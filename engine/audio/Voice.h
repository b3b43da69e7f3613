#pragma once
// A handle to one playing voice of the mixer. It owns the voice: destroying or moving over the
// handle stops the sound. Every call is a no-op on an empty handle or once the mixer is gone, so
// components can keep one as a plain member. Main thread only.
#include <cstdint>
#include <memory>

namespace engine {

class Mixer;

class Voice {
  public:
    Voice() = default;
    ~Voice();
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool valid() const;
    explicit operator bool() const { return valid(); }

    // 0 is silent, 1 unchanged; changes are smoothed over a few milliseconds.
    void setVolume(float volume);
    float volume() const;
    // -1 full left, 0 centre (both channels unchanged), +1 full right.
    void setPan(float pan);
    float pan() const;

    void destroy();
    // Lets the sound fade out over a few tens of milliseconds instead of stopping at once (music
    // at a scene change), then frees it; the handle is empty at once.
    void fadeOutAndDestroy();

  private:
    friend class Mixer;
    Voice(std::weak_ptr<Mixer> mixer, int index, uint32_t generation)
        : mixer_(std::move(mixer)), index_(index), generation_(generation) {}
    std::shared_ptr<Mixer> live() const;

    std::weak_ptr<Mixer> mixer_;
    int index_ = -1;
    uint32_t generation_ = 0;
};

}  // namespace engine
