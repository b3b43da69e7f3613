/*
 * Turns script text into a list of commands, with names, numbers and ranges checked up front.
 * parseScript cuts the text into lines and gives each to parseLine, which picks the command by its
 * first word and leaves the conditions of `until` and `expect` to parseCondition. These helpers
 * report a bad line by throwing LineError, which parseScript catches and turns into one message
 * with the line number. Durations become frame counts here, so the runner counts frames and never
 * seconds.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/input/GamepadNames.h"
#include "engine/input/Key.h"

namespace app {
namespace {
// Every character the word splitter treats as a blank, so a line of blanks is empty everywhere.
constexpr const char* kBlanks = " \t\r\v\f";

// A string of blanks alone gives an empty string; the early return is needed because substr would
// throw on a start of npos.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// Runs of blanks count as one separator and leave no empty words, so a word's place does not
// depend on spacing.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The text after the first n words, as written.
std::string restAfter(const std::string& s, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = s.find_first_not_of(kBlanks, pos);
        pos = s.find_first_of(kBlanks, pos);
        // The text ended with the n-th word, so nothing follows it: "text Title" with n = 2 gives
        // an empty rest.
        if (pos == std::string::npos) return "";
    }
    // Further blanks belong to the text: "log" followed by two blanks and "hi" keeps one blank
    // before "hi".
    if (pos < s.size()) ++pos;  // exactly one separating blank
    return s.substr(pos);
}

// The whole word must be a number: "5x" stops strtod at the x and is refused. `out` may be
// overwritten even when the result is false.
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and gives infinity on overflow; isfinite keeps these out,
    // so the range checks of the callers need not think of NaN.
    return end && *end == '\0' && std::isfinite(out);
}

// Takes whole numbers from 0 to 100000000, however written: "3.0" and "1e2" pass, "2.5" and "-1"
// do not. The range is checked before the cast, since casting a double that does not fit an int is
// undefined.
bool toInt(const std::string& s, int& out) {
    double d;
    if (!toNumber(s, d) || d != std::floor(d) || d < 0 || d > 1e8) return false;
    out = static_cast<int>(d);
    return true;
}

// Thrown for a bad line with only the reason in it; parseScript adds the line number and the line
// itself.
struct LineError {
    std::string message;
};

// `body` is the condition without its command word, and without the seconds in the case of
// `until`. Both commands share this, so a condition reads the same in either.
Condition parseCondition(const std::string& body) {
    auto w = words(body);
    if (w.empty()) throw LineError{"missing condition"};
    Condition c{};
    const std::string& k = w[0];
    // The count includes the condition word, hence the minus one in the message. Names here are
    // single words: "scene Main Menu" has three words where two are wanted and is refused.
    auto needName = [&](size_t count) {
        if (w.size() != count)
            throw LineError{"condition \"" + k + "\" wants " + std::to_string(count - 1) +
                            " argument(s)"};
    };
    if (k == "scene") {
        needName(2);
        c.kind = Condition::Kind::Scene;
        c.name = w[1];
    } else if (k == "active" || k == "inactive" || k == "interactable" || k == "disabled") {
        needName(2);
        c.kind = k == "active"         ? Condition::Kind::Active
                 : k == "inactive"     ? Condition::Kind::Inactive
                 : k == "interactable" ? Condition::Kind::Interactable
                                       : Condition::Kind::Disabled;
        c.name = w[1];
    } else if (k == "text") {
        if (w.size() < 2) throw LineError{"condition \"text\" wants a label name and the text"};
        c.kind = Condition::Kind::Text;
        c.name = w[1];
        // Taken from the body and not from the split words, so blanks inside the expected text
        // survive. With no text after the label name, the condition expects an empty label.
        c.text = restAfter(body, 2);
    } else if (k == "pref") {
        needName(4);
        c.kind = Condition::Kind::Pref;
        c.name = w[1];
        c.text = w[2];
        static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
        bool ok = false;
        for (const char* op : ops) ok = ok || c.text == op;
        // evaluate() treats any operator it does not recognise as ">=", so only these six may get
        // past here.
        if (!ok) throw LineError{"unknown comparison \"" + c.text + "\" (use == != < <= > >=)"};
        // Preferences are read as 32-bit integers, so a fraction such as 2.5 is refused at once.
        if (!toNumber(w[3], c.value) || c.value != std::floor(c.value))
            throw LineError{"\"" + w[3] + "\" is not an integer"};
    } else if (k == "sound") {
        needName(2);
        c.kind = Condition::Kind::Sound;
        c.name = w[1];
    } else if (k == "timescale") {
        needName(2);
        c.kind = Condition::Kind::TimeScale;
        if (!toNumber(w[1], c.value)) throw LineError{"\"" + w[1] + "\" is not a number"};
    } else {
        throw LineError{"unknown condition \"" + k + "\""};
    }
    return c;
}

// The largest window side, so a pointer position always lies on some screen.
constexpr double kMaxPixel = 16384;

// Expects a trimmed line that starts with the command word; the `until` branch and restAfter's
// results rely on that. Fields a command does not use keep their defaults.
ScriptCommand parseLine(const std::string& line) {
    auto w = words(line);
    if (w.empty()) throw LineError{"empty command"};
    ScriptCommand cmd{};
    const std::string& k = w[0];
    auto want = [&](size_t n) {
        if (w.size() != n)
            throw LineError{"\"" + k + "\" wants " + std::to_string(n - 1) + " argument(s), got " +
                            std::to_string(w.size() - 1)};
    };
    // The upper bound of 1000000 s gives 60000000 frames, which still fits an int.
    auto seconds = [&](const std::string& s) {
        double d;
        if (!toNumber(s, d) || d < 0 || d > 1e6)
            throw LineError{"\"" + s + "\" is not a number of seconds"};
        return secondsToFrames(d);
    };
    if (k == "frames") {
        want(2);
        cmd.kind = ScriptCommand::Kind::Frames;
        if (!toInt(w[1], cmd.frames)) throw LineError{"\"" + w[1] + "\" is not a frame count"};
    } else if (k == "wait") {
        want(2);
        cmd.kind = ScriptCommand::Kind::Frames;
        cmd.frames = seconds(w[1]);
    } else if (k == "tap") {
        if (w.size() < 2) throw LineError{"\"tap\" wants a button name"};
        cmd.kind = ScriptCommand::Kind::Tap;
        // The rest of the line is one name, so a button called "New Game" needs no quotes.
        cmd.arg = restAfter(line, 1);
    } else if (k == "pointer") {
        if (w.size() == 2 && (w[1] == "down" || w[1] == "up")) {
            cmd.kind =
                w[1] == "down" ? ScriptCommand::Kind::PointerDown : ScriptCommand::Kind::PointerUp;
        } else {
            // Any other two-word form, such as "pointer left", fails here on the argument count.
            want(3);
            cmd.kind = ScriptCommand::Kind::PointerMove;
            double x, y;
            if (!toNumber(w[1], x) || !toNumber(w[2], y))
                throw LineError{"pointer wants X Y in pixels, or down/up"};
            // Checked before rounding, so the casts to int cannot overflow. Fractions are allowed
            // and rounded to the nearest pixel: 12.5 becomes 13.
            if (x < 0 || y < 0 || x > kMaxPixel || y > kMaxPixel)
                throw LineError{"pointer position out of range (0 to 16384 pixels)"};
            cmd.x = static_cast<int>(std::lround(x));
            cmd.y = static_cast<int>(std::lround(y));
        }
    } else if (k == "touch") {
        // touch ID down X Y | touch ID move X Y | touch ID up
        if (w.size() < 3) throw LineError{"touch wants ID down X Y, ID move X Y or ID up"};
        cmd.kind = ScriptCommand::Kind::Touch;
        if (!toInt(w[1], cmd.finger) || cmd.finger < 1 || cmd.finger > 9)
            throw LineError{"a finger ID is 1 to 9, got \"" + w[1] + "\""};
        if (w[2] == "up") {
            want(3);
            cmd.phase = ScriptCommand::Phase::Up;
        } else if (w[2] == "down" || w[2] == "move") {
            want(5);
            cmd.phase = w[2] == "down" ? ScriptCommand::Phase::Down : ScriptCommand::Phase::Move;
            double x, y;
            if (!toNumber(w[3], x) || !toNumber(w[4], y))
                throw LineError{"touch wants X Y in pixels"};
            if (x < 0 || y < 0 || x > kMaxPixel || y > kMaxPixel)
                throw LineError{"touch position out of range (0 to 16384 pixels)"};
            cmd.x = static_cast<int>(std::lround(x));
            cmd.y = static_cast<int>(std::lround(y));
        } else {
            throw LineError{"touch wants down, move or up, got \"" + w[2] + "\""};
        }
    } else if (k == "key") {
        want(3);
        cmd.kind = ScriptCommand::Kind::Key;
        cmd.arg = w[1];
        // The host's key call returns nothing, so a misspelt name has to be caught while parsing
        // or it could not be reported as an error.
        if (!engine::keyFromName(cmd.arg)) throw LineError{"unknown key \"" + cmd.arg + "\""};
        if (w[2] != "down" && w[2] != "up")
            throw LineError{"key wants down or up, got \"" + w[2] + "\""};
        cmd.flag = w[2] == "down";
    } else if (k == "hold") {
        want(3);
        cmd.kind = ScriptCommand::Kind::Hold;
        cmd.arg = w[1];
        if (!engine::keyFromName(cmd.arg)) throw LineError{"unknown key \"" + cmd.arg + "\""};
        // The length is in seconds, as for `wait`: "hold NAME 0.5" presses the key for 30 frames.
        cmd.frames = seconds(w[2]);
    } else if (k == "pad") {
        // pad button NAME down|up | pad axis NAME VALUE | pad connect | pad disconnect
        if (w.size() < 2) throw LineError{"pad wants button, axis, connect or disconnect"};
        cmd.kind = ScriptCommand::Kind::Pad;
        using Part = ScriptCommand::PadPart;
        if (w[1] == "connect" || w[1] == "disconnect") {
            want(2);
            cmd.padPart = w[1] == "connect" ? Part::Connect : Part::Disconnect;
        } else if (w[1] == "button") {
            want(4);
            cmd.padPart = Part::Button;
            cmd.arg = w[2];
            if (!engine::gamepadButtonFromName(cmd.arg))
                throw LineError{"unknown pad button \"" + cmd.arg +
                                "\" (use: " + engine::gamepadButtonNames() + ")"};
            if (w[3] != "down" && w[3] != "up")
                throw LineError{"pad button wants down or up, got \"" + w[3] + "\""};
            cmd.flag = w[3] == "down";
        } else if (w[1] == "axis") {
            want(4);
            cmd.padPart = Part::Axis;
            cmd.arg = w[2];
            auto axis = engine::gamepadAxisFromName(cmd.arg);
            if (!axis)
                throw LineError{"unknown pad axis \"" + cmd.arg +
                                "\" (use: " + engine::gamepadAxisNames() + ")"};
            // Triggers rest at 0 and go one way, sticks go both ways: -0.5 is fine for a stick and
            // refused for a trigger.
            bool trigger = *axis == engine::GamepadAxis::LeftTrigger ||
                           *axis == engine::GamepadAxis::RightTrigger;
            if (!toNumber(w[3], cmd.value) || cmd.value > 1 || cmd.value < (trigger ? 0 : -1))
                throw LineError{std::string("pad axis value is ") +
                                (trigger ? "0 to 1 for a trigger" : "-1 to 1 for a stick") +
                                ", got \"" + w[3] + "\""};
        } else {
            throw LineError{"pad wants button, axis, connect or disconnect, got \"" + w[1] + "\""};
        }
    } else if (k == "autodrive") {
        want(2);
        if (w[1] != "on" && w[1] != "off") throw LineError{"autodrive wants on or off"};
        cmd.kind = ScriptCommand::Kind::Autodrive;
        cmd.flag = w[1] == "on";
    } else if (k == "until") {
        if (w.size() < 3) throw LineError{"\"until\" wants a condition and a number of seconds"};
        cmd.kind = ScriptCommand::Kind::Until;
        // The last word is the time limit, even after a text condition: "until text Title Go 5"
        // waits up to 300 frames for the label Title to show "Go".
        cmd.frames = seconds(w.back());
        // The body is cut from the line as written, because joining the words again would lose the
        // spacing of an expected text.
        std::string body = trim(line.substr(line.find("until") + 5));
        // The line is trimmed and ends in the seconds, so the last match is that final word even
        // if the same digits occur earlier: "text Lap 5 5" leaves "text Lap 5".
        body = trim(body.substr(0, body.rfind(w.back())));
        cmd.condition = parseCondition(body);
    } else if (k == "expect") {
        cmd.kind = ScriptCommand::Kind::Expect;
        // A bare "expect" gives an empty body, which parseCondition refuses as a missing
        // condition.
        cmd.condition = parseCondition(restAfter(line, 1));
    } else if (k == "screenshot") {
        if (w.size() < 2) throw LineError{"\"screenshot\" wants a file name"};
        cmd.kind = ScriptCommand::Kind::Screenshot;
        cmd.arg = restAfter(line, 1);
    } else if (k == "log") {
        cmd.kind = ScriptCommand::Kind::Log;
        cmd.arg = restAfter(line, 1);
    } else if (k == "quit") {
        want(1);
        cmd.kind = ScriptCommand::Kind::Quit;
    } else {
        throw LineError{"unknown command \"" + k + "\""};
    }
    return cmd;
}
}  // namespace

// Rounds to the nearest frame at 60 a second: 0.25 s is 15 frames, while 0.008 s is 0.48 of a
// frame and becomes none.
int secondsToFrames(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

ParsedScript parseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches the one an
        // editor shows.
        ++lineNo;
        // Also drops the carriage return of files with Windows line ends, and lets a comment be
        // indented.
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        try {
            ScriptCommand cmd = parseLine(line);
            cmd.line = lineNo;
            cmd.source = line;
            out.commands.push_back(std::move(cmd));
        } catch (const LineError& e) {
            out.error = "line " + std::to_string(lineNo) + ": " + e.message + ": " + line;
            // The first bad line ends parsing, and the commands read so far are dropped so that a
            // failed parse never carries half a script.
            out.commands.clear();
            return out;
        }
    }
    return out;
}

}  // namespace app
