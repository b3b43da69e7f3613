/*
 * Plays a parsed script against a ScriptHost, one command after another in the caller's thread.
 * Game time moves only where runFrame is called here, in `frames`, `wait`, `hold` and `until`; the
 * other commands call the host or the log without running a frame themselves. evaluate() answers
 * both `expect`, which asks once, and `until`, which asks again after each frame. The first
 * failure ends the run with a message naming the script line.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace app {

// Only reads from the host and runs no frame. `actual` is filled whether or not the condition
// holds, so a caller can quote what was last seen.
bool evaluate(const Condition& c, ScriptHost& host, std::string& actual) {
    using K = Condition::Kind;
    switch (c.kind) {
        case K::Scene:
            actual = "scene is " + host.sceneName();
            return host.sceneName() == c.name;
        case K::Active:
        // Both kinds share one query: the result is true when the state found equals the state
        // asked for.
        case K::Inactive: {
            bool active = host.objectActive(c.name);
            actual = c.name + (active ? " is active" : " is not active");
            return active == (c.kind == K::Active);
        }
        case K::Interactable:
        case K::Disabled: {
            auto state = host.buttonInteractable(c.name);
            // A button that is not there meets neither condition, so `disabled` fails too and
            // cannot pass on a misspelt name.
            if (!state) {
                actual = "no active button " + c.name;
                return false;
            }
            actual = c.name + (*state ? " is interactable" : " is not interactable");
            return *state == (c.kind == K::Interactable);
        }
        case K::Text: {
            auto text = host.labelText(c.name);
            // A missing label differs from an empty one: expecting empty text still fails when no
            // active label has the name.
            if (!text) {
                actual = "no active label " + c.name;
                return false;
            }
            actual = c.name + " shows \"" + *text + "\"";
            return *text == c.text;
        }
        case K::Pref: {
            // A double holds every 32-bit integer exactly, so == and != are exact here.
            double v = host.pref(c.name);
            actual = c.name + " is " + std::to_string(static_cast<long long>(v));
            const std::string& op = c.text;
            if (op == "==") return v == c.value;
            if (op == "!=") return v != c.value;
            if (op == "<") return v < c.value;
            if (op == "<=") return v <= c.value;
            if (op == ">") return v > c.value;
            // What remains is ">=", as parseCondition lets only six operators through.
            return v >= c.value;
        }
        case K::Sound: {
            const std::vector<std::string> playing = host.playingSounds();
            actual = "playing:";
            for (const std::string& s : playing) actual += " " + (s.empty() ? "(unnamed)" : s);
            return std::find(playing.begin(), playing.end(), c.name) != playing.end();
        }
        case K::TimeScale: {
            float ts = host.timeScale();
            actual = "time scale is " + std::to_string(ts);
            // The host gives a float and the script a double, so they are compared with a
            // tolerance: 0.2 as a float is about 0.200000003, which would not equal 0.2.
            return std::fabs(ts - c.value) < 1e-6;
        }
    }
    return false;
}

ScriptResult runScript(const ParsedScript& script, ScriptHost& host, const std::string& scriptName,
                       std::ostream& logOut) {
    using K = ScriptCommand::Kind;
    // Builds, for example, "run.txt:12: expect scene Menu: expectation failed (scene is Race)".
    auto fail = [&](const ScriptCommand& cmd, const std::string& why) {
        return ScriptResult{
            1, scriptName + ":" + std::to_string(cmd.line) + ": " + cmd.source + ": " + why};
    };
    // Asks before each frame, so no further frame runs once a quit is requested; a count of 0 runs
    // none.
    auto frames = [&](int n) {
        for (int i = 0; i < n && !host.quitRequested(); ++i) host.runFrame();
    };
    for (const ScriptCommand& cmd : script.commands) {
        // A quit by the game ends the script without a failure: the commands left are skipped and
        // the status stays 0.
        if (host.quitRequested()) break;
        switch (cmd.kind) {
            case K::Frames:
                frames(cmd.frames);
                break;
            case K::Tap:
                if (auto err = host.tap(cmd.arg); !err.empty()) return fail(cmd, err);
                break;
            case K::PointerMove:
                host.pointerMove(cmd.x, cmd.y);
                break;
            case K::PointerDown:
                host.pointerButton(true);
                break;
            case K::PointerUp:
                host.pointerButton(false);
                break;
            case K::Touch:
                if (cmd.phase == ScriptCommand::Phase::Down)
                    host.fingerDown(cmd.finger, cmd.x, cmd.y);
                else if (cmd.phase == ScriptCommand::Phase::Move)
                    host.fingerMove(cmd.finger, cmd.x, cmd.y);
                else
                    host.fingerUp(cmd.finger);
                break;
            case K::Key:
                host.key(cmd.arg, cmd.flag);
                break;
            case K::Hold:
                host.key(cmd.arg, true);
                frames(cmd.frames);
                // Sent even when a quit cut the frames short, so the key is not left down.
                host.key(cmd.arg, false);
                break;
            case K::Pad: {
                using Part = ScriptCommand::PadPart;
                // The parser sets one of four parts; what is neither button nor axis is connect or
                // disconnect, told apart by the bool.
                std::string err = cmd.padPart == Part::Button ? host.padButton(cmd.arg, cmd.flag)
                                  : cmd.padPart == Part::Axis
                                      ? host.padAxis(cmd.arg, static_cast<float>(cmd.value))
                                      : host.padConnect(cmd.padPart == Part::Connect);
                if (!err.empty()) return fail(cmd, err);
                break;
            }
            case K::Autodrive:
                if (auto err = host.autodrive(cmd.flag); !err.empty()) return fail(cmd, err);
                break;
            case K::Until: {
                std::string actual;
                // Looked at before any frame, so a condition that already holds costs no time and
                // a limit of 0 seconds is a plain check.
                bool ok = evaluate(cmd.condition, host, actual);
                // A limit of 2 s allows 120 frames, with a look after each. A quit request also
                // ends the wait, and an unmet condition is then still reported as a failure.
                for (int i = 0; !ok && i < cmd.frames && !host.quitRequested(); ++i) {
                    host.runFrame();
                    ok = evaluate(cmd.condition, host, actual);
                }
                if (!ok) return fail(cmd, "not met in time (" + actual + ")");
                break;
            }
            case K::Expect: {
                std::string actual;
                if (!evaluate(cmd.condition, host, actual))
                    return fail(cmd, "expectation failed (" + actual + ")");
                break;
            }
            case K::Screenshot:
                if (auto err = host.screenshot(cmd.arg); !err.empty()) return fail(cmd, err);
                break;
            case K::Log:
                logOut << cmd.arg << "\n";
                break;
            case K::Quit:
                // A default result has status 0 and no message, the same as reaching the end of
                // the script.
                return {};
        }
    }
    return {};
}

}  // namespace app
