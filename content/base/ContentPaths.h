#pragma once
// Where the game's data files are: DRIFT_CONTENT_DIR when set (an installed game), else the
// content folder of the source tree the game was built from.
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
