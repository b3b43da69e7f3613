/*
 * Loads tracks, practice pad, cars and body styles in one pass into a single read-only object. The
 * styles come from one file and are matched to cars by name, so cars[i] and bodies[i] belong
 * together.
 */
#include "content/car/RaceContent.h"

#include <filesystem>

#include "content/base/ContentError.h"
#include "content/base/ContentPaths.h"
#include "content/car/CarSetupLoader.h"
#include "content/track/TrackLoader.h"

namespace content {

std::shared_ptr<const RaceContent> RaceContent::load() {
    auto out = std::make_shared<RaceContent>();
    for (int i = 0; i < kTracks; ++i)
        out->tracks.push_back(
            std::make_shared<const TrackData>(loadTrack(ContentPaths::trackFile(i))));
    out->practice = PracticePadData::load(ContentPaths::practiceFile());
    const std::string bodiesPath = ContentPaths::bodiesFile();
    const auto styles = CarBodyStyle::loadAll(bodiesPath);
    for (int i = 0; i < kCars; ++i) {
        const std::string path = ContentPaths::carFile(i);
        out->cars.push_back(loadCarSetup(path));
        // A path ending in car03.json gives the stem "car03", the key its style must have.
        const std::string stem = std::filesystem::path(path).stem().string();
        auto style = styles.find(stem);
        if (style == styles.end())
            throw ContentError(bodiesPath, stem, "is missing (every car needs a body)");
        out->bodies.push_back(style->second);
    }
    return out;
}

std::shared_ptr<const RaceContent> RaceContent::shared() {
    // Initialised once even if threads race here; if load throws, the next call tries again.
    static std::shared_ptr<const RaceContent> content = load();
    return content;
}

}  // namespace content
