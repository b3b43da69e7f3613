#pragma once
// The replay file: a versioned header, the inputs as runs of equal steps per control (a held key
// is one run, a ramp is one run, so a two-minute run takes a few kilobytes), the state checks,
// the pose path, and a CRC-32 of everything before it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/RunRecording.h"

namespace game {

struct ReplayDecodeResult {
    enum class Status { Ok, Bad, OtherPhysics };
    Status status = Status::Bad;
    std::string error;  // one line, when not Ok
    RunRecording run;
};

class ReplayCodec {
  public:
    static constexpr uint16_t kFileVersion = 1;
    static std::vector<uint8_t> encode(const RunRecording& run);
    // Refuses anything that is not a whole, undamaged replay of this game's physics format.
    static ReplayDecodeResult decode(const std::vector<uint8_t>& bytes);
    // Reads and decodes a file; a missing or unreadable file is Bad with its reason.
    static ReplayDecodeResult decodeFile(const std::string& path);
    static uint32_t crc32(const uint8_t* data, size_t size);
};

}  // namespace game
