#pragma once
// Where the game's data files are: DRIFT_CONTENT_DIR when set, else found from the executable
// (the build tree's data/ copy, or an installed game's ../share/drift-zones/data), and on Android
// the APK's assets. Every file is read through engine::files (SDL's RWops).
#include <string>

namespace content {

class ContentPaths {
  public:
    static std::string root();
    // "tracks/track03.json" for track index 2.
    static std::string trackFile(int index);
    // "cars/car05.json" for car index 4.
    static std::string carFile(int index);
    static std::string practiceFile();
    static std::string bodiesFile();
    // Joins a relative path onto the root.
    static std::string path(const std::string& relative);
};

}  // namespace content
