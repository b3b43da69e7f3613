// Main-thread cost of saved progress. The menus read the balance and every ownership flag each
// frame and a race writes its points each frame, so a read should stay under 50 ns and a write
// under 200 ns, whatever the background thread is doing with the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kKeys[] = {"moneyAmount",
                                 "GlobalDriftPoints",
                                 "BestLevel01",
                                 "BestLevel02",
                                 "BestLevel03",
                                 "BestLevel04",
                                 "BestLevel05",
                                 "BestLevel06",
                                 "BestLevel07",
                                 "IsTrack02Sold",
                                 "IsTrack03Sold",
                                 "IsTrack04Sold",
                                 "IsTrack05Sold",
                                 "IsTrack06Sold",
                                 "IsTrack07Sold",
                                 "IsCar02Sold",
                                 "IsCar03Sold",
                                 "IsCar04Sold",
                                 "IsCar05Sold",
                                 "IsCar06Sold",
                                 "IsCar07Sold",
                                 "IsCar08Sold",
                                 "CocheActivar",
                                 "levelActual",
                                 "mobileControls",
                                 "Smoke",
                                 "SmokeCanvasInt",
                                 "PuntosGanados",
                                 "driftPointsReady",
                                 "ContadorIntersticial",
                                 "npa"};

// A file-backed store holding every key of the game, in a scratch directory removed afterwards.
class ScratchStore {
  public:
    ScratchStore() {
        std::string dir = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (::mkdtemp(dir.data())) dir_ = dir;
        prefs_ = engine::Prefs::openFile(dir_);
        for (const char* key : kKeys) prefs_->writeInt(key, 1);
        prefs_->flush();
    }
    ~ScratchStore() {
        prefs_.reset();
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    engine::Prefs& prefs() { return *prefs_; }

  private:
    std::string dir_;
    std::unique_ptr<engine::Prefs> prefs_;
};

void BM_ReadInt(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs().readInt("ContadorIntersticial"));
}
BENCHMARK(BM_ReadInt);

void BM_ReadIntAbsentKey(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs().readInt("neverWritten", -1));
}
BENCHMARK(BM_ReadIntAbsentKey);

// Every frame of a menu: the balance and all thirteen ownership flags.
void BM_ReadMenuFrame(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state)
        for (int i = 0; i < 22; ++i) benchmark::DoNotOptimize(store.prefs().readInt(kKeys[i]));
    state.SetItemsProcessed(state.iterations() * 22);
}
BENCHMARK(BM_ReadMenuFrame);

// A new value each time: every call goes to the background thread.
void BM_WriteIntChanging(benchmark::State& state) {
    ScratchStore store;
    int32_t points = 0;
    for (auto _ : state) store.prefs().writeInt("PuntosGanados", ++points);
}
BENCHMARK(BM_WriteIntChanging);

// The same value again, as "driftPointsReady" is written every physics step inside a zone.
void BM_WriteIntUnchanged(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) store.prefs().writeInt("driftPointsReady", 1);
}
BENCHMARK(BM_WriteIntUnchanged);

}  // namespace
