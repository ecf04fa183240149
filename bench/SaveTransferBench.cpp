// The settings panel's export and import on a full school: what a player
// waits for after pressing the button (the import rebuilds the whole school).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SchoolRun.h"
#include "TempDir.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsStore.h"
#include "ui/SaveTransfer.h"

namespace {
struct PanelSchool {
  explicit PanelSchool(benchmark::State& state) {
    std::string error;
    store = dir.ok() ? SqlitePrefsStore::Open((dir / "prefs.sqlite3").string(), &error) : nullptr;
    if (!store) {
      state.SkipWithError(dir.ok() ? error.c_str() : "no temporary folder");
      return;
    }
    PrefsStore::SetCurrent(store.get());
    Clock::SetCurrent(&clock);
    bench::LoadSavedSchool(loop, 15);
    loop.restartBuild = [](Scene& s) { BuildSchoolScene(s, GameConfig{QH_SOURCE_DATA_DIR}); };
  }
  ~PanelSchool() {
    if (!store) return;
    loop.restartBuild = nullptr;
    PrefsStore::SetCurrent(nullptr);
    Clock::SetCurrent(nullptr);
  }
  SaveTransfer* panel() { return loop.scene()->FindObjectOfType<SaveTransfer>(); }
  bench::TempDir dir;
  std::unique_ptr<SqlitePrefsStore> store;
  FakeClock clock{{2026, 12, 24, 10, 0, 0}};
  FrameLoop loop;
  LogCapture quiet;
};

// One export of a 15-class school into the save folder (a new dated file each time).
void BM_PanelExport(benchmark::State& state) {
  PanelSchool s(state);
  if (!s.store) return;
  for (auto _ : state) {
    s.panel()->Export();
    state.PauseTiming();
    s.clock.Advance(24 * 3600);  // one file a day, so the folder never fills with numbered names
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PanelExport)->Unit(benchmark::kMillisecond);

// Choosing and confirming an export, through the backup and the replace, to the rebuilt school's first frame.
void BM_PanelImport(benchmark::State& state) {
  PanelSchool s(state);
  if (!s.store) return;
  s.panel()->Export();
  for (auto _ : state) {
    SaveTransfer* p = s.panel();
    p->OpenList();
    p->Choose(0);
    p->ConfirmImport();
    s.loop.Step(1.0f / 30);
  }
}
BENCHMARK(BM_PanelImport)->Unit(benchmark::kMillisecond);
}  // namespace
