/*
 * Decodes a recorded run, starts an engine with in-memory preferences and drives the race scene
 * from the recording. With a window it runs until quit and returns 0 whatever the replay showed;
 * headless it steps until the playback differs, ends or exceeds a frame limit, and turns that into
 * the exit status. The preferences and the replay session must be set before the scene loads. From
 * then on, each way out stops the session.
 */
#include "app/ReplayCommand.h"

#include <cstdio>
#include <ostream>

#include "app/WindowIcon.h"
#include "content/car/RaceContent.h"
#include "content/race/RaceCars.h"
#include "content/start/Scenes.h"
#include "engine/app/EngineHost.h"
#include "engine/core/Printable.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefsKeys.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplaySession.h"

namespace app {
namespace {

// Ticks count 60 to the second, so 90 ticks print as "1.50 s".
std::string seconds(uint32_t ticks) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", ticks / 60.0);
    return buf;
}

}  // namespace

int runReplayCommand(const Options& o, std::ostream& out, std::ostream& err) {
    const std::string& file = o.replayPath;
    game::ReplayDecodeResult decoded = game::ReplayCodec::decodeFile(file);
    if (decoded.status != game::ReplayDecodeResult::Status::Ok) {
        err << "drift: " << engine::printable(file) << ": " << engine::printable(decoded.error)
            << "\n";
        return 2;
    }
    const game::RunRecording& run = decoded.run;

    engine::EngineConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    config.memoryPrefs = true;  // a replay pays nothing and changes no saved progress
    // Headless uses the fixed step without pacing, so the check does not depend on how fast the
    // machine runs.
    config.fixedTimestep = o.headless;
    config.pace = !o.headless;
    config.windowIconPng = windowIconPng();
    std::string error;
    auto host = engine::EngineHost::create(config, &error);
    // The comma operator writes the message first and then yields 2 as the return value.
    if (!host) return err << "drift: " << error << "\n", 2;
    if (std::string e = content::registerScenes(host->world(), content::GameSettings{}); !e.empty())
        return err << "drift: " << e << "\n", 2;

    // These writes go to the in-memory store chosen above, and they precede the scene load so that
    // the race finds the recorded track, car and assist.
    engine::Prefs& prefs = engine::Prefs::current();
    prefs.writeInt(game::keys::kLevelActual, run.track);
    prefs.writeInt(game::keys::kCocheActivar, run.car);
    prefs.writeInt(game::keys::kDriftAssist, run.driftAssist);
    prefs.writeInt(game::keys::kControlsHintShown, 1);
    prefs.writeInt(game::keys::kSmoke, 1);
    const content::RaceContent& content = *content::RaceContent::shared();
    // The size test guards the index, and the cast makes a negative car number too large to pass
    // it. A changed set-up is only a note and the replay still runs. The message counts cars from
    // 1, so index 0 prints as car 1.
    if (static_cast<size_t>(run.car) < content.cars.size() &&
        content::RaceCars::setupHash(content.cars[static_cast<size_t>(run.car)]) != run.setupHash)
        err << "drift: note: car " << run.car + 1
            << "'s set-up has changed since this run was recorded\n";

    game::ReplaySession::playOnly(run);
    host->world().loadSceneNow(host->world().buildIndexOf("Race"));

    const uint32_t ticks = static_cast<uint32_t>(run.inputs.size());
    if (!o.headless) {
        while (!host->quitRequested()) host->runFrame();
        game::ReplaySession::stop();
        return 0;
    }

    // Headless: one physics step a frame, as the run is checked; a little past its end to see
    // whether the finish comes when it came.
    const uint64_t limit = uint64_t{ticks} + 600;
    // The extra 600 frames are ten seconds of ticks: a run of 3600 ticks gets at most 4200 frames
    // before it counts as not ended.
    for (uint64_t frame = 0; frame < limit; ++frame) {
        host->runFrame();
        const game::ReplayPlayback* p = game::ReplayPlayback::current();
        if (!p) {
            game::ReplaySession::stop();
            err << "drift: " << file << ": the race scene did not start the replay\n";
            return 2;
        }
        if (p->divergence().found || p->over()) break;
    }
    // No null test is needed here: the limit is at least 600, so the loop ran, and it returns as
    // soon as a frame has no playback.
    const game::ReplayPlayback* p = game::ReplayPlayback::current();
    int status = 0;
    // A difference is tested before the end, so a run that finished but differed still returns 1.
    if (p->divergence().found) {
        const auto& d = p->divergence();
        err << "drift: " << file << ": differs at tick " << d.tick << " (" << seconds(d.tick)
            << "): " << d.field << "\n";
        status = 1;
    } else if (!p->over()) {
        err << "drift: " << file << ": the run did not end\n";
        status = 1;
    } else {
        // The stream belongs to the caller and std::hex would stick to it, hence the std::dec
        // after the hash.
        out << "replay " << file << ": " << ticks << " ticks (" << seconds(ticks) << "), "
            << run.checks.size() << " states match, " << p->points() << " points"
            << (run.lockstep ? "" : " (points not checked: recorded at a varying frame rate)")
            << ", final state " << std::hex << run.finalHash << std::dec << "\n";
    }
    game::ReplaySession::stop();
    return status;
}

}  // namespace app
