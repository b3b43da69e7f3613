// touch-layout.json of arbitrary bytes (see SettingsFileFuzz.h for what must hold).
#include "tests/fuzz/SettingsFileFuzz.h"
#include "touch/TouchLayoutStore.h"

// Has the store load the bytes, then writes the current layout as JSON, parses that and writes it
// once more. The round trip runs only when the load logged nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using touch::TouchLayoutSettings;
    using touch::TouchLayoutStore;
    const bool read =
        fuzz::loadsInOneLine(data, size, TouchLayoutStore::kFileName,
                             [](const std::string& dir) { TouchLayoutStore::load(dir); });
    if (read) {
        const std::string written = TouchLayoutStore::current().toJson();
        std::string error;
        const auto again = TouchLayoutSettings::fromJson(written, error);
        fuzz::check(again.has_value(), "a layout the game read does not read back once written");
        // Compares the two JSON texts, not the settings objects, so the writer must give identical
        // text for a layout it has just read back.
        fuzz::check(again->toJson() == written, "a layout changes on its way through the file");
    }
    return 0;
}
