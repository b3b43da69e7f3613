// A replay file of arbitrary bytes: decoded, or refused with one line. Each input is tried as it
// is and again with its last four bytes replaced by the right checksum, so mutations reach the
// decoder behind the checksum. Whatever decodes encodes to a file that decodes to the same run.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/replay/ReplayCodec.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void tryDecode(const std::vector<uint8_t>& bytes) {
    using Status = game::ReplayDecodeResult::Status;
    const game::ReplayDecodeResult decoded = game::ReplayCodec::decode(bytes);
    if (decoded.status != Status::Ok) {
        fuzz::check(!decoded.error.empty(), "a refused replay gives no reason");
        fuzz::check(decoded.error.find('\n') == std::string::npos,
                    "a refused replay's reason is more than one line");
        return;
    }
    const std::vector<uint8_t> again = game::ReplayCodec::encode(decoded.run);
    const game::ReplayDecodeResult redecoded = game::ReplayCodec::decode(again);
    fuzz::check(redecoded.status == Status::Ok, "a decoded run does not decode once encoded");
    fuzz::check(game::ReplayCodec::encode(redecoded.run) == again,
                "a decoded run changes on its way through the file");
    fuzz::check(redecoded.run.inputs == decoded.run.inputs, "the inputs change through the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    tryDecode(bytes);
    if (bytes.size() >= 4) {
        const size_t body = bytes.size() - 4;
        const uint32_t crc = game::ReplayCodec::crc32(bytes.data(), body);
        for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<uint8_t>(crc >> (8 * i));
        tryDecode(bytes);
    }
    return 0;
}
