#pragma once
// Scripted runs: one command a line, parsed whole before the run starts so a bad line is reported
// before anything happens.
#include <string>
#include <vector>

namespace app {

struct Condition {
    enum class Kind {
        Scene,
        Active,
        Inactive,
        Interactable,
        Disabled,
        Text,
        Pref,
        TimeScale,
        Sound
    } kind;
    std::string name;  // scene, object, button or label name, or pref key
    std::string text;  // Text: the expected text; Pref: the operator
    double value = 0;  // Pref / TimeScale
};

struct ScriptCommand {
    enum class Kind {
        Frames,
        Tap,
        PointerMove,
        PointerDown,
        PointerUp,
        Touch,
        Key,
        Hold,
        Pad,
        Autodrive,
        Until,
        Expect,
        Screenshot,
        Log,
        Quit
    } kind;
    int line = 0;
    std::string source;  // the line as written, for messages
    int frames = 0;      // Frames, Hold (frames to run), Until (frame budget)
    int x = 0, y = 0;
    int finger = 0;                                           // Touch: 1..9
    enum class Phase { Down, Move, Up } phase = Phase::Down;  // Touch
    std::string arg;    // Tap name, Key name, Pad button or axis name (any name engine::keyFromName
                        // knows), Screenshot path, Log text
    bool flag = false;  // Key down / Autodrive on / Pad button down
    enum class PadPart { Button, Axis, Connect, Disconnect } padPart = PadPart::Button;  // Pad
    double value = 0;  // Pad axis value
    Condition condition;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when the script is bad
};

ParsedScript parseScript(const std::string& text);
int secondsToFrames(double seconds);  // round(seconds × 60)

}  // namespace app
