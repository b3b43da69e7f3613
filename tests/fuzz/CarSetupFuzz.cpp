// A car set-up file of arbitrary bytes: a set-up or the one content error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/base/ContentError.h"
#include "content/car/CarSetupLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        content::parseCarSetup(text, "fuzz.json");
    } catch (const content::ContentError&) {
    }
    return 0;
}
