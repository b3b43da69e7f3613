#pragma once
// The signature of everything that makes sound: fill `frames` stereo frames (left, right
// interleaved) at `sampleRate`. The buffer arrives zeroed. It runs on the audio thread, so it must
// not allocate, lock or block.
#include <functional>

namespace engine {

using Generator = std::function<void(float* stereoInterleaved, int frames, int sampleRate)>;

}  // namespace engine
