// controls.json of arbitrary bytes (see SettingsFileFuzz.h for what must hold).
#include "tests/fuzz/SettingsFileFuzz.h"
#include "touch/input/ControlBindings.h"

// Puts the bytes through the loader and, if nothing was logged, sends the bindings now current
// through toJson and fromJson and demands an equal result. A load that logged a line ends there,
// with no round trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using touch::ControlBindings;
    const bool read =
        fuzz::loadsInOneLine(data, size, ControlBindings::kFileName,
                             [](const std::string& dir) { ControlBindings::load(dir); });
    if (read) {
        const ControlBindings loaded = ControlBindings::current();
        std::string error;
        const auto again = ControlBindings::fromJson(loaded.toJson(), error);
        fuzz::check(again.has_value(), "bindings the game read do not read back once written");
        // The check above aborts when again is empty, so the dereference here has a value.
        fuzz::check(*again == loaded, "bindings change on their way through the file");
    }
    return 0;
}
