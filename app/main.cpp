// drift: play the game, run a script, or read and write saved progress.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "adnet/AdRuntime.h"
#include "app/CommandLine.h"
#include "app/DrivingBot.h"
#include "app/GameHost.h"
#include "app/PrefsCommand.h"
#include "app/RaceTrace.h"
#include "app/ReplayCommand.h"
#include "app/RunStats.h"
#include "app/SaveCommand.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/WindowIcon.h"
#include "content/start/Scenes.h"
#include "engine/app/EngineHost.h"
#include "engine/app/SdlLog.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/RegularFile.h"
#include "engine/prefs/Prefs.h"
#include "game/display/DisplayOptions.h"
#include "game/replay/ReplayStore.h"
#include "game/sound/GameSounds.h"
#include "game/sound/SoundVolumes.h"
#include "touch/TouchLayoutStore.h"
#include "touch/input/ControlBindings.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;  // the signal that asked us to stop, or 0
// The first signal asks for the normal shutdown, which saves everything; a second one ends the
// program at once, whatever it is waiting on.
void onSignal(int sig) {
    if (g_stop) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    g_stop = sig;
}

int fail(const std::string& message, int status = 2) {
    std::cerr << "drift: " << engine::printable(message) << "\n";
    return status;
}
}  // namespace

namespace {
int run(int argc, char** argv) {
    const auto processStart = app::processStartTime();
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) return fail(parsed.error);
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (o.version) {
        std::cout << app::versionText() << "\n";
        return 0;
    }
    if (o.prefsCommand)
        return app::runPrefsCommand(o.dataDir, o.prefsArgs, o.prefsForce, std::cout, std::cerr);
    // Test-only: a changed tyre constant, to show that recorded runs catch it.
    if (const char* grip = std::getenv("DRIFT_TEST_TYRE_GRIP"))
        vehicle::setTyreGripScale(std::stof(grip));
    if (o.replayCommand) return app::runReplayCommand(o, std::cout, std::cerr);
    if (o.saveCommand) return app::runSaveCommand(o.dataDir, o.saveArgs, std::cout, std::cerr);

    app::ParsedScript script;
    if (!o.scriptPath.empty()) {
        // A folder would read as an empty script that passes, a pipe would wait for ever.
        constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
        const engine::RegularFileRead text = engine::readRegularFile(o.scriptPath, kMaxScriptBytes);
        if (text.status == engine::RegularFileRead::Status::Missing)
            return fail("cannot read script " + o.scriptPath + ": no such file");
        if (text.status != engine::RegularFileRead::Status::Ok)
            return fail("cannot read script: " + text.error);
        script = app::parseScript(text.bytes);
        if (!script.error.empty()) return fail("script " + o.scriptPath + ": " + script.error);
        if (o.headless)
            for (const app::ScriptCommand& cmd : script.commands)
                if (cmd.kind == app::ScriptCommand::Kind::Screenshot)
                    return fail("script " + o.scriptPath + ": line " + std::to_string(cmd.line) +
                                ": a screenshot needs a window; run without --headless (under "
                                "xvfb-run on a machine without a display)");
    }

    // Output files are opened before the engine starts, so that one that cannot be written stops
    // the run with its one line (an ad log would otherwise only warn mid-run and look empty).
    app::RaceTrace trace;
    // Only regular files: a pipe nobody reads would stop the game, /dev/full would take nothing.
    if (!o.tracePath.empty())
        if (std::string err = trace.open(o.tracePath); !err.empty()) return fail(err);
    if (!o.adLogPath.empty())
        if (std::string err = engine::checkOutputFile(o.adLogPath); !err.empty())
            return fail("cannot append ad requests: " + err);

    engine::EngineConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    config.dataDir = o.dataDir;
    config.fixedTimestep = o.headless || !o.scriptPath.empty();
    config.pace = !o.headless && !o.uncapped;
    config.gles = o.gles;
    config.processStart = processStart;
    config.windowIconPng = app::windowIconPng();
    config.onProgressOpen = [] { game::DisplayOptions::apply(); };
    std::string error;
    auto engineHost = engine::EngineHost::create(config, &error);
    if (!engineHost) return fail(error);
    // From here on a stop request goes through the normal shutdown, which flushes saved progress
    // (installed after the engine, whose window layer sets handlers of its own).
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // The player's key and button bindings live beside saved progress.
    const std::string dataDir = o.dataDir.empty() ? engine::Prefs::defaultDataDir() : o.dataDir;
    touch::ControlBindings::load(dataDir);
    touch::TouchLayoutStore::load(dataDir);

    content::GameSettings settings;
    settings.adFillMs = o.adFillMs;
    settings.adLogPath = o.adLogPath;
    std::string contentError = content::registerScenes(engineHost->world(), settings);
    if (!contentError.empty()) return fail(contentError);
    // The stored volumes hold from the first frame; buttons and focus moves are heard.
    game::SoundVolumes::apply();
    game::sounds::installUiSounds();
    game::DisplayOptions::apply();
    game::DisplayOptions::rememberFullscreenKey();

    // Ad networks report from their own threads; this delivers their events at each frame's start.
    adnet::AdRuntime ads;
    engineHost->world().addSubsystem(&ads);

    app::DrivingBot bot;
    app::DrivingBot::setEnabled(o.autodrive);
    engineHost->world().addSubsystem(&bot);

    if (!o.tracePath.empty()) engineHost->world().addSubsystem(&trace);

    int first = o.sceneName.empty() ? 0 : engineHost->world().buildIndexOf(o.sceneName);
    engineHost->world().loadSceneNow(first);

    int status = 0;
    if (!o.scriptPath.empty()) {
        app::GameHost host(*engineHost, &g_stop);
        app::ScriptResult r = app::runScript(script, host, o.scriptPath, std::cerr);
        status = r.status;
        if (status != 0) std::cerr << "drift: " << engine::printable(r.message) << "\n";
    } else {
        while (!engineHost->quitRequested() && !g_stop) engineHost->runFrame();
    }
    if (o.stats)
        std::cout << app::statsJson(engineHost->stats(), engineHost->world().clock.fixedSteps)
                  << std::endl;
    engineHost->world().removeSubsystem(&bot);
    if (trace.isOpen()) engineHost->world().removeSubsystem(&trace);
    engineHost->world().removeSubsystem(&ads);
    adnet::AdRuntime::setBackend(nullptr);
    game::ReplayStore::waitForWrites();  // the last run's replay is on disk before we go
    engineHost.reset();                  // flushes saved progress
    // Stopped by SIGINT or SIGTERM: everything was saved as on a normal quit; say how it ended.
    if (g_stop) return 128 + g_stop;
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    engine::routeLogThroughSdl();  // logcat on a phone, standard error as before elsewhere
    // Whatever escapes the game's own handling is still one line and exit 2, never an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        return fail(std::string("stopped: ") + e.what());
    } catch (...) {
        return fail("stopped by an unknown error");
    }
}
