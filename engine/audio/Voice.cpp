/*
 * Passes calls on a handle to its mixer slot. live() guards them: it locks the mixer and checks
 * index and generation together; when that fails, setters do nothing and getters return 0. The
 * pointer it returns keeps the mixer alive during the call.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {

Voice::~Voice() { destroy(); }

Voice::Voice(Voice&& other) noexcept
    : mixer_(std::move(other.mixer_)), index_(other.index_), generation_(other.generation_) {
    // The source must end up empty, or its destructor would release the slot that now belongs
    // here.
    other.mixer_.reset();
    other.index_ = -1;
}

Voice& Voice::operator=(Voice&& other) noexcept {
    if (this != &other) {
        destroy();
        mixer_ = std::move(other.mixer_);
        index_ = other.index_;
        generation_ = other.generation_;
        other.mixer_.reset();
        other.index_ = -1;
    }
    return *this;
}

std::shared_ptr<Mixer> Voice::live() const {
    auto mixer = mixer_.lock();
    if (!mixer || !mixer->slotAlive(index_, generation_)) return nullptr;
    return mixer;
}

bool Voice::valid() const { return live() != nullptr; }

void Voice::setVolume(float volume) {
    if (auto m = live())
        m->slot(index_).volume.store(std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f);
}

float Voice::volume() const {
    auto m = live();
    return m ? m->slot(index_).volume.load() : 0.0f;
}

void Voice::setPan(float pan) {
    if (auto m = live())
        m->slot(index_).pan.store(std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f);
}

float Voice::pan() const {
    auto m = live();
    return m ? m->slot(index_).pan.load() : 0.0f;
}

void Voice::fadeOutAndDestroy() {
    if (auto m = live()) m->fadeOutSlot(index_, generation_);
    // Emptying the handle without releaseSlot() keeps the destructor from cutting the fade short.
    mixer_.reset();
    index_ = -1;
}

void Voice::destroy() {
    // A second call finds mixer_ empty and does nothing.
    if (auto m = mixer_.lock()) m->releaseSlot(index_, generation_);
    mixer_.reset();
    index_ = -1;
}

}  // namespace engine
