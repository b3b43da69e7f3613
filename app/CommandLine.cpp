/*
 * Turns the argument list into Options or an error text. An optional first word (prefs, replay or
 * save) picks a mode, then a loop reads the rest from left to right. The first matching branch of
 * the else-if chain wins, so the order of the branches decides which options a mode accepts.
 * Parsing stops at the first error and returns the options filled so far, so they are complete
 * only when no error is set. Help and version are merely recorded as flags; nothing here prints or
 * exits.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "game/core/GameVersion.h"

namespace app {
namespace {
// Accepts a string only when all of it is one int: "1500" passes, while "1500ms", "+5", an empty
// string and a number too large for int fail. A failure may still have written out: "12x" leaves
// 12 there.
bool parseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// Splits at the first lowercase x, so "1280x720" gives 1280 and 720, and "1280x720x2" fails
// because "720x2" is not a whole number. Both sides must lie in 64 to 16384, ends included. w and
// h can be changed even when the result is false.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parseInt(s.substr(0, x), w) && parseInt(s.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 16384 && h <= 16384;
}
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    size_t i = 0;
    // A mode word counts only as the very first argument; after an option, "replay" is an unknown
    // argument.
    if (!args.empty() && args[0] == "prefs") {
        o.prefsCommand = true;
        i = 1;
    } else if (!args.empty() && args[0] == "replay") {
        o.replayCommand = true;
        // rfind with position 0 is a starts-with test, so "replay --verify" is told that the file
        // is missing instead of taking the option as a file name. The comma in the return sets the
        // message, then returns r.
        if (args.size() < 2 || args[1].rfind("--", 0) == 0)
            return r.error = "replay needs a FILE: drift replay FILE [--headless --verify]", r;
        o.replayPath = args[1];
        i = 2;
    } else if (!args.empty() && args[0] == "save") {
        o.saveCommand = true;
        i = 1;
    }
    // Takes the next argument even when it starts with a dash, which is what lets "--ad-fill-ms
    // -1" through. It leaves i on the value, and the loop's own ++i then moves past it.
    auto needValue = [&](const std::string& opt, std::string& out) {
        if (i + 1 >= args.size()) {
            r.error = "option " + opt + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        // Stays bound to the option itself when needValue advances i, so later messages still name
        // the option.
        const std::string& a = args[i];
        std::string v;
        // Tested ahead of the mode branches, so every mode accepts it.
        if (a == "--data-dir") {
            if (!needValue(a, o.dataDir)) return r;
            if (o.dataDir.empty()) return r.error = "--data-dir needs a non-empty directory", r;
        } else if (o.saveCommand) {
            // Save takes every remaining argument here, and --force stays in the list: "save
            // export f --force" gives saveArgs export, f, --force. Their number and order are not
            // checked.
            if (a.rfind("--", 0) == 0 && a != "--force")
                return r.error = "unknown option for save: " + a, r;
            o.saveArgs.push_back(a);
        } else if (o.prefsCommand && a == "--force") {
            // Unlike for save, this becomes a flag and does not appear in prefsArgs.
            o.prefsForce = true;
        } else if (o.prefsCommand) {
            if (a.rfind("--", 0) == 0) return r.error = "unknown option for prefs: " + a, r;
            o.prefsArgs.push_back(a);
        } else if (o.replayCommand && a == "--verify") {
            o.verify = true;
        } else if (o.replayCommand && a != "--headless" && a != "--size") {
            // A gate for replay: --headless and --size pass on to the general branches below, and
            // everything else, a second file name or --help included, is refused. A new replay
            // option has to be let through here as well.
            return r.error = "unknown option for replay: " + a + " (--headless, --verify, --size)",
                   r;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            if (!needValue(a, v)) return r;
            if (!parseSize(v, o.width, o.height))
                return r.error = "--size wants WIDTHxHEIGHT (e.g. 1280x720), got \"" + v + "\"", r;
        } else if (a == "--script") {
            if (!needValue(a, o.scriptPath)) return r;
        } else if (a == "--scene") {
            if (!needValue(a, o.sceneName)) return r;
            if (o.sceneName != "Start" && o.sceneName != "Menu" && o.sceneName != "Race")
                return r.error = "--scene wants Start, Menu or Race, got \"" + o.sceneName + "\"",
                       r;
        } else if (a == "--autodrive") {
            o.autodrive = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (a == "--gles") {
            o.gles = true;
        } else if (a == "--ad-fill-ms") {
            if (!needValue(a, v)) return r;
            // Negative numbers are accepted on purpose: they mean that a request never fills.
            if (!parseInt(v, o.adFillMs))
                return r.error = "--ad-fill-ms wants an integer, got \"" + v + "\"", r;
        } else if (a == "--ad-log") {
            if (!needValue(a, o.adLogPath)) return r;
        } else if (a == "--trace") {
            if (!needValue(a, o.tracePath)) return r;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad argument after --help still gives an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            return r.error = "unknown argument: " + a + " (see --help)", r;
        }
    }
    // Checked after the loop so that --verify and --headless may come in either order. Only the
    // replay branch sets verify, so the message can name replay.
    if (o.verify && !o.headless)
        return r.error = "replay --verify re-drives the run without a window: add --headless", r;
    return r;
}

// The options and modes are listed by hand, so a change in parseCommandLine, or to the default
// size, needs the same change here. The raw string ends at the first closing parenthesis followed
// by a double quote, so the text must not contain that pair.
std::string usageText() {
    return R"(Drift Zones - a car drifting game

usage:
  drift [options]                       play (window; the start scene first)
  drift prefs [--data-dir DIR]          list every stored key, one "key=value" a line
  drift prefs [--data-dir DIR] KEY      print the stored value of KEY (exit 1 when absent)
  drift prefs [--data-dir DIR] [--force] KEY=VALUE [KEY=VALUE ...]   store 32-bit integers (exit 2,
                                        nothing written, when the store is in use or cannot be made,
                                        or for a key the game never reads unless --force)
  drift replay FILE [--size WxH]        watch a recorded run (replays/ in the data dir)
  drift replay FILE --headless --verify re-drive it and check every recorded state: exit 0 all
                                        match, 1 at the first difference (tick and field named),
                                        2 a bad file or one of another physics format
  drift save [--data-dir DIR] export FILE | import FILE [--force]   copy saved progress out to a
                                        new FILE / check FILE and put it in place (the old one
                                        becomes a backup; --force: even when it keeps none of the
                                        keys saved now)

options:
  --data-dir DIR    where saved progress lives (created if missing)
  --headless        no window and no GPU (a virtual screen of --size)
  --size WxH        window size, or the virtual screen's when headless (default 1280x720)
  --script FILE     run the script; the game quits at its end
  --scene NAME      start in Start, Menu or Race instead of the start scene
  --autodrive       the driving bot drives the player car whenever a race runs
  --stats           at exit print one JSON line of run statistics
  --uncapped        do not pace frames to 60 per second (for measuring)
  --gles            render with OpenGL ES 3.0, as on a phone (a -DDRIFT_GLES=ON build always does)
  --ad-fill-ms N    the offline ad network fills a request after N ms (negative: never)
  --ad-log FILE     append one JSON line per ad request
  --trace FILE      write one CSV line per race frame about the player car
  --help, --version

exit status: 0 normal quit or script met every expectation; 1 an expectation failed;
2 bad usage, a bad script, bad data or a --trace or --ad-log file that cannot be written.

script commands (one a line; blank lines and lines starting with # are ignored; time passes only
in frames, wait, hold and until, 1/60 s a frame when headless):
  frames N                  run N frames
  wait SECONDS              run round(SECONDS x 60) frames
  tap NAME                  press and release on the active, interactable button named NAME (object
                            name or label text); the click is handled at once, no game time passes
  pointer X Y               move the pointer to screen pixel (X, Y), origin top-left
  pointer down | up         press / release the pointer where it is; handled at once, like tap
  touch ID down X Y | touch ID move X Y | touch ID up
                            a finger (ID 1-9) of a touch screen, several at once; handled at once
  key KEY down | up         press / release a key: up down left right space shift enter escape tab
                            ctrl alt backspace f1..f12, letters and digits
  hold KEY SECONDS          key down, run the frames, key up
  pad button NAME down | up press / release a button of the virtual game controller (plugged in
                            on first use): a b x y leftshoulder rightshoulder back start dpup
                            dpdown dpleft dpright
  pad axis NAME VALUE       move an axis of the virtual controller: leftx lefty rightx righty
                            (-1 to 1, right and down positive), lefttrigger righttrigger (0 to 1)
  pad connect | disconnect  plug the virtual controller in / pull it out
  autodrive on | off        the driving bot takes / gives back the player car
  until CONDITION SECONDS   run frames until CONDITION holds (fails after SECONDS of game time)
  expect CONDITION          fail unless CONDITION holds now
  screenshot FILE           write a PNG of the current frame (needs a window, not --headless)
  log TEXT                  print TEXT to standard error
  quit                      end the run here

conditions:
  scene NAME                the active scene is NAME (Start, Menu, Race)
  active NAME | inactive NAME       an object of that name is / no such object is active
  interactable NAME | disabled NAME the active button of that name is / is not interactable
  text NAME TEXT            the active label NAME shows exactly TEXT (rest of the line)
  pref KEY OP VALUE         the stored integer (absent reads 0) compares so; OP: == != < <= > >=
  timescale VALUE           the time scale equals VALUE
  sound NAME                a sound of that name is playing now (drift-tick, zone-enter, music, ...)
)";
}

// Adds no newline, unlike usageText, whose text ends with one.
std::string versionText() { return std::string("drift ") + game::kGameVersion; }

}  // namespace app
