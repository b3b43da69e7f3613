#pragma once
// The two groups a player sets the volume of: music, and every other sound (the car, the cues,
// the menus). A voice also says whether it stops with the world's audio pause: the car does, a
// finish fanfare or a menu click played on a frozen screen does not.
#include <string>

namespace engine {

enum class AudioBus { Effects = 0, Music = 1 };
inline constexpr int kAudioBusCount = 2;

struct VoiceOptions {
    AudioBus bus = AudioBus::Effects;
    bool followsPause = true;
    std::string name;  // what tests and tools see in the mixer's list of playing sounds
};

}  // namespace engine
