#pragma once
// The replays beside the saved progress (`replays/` in the data dir): every finished run as
// run-<time>-<seq>-t<track>-c<car>.dzr, of which the last kKeepRuns stay, and the best finished
// run (most points) of each track and car as best-t<track>-c<car>.dzr, kept until beaten. Files
// are written to a temporary name and renamed, so a crash leaves the old file or the new one.
#include <string>

#include "game/replay/RunRecording.h"

namespace game {

class ReplayStore {
  public:
    static constexpr int kKeepRuns = 20;

    // Empty while saved progress lives only in memory (tests, replays): nothing is written then.
    static std::string directory();
    // Tests and tools point the store elsewhere; empty goes back to the data dir.
    static void setDirectory(const std::string& dir);

    // Writes on a background thread; the game plays on.
    static void saveInBackground(RunRecording run);
    // Blocks until every background write so far is done (before reading a best run, at exit).
    static void waitForWrites();
    // Writes now; the path of the new run file, or empty with `error` set.
    static std::string save(const RunRecording& run, std::string* error);

    static std::string bestPath(int track, int car);  // empty without a directory
    // The file of the last run saved by this process (empty when none).
    static std::string lastSaved();

  private:
    static std::string saveTo(const RunRecording& run, const std::string& dir, std::string* error);
};

}  // namespace game
