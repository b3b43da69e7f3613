// A track file of arbitrary bytes: the loader either returns a track that satisfies its own rules
// or throws the one content error; nothing else may escape, crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/base/ContentError.h"
#include "content/base/JsonFile.h"
#include "content/track/TrackLoader.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const content::TrackData track =
            content::parseTrack(content::parseJsonText(text, "fuzz.json"), "fuzz.json", "track01");
        const float length = track.centerLine().length();
        fuzz::check(length >= content::kMinTrackLength && length <= content::kMaxTrackLength,
                    "an accepted track's route is out of the length limits");
        fuzz::check(track.driftZones.size() >= static_cast<size_t>(content::kMinDriftZones),
                    "an accepted track has too few drift zones");
    } catch (const content::ContentError&) {
    }
    return 0;
}
