// Script parsing (bad lines name their line) and running against a fake game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"

using namespace app;

// Each row is a whole script with a piece of the error it must give. The texts are matched in
// part, so a message may gain detail without breaking the table, but the quoted words and line
// numbers must stay.
TEST(ScriptParse, BadLinesNameTheLine) {
    struct Case {
        const char* script;
        const char* expect;  // substring of the error; empty = valid
    };
    // Several rows sit on either side of a limit: fingers 0 and 10 are refused where 1 and 2 pass,
    // and sticks take -1 to 1 while triggers take 0 to 1. A finger going up takes no coordinates,
    // while down and move need both. Lines of nothing but whitespace, \v and \f included, are
    // skipped like comments.
    const Case cases[] = {
        {"frames 10\nwait 0.5\n# comment\n\nquit\n", ""},
        {"frames ten\n", "line 1: "},
        {"frames 1\nfly away\n", "line 2: unknown command \"fly\""},
        {"expect pref moneyAmount => 3\n", "unknown comparison"},
        {"expect pref moneyAmount == 2.5\n", "not an integer"},
        {"key q sideways\n", "down or up"},
        {"key f13 down\n", "unknown key"},
        {"until scene Menu\n", "line 1:"},
        {"until scene Menu soon\n", "seconds"},
        {"expect hovering X\n", "unknown condition"},
        {"wait -1\n", "seconds"},
        {"pointer 10\n", "line 1:"},
        {"autodrive maybe\n", "on or off"},
        {"\v\n\f\nframes 1\n \v \n", ""},
        {"pointer 1e99 0\n", "out of range"},
        {"pointer -3 10\n", "out of range"},
        {"pointer 16384 0\n", ""},
        {"touch 1 down 10 20\ntouch 1 move 30 40\ntouch 1 up\n", ""},
        {"touch 0 down 10 20\n", "1 to 9"},
        {"touch 10 up\n", "1 to 9"},
        {"touch 2 down 10\n", "line 1:"},
        {"touch 2 up 10 20\n", "line 1:"},
        {"touch 2 press 10 20\n", "down, move or up"},
        {"touch 2 move -1 5\n", "out of range"},
        {"pad button a down\npad button dpleft up\npad axis leftx -0.5\npad connect\n", ""},
        {"pad axis righttrigger 0.25\npad disconnect\n", ""},
        {"pad button z down\n", "unknown pad button"},
        {"pad button a pressed\n", "down or up"},
        {"pad axis leftx 1.5\n", "-1 to 1"},
        {"pad axis lefttrigger -0.2\n", "0 to 1"},
        {"pad axis wheel 0\n", "unknown pad axis"},
        {"pad wiggle\n", "button, axis, connect or disconnect"},
        {"until text TextKmh 0 5\nexpect timescale 1\nhold n 0.25\npointer 3 4\npointer down\n",
         ""},
    };
    for (const Case& c : cases) {
        ParsedScript p = parseScript(c.script);
        // Valid scripts need their own branch, because find("") succeeds on any string and would
        // let an unexpected error through.
        if (std::string(c.expect).empty()) {
            EXPECT_EQ(p.error, "") << c.script;
        } else {
            EXPECT_NE(p.error.find(c.expect), std::string::npos) << c.script << " -> " << p.error;
            // One bad line empties the whole script: "frames 1" before "fly away" is good, but it
            // must not be left behind to run.
            EXPECT_TRUE(p.commands.empty());
        }
    }
}

// The script takes every key name the input layer knows, and only those.
TEST(ScriptParse, KeyNamesComeFromTheInputLayer) {
    struct Case {
        const char* key;
        bool known;
    };
    // An upper-case N is accepted, and "leftshif" shows that a name cut short is not matched to a
    // longer one.
    const Case cases[] = {{"enter", true},    {"return", true}, {"ctrl", true}, {"tab", true},
                          {"f1", true},       {"f12", true},    {"7", true},    {"shift", true},
                          {"N", true},        {"escape", true}, {"f13", false}, {"meta", false},
                          {"leftshif", false}};
    for (const Case& c : cases) {
        // The name goes through both commands that take a key, so a known name has to be accepted
        // by key and by hold alike.
        ParsedScript p =
            parseScript(std::string("key ") + c.key + " down\nhold " + c.key + " 0.1\n");
        EXPECT_EQ(p.error.empty(), c.known) << c.key << " -> " << p.error;
    }
}

TEST(ScriptParse, TextConditionKeepsTheRestOfTheLine) {
    ParsedScript p = parseScript("expect text TextGDP GDP 1 234\nwait 1.5\nhold space 0.5\n");
    // Fatal on purpose: after a parse error the command list is empty and the indexing below would
    // run off its end.
    ASSERT_EQ(p.error, "");
    // The spaces inside the text belong to it; the label name ends at the first one.
    EXPECT_EQ(p.commands[0].condition.text, "GDP 1 234");
    // Seconds become frames at parse time, at 60 to the second: 1.5 * 60 = 90, and the hold's 0.5
    // * 60 = 30.
    EXPECT_EQ(p.commands[1].frames, 90);
    EXPECT_EQ(p.commands[2].frames, 30);
}

namespace {
// A game with fixed answers that writes down the input it is given. Time moves only when the
// runner calls runFrame, so a test can tell from frame exactly how long a script took. Input calls
// append to events in the order they arrive.
struct FakeGame : ScriptHost {
    int frame = 0;
    // The scene reads Start for frames 0 to 4 and Menu from frame 5, which gives "until" something
    // to wait for.
    int menuAtFrame = 5;
    std::map<std::string, int32_t> prefs;
    std::vector<std::string> events;
    void runFrame() override { ++frame; }
    bool quitRequested() override { return false; }
    std::string sceneName() override { return frame >= menuAtFrame ? "Menu" : "Start"; }
    bool objectActive(const std::string& n) override { return n == "MainMenuCanvas"; }
    // Three answers: true and false for a button that is there, and no value for one that is not,
    // which the runner reports as "no active button" instead of as disabled.
    std::optional<bool> buttonInteractable(const std::string& n) override {
        if (n == "ButtonPlay") return true;
        if (n == "ButtonBuyTrack2") return false;
        return std::nullopt;
    }
    std::optional<std::string> labelText(const std::string& n) override {
        if (n == "TextMoney") return std::string("250$");
        return std::nullopt;
    }
    // A key that was never set reads 0. The count check keeps a read from adding the key to the
    // map.
    int32_t pref(const std::string& k) override { return prefs.count(k) ? prefs[k] : 0; }
    float timeScale() override { return 1.0f; }
    std::vector<std::string> playingSounds() override { return sounds; }
    std::vector<std::string> sounds;
    // An empty string means success and any other is the reason for failure; the pad calls,
    // autodrive and screenshot answer the same way. The tap is recorded even when it is refused.
    std::string tap(const std::string& n) override {
        events.push_back("tap " + n);
        return n == "ButtonPlay" ? "" : "no active interactable button " + n;
    }
    void pointerMove(int x, int y) override {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void pointerButton(bool d) override { events.push_back(d ? "down" : "up"); }
    void fingerDown(int f, int x, int y) override {
        events.push_back("finger " + std::to_string(f) + " down " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    void fingerMove(int f, int x, int y) override {
        events.push_back("finger " + std::to_string(f) + " move " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    void fingerUp(int f) override { events.push_back("finger " + std::to_string(f) + " up"); }
    void key(const std::string& k, bool d) override {
        // The frame number is part of the entry, so a test can check when a key changed as well as
        // the order.
        events.push_back(k + (d ? " down" : " up") + "@" + std::to_string(frame));
    }
    std::string padButton(const std::string& n, bool d) override {
        events.push_back("pad " + n + (d ? " down" : " up"));
        return "";
    }
    std::string padAxis(const std::string& n, float v) override {
        events.push_back("pad " + n + " " + std::to_string(v));
        return "";
    }
    std::string padConnect(bool c) override {
        events.push_back(c ? "pad connect" : "pad disconnect");
        return "";
    }
    std::string autodrive(bool) override { return ""; }
    // Fails on each call, so that a script can show how a host's own error reaches the result.
    std::string screenshot(const std::string&) override { return "a window is needed"; }
};

// Parses and runs a script that is expected to be valid. The name "t.script" is the prefix the
// failure messages carry, as in "t.script:2:". The log goes to a local stream and is dropped.
ScriptResult run(const std::string& text, FakeGame& g) {
    ParsedScript p = parseScript(text);
    EXPECT_EQ(p.error, "");
    std::ostringstream log;
    return runScript(p, g, "t.script", log);
}
}  // namespace

TEST(ScriptRun, ConditionsAndFailuresNameTheLine) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // "until" gets one second, 60 frames, and Menu comes at frame 5; Race never comes, so its 0.1
    // seconds run out and the script fails. A plain "expect" looks at once, so Menu is not there
    // yet at frame 0. After "quit" the run ends with status 0 and the false expectation behind it
    // is not reached.
    const Case cases[] = {
        {"until scene Menu 1\nexpect scene Menu\n", 0, ""},
        {"expect scene Menu\n", 1,
         "t.script:1: expect scene Menu: expectation failed (scene is Start)"},
        {"until scene Race 0.1\n", 1, "t.script:1:"},
        {"expect active MainMenuCanvas\nexpect inactive SettingsCanvas\n", 0, ""},
        {"expect interactable ButtonPlay\nexpect disabled ButtonBuyTrack2\n", 0, ""},
        {"expect disabled ButtonPlay\n", 1, "is interactable"},
        {"expect interactable ButtonGone\n", 1, "no active button"},
        {"expect text TextMoney 250$\n", 0, ""},
        {"expect text TextMoney 25$\n", 1, "shows \"250$\""},
        {"expect pref moneyAmount == 250\nexpect pref GlobalDriftPoints == 0\nexpect pref "
         "moneyAmount >= 250\n",
         0, ""},
        {"expect pref moneyAmount < 250\n", 1, "moneyAmount is 250"},
        {"frames 2\ntap ButtonNowhere\nframes 100\n", 1, "t.script:2:"},
        {"screenshot x.png\n", 1, "window"},
        {"quit\nexpect scene Race\n", 0, ""},
        {"expect timescale 1\n", 0, ""},
    };
    for (const Case& c : cases) {
        // A new game for each row, as frames run by one script would bring the next one closer to
        // Menu.
        FakeGame g;
        g.prefs["moneyAmount"] = 250;
        ScriptResult r = run(c.script, g);
        EXPECT_EQ(r.status, c.status) << c.script << " -> " << r.message;
        // The rows that succeed have an empty message, which matches anything, so for them the
        // status is the real check.
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.script << " -> " << r.message;
    }
}

// Hold runs its own frames: down at frame 0, 0.5 * 60 = 30 frames, then up at frame 30. The next
// command starts after the release, hence 30 + 3 = 33 frames in all.
TEST(ScriptRun, HoldPressesForTheGivenFrames) {
    FakeGame g;
    ScriptResult r = run("hold n 0.5\nframes 3\n", g);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(g.events, (std::vector<std::string>{"n down@0", "n up@30"}));
    EXPECT_EQ(g.frame, 33);
}

// Touch commands run no frame themselves, so both fingers land before the single "frames 1" and
// the later moves and lifts share the moment after it. The count of 1 at the end checks this, and
// the numbers keep the two fingers apart.
TEST(ScriptRun, FingersGoDownMoveAndLiftTogether) {
    FakeGame g;
    ScriptResult r =
        run("touch 1 down 100 600\ntouch 2 down 1200 650\nframes 1\ntouch 1 move 300 600\n"
            "touch 2 up\ntouch 1 up\n",
            g);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(g.events,
              (std::vector<std::string>{"finger 1 down 100,600", "finger 2 down 1200,650",
                                        "finger 1 move 300,600", "finger 2 up", "finger 1 up"}));
    EXPECT_EQ(g.frame, 1);
}

TEST(CommandLine, OptionsAndBadUsage) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // An option that needs a value fails when it comes last, but "-1" is taken as a value despite
    // its dash. The prefs and save commands refuse --headless, which is fine without them.
    const Case cases[] = {
        {{"--headless", "--scene", "Race", "--data-dir", "/tmp/x", "--stats"}, true},
        {{"--size", "800x600"}, true},
        {{"--size", "800"}, false},
        {{"--scene", "Garage"}, false},
        {{"--script"}, false},
        {{"--frobnicate"}, false},
        {{"--ad-fill-ms", "-1"}, true},
        {{"--uncapped", "--stats"}, true},
        {{"--ad-fill-ms", "soon"}, false},
        {{"prefs", "--data-dir", "/tmp/x", "moneyAmount=250"}, true},
        {{"prefs", "--headless"}, false},
        {{"--trace", "/tmp/t.csv"}, true},
        {{"--trace"}, false},
        {{"save", "--data-dir", "/tmp/x", "export", "/tmp/out.db"}, true},
        {{"save", "--headless"}, false},
    };
    for (const Case& c : cases) {
        ParseResult r = parseCommandLine(c.args);
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
    }
    EXPECT_TRUE(parseCommandLine({"--uncapped"}).options.uncapped);
    EXPECT_FALSE(parseCommandLine({"--stats"}).options.uncapped);
    // The folder option is taken out wherever it stands, before the arguments here and after them
    // in the save line below; what remains is passed on in its order.
    ParseResult r = parseCommandLine({"prefs", "--data-dir", "D", "a=1", "b=2"});
    EXPECT_TRUE(r.options.prefsCommand);
    EXPECT_EQ(r.options.dataDir, "D");
    EXPECT_EQ(r.options.prefsArgs, (std::vector<std::string>{"a=1", "b=2"}));
    r = parseCommandLine({"save", "import", "F", "--data-dir", "D"});
    EXPECT_TRUE(r.options.saveCommand);
    EXPECT_EQ(r.options.dataDir, "D");
    EXPECT_EQ(r.options.saveArgs, (std::vector<std::string>{"import", "F"}));
}
