#pragma once
// The game's command line: the options of a run, or one of the subcommands `prefs`, `replay` and
// `save`. docs/automation.md is its contract; usageText() prints the same (a test compares them).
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

    // `drift replay FILE [--headless --verify] [--size WxH]`
    bool replayCommand = false;
    std::string replayPath;
    bool verify = false;

    // `drift prefs ...`
    bool prefsCommand = false;
    std::vector<std::string> prefsArgs;
    bool prefsForce = false;  // --force: store keys the game never reads too

    // `drift save [--data-dir DIR] export FILE | import FILE`
    bool saveCommand = false;
    std::vector<std::string> saveArgs;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: bad usage (exit 2)
};

// `args` without the program name. Every value is checked here (sizes, numbers, scene names), so
// a bad command line stops before a window opens or a file is touched.
ParseResult parseCommandLine(const std::vector<std::string>& args);
// What --help prints: every form, option, script command and condition.
std::string usageText();
std::string versionText();

}  // namespace app
