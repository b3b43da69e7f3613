#pragma once
// The game's command line: options for a run, or the `prefs` subcommand.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;  // empty: the per-user preference path
    bool headless = false;
    int width = 1280, height = 720;
    std::string scriptPath;
    std::string sceneName;  // empty: the start scene
    bool autodrive = false;
    bool stats = false;
    bool uncapped = false;  // no 60 fps pacer and no vsync (for measuring)
    bool gles = false;      // render through OpenGL ES 3.0 instead of desktop OpenGL
    int adFillMs = 1500;
    std::string adLogPath;
    std::string tracePath;  // --trace: per-frame CSV of the player car in a race
    bool help = false, version = false;

    // `drift replay FILE [--headless --verify]`
    bool replayCommand = false;
    std::string replayPath;
    bool verify = false;

    // `drift prefs ...`
    bool prefsCommand = false;
    std::vector<std::string> prefsArgs;

    // `drift save export FILE | import FILE`
    bool saveCommand = false;
    std::vector<std::string> saveArgs;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: bad usage (exit 2)
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
std::string versionText();

}  // namespace app
