// What the daily copy of the save costs a frame: the check the game loop makes
// every frame, the copy itself (on its worker thread), the other way of
// copying in small steps on the game's thread, and a commit while a copy runs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/StoreBackups.h"

namespace {
// A save of `rows` rows of 300 bytes (a played school's save is about 30 rows
// of lists and counters; 300 rows stands for a long game's, 3000 for a big one).
std::unique_ptr<SqlitePrefsStore> OpenFilled(const bench::TempDir& dir, int rows, benchmark::State& state) {
  std::string error;
  auto store = dir.ok() ? SqlitePrefsStore::Open((dir / "prefs.sqlite3").string(), &error) : nullptr;
  if (!store) {
    state.SkipWithError(dir.ok() ? error.c_str() : "no temporary folder");
    return nullptr;
  }
  PrefsStore::Transaction tx(*store);
  for (int i = 0; i < rows; ++i) store->SetString("row" + std::to_string(i), std::string(300, 'a' + i % 26));
  return store;
}

// The per-frame cost once the day's copy is made: a clock read and a compare.
void BM_BackupTickNothingDue(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenFilled(dir, 30, state);
  if (!store) return;
  StoreBackups backups(store->path());
  backups.Tick();
  backups.Wait();
  for (auto _ : state) backups.Tick();
}
BENCHMARK(BM_BackupTickNothingDue);

// One whole copy, as the worker thread makes it (open, copy, rename, rotate).
void BM_BackupWholeCopy(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenFilled(dir, static_cast<int>(state.range(0)), state);
  if (!store) return;
  std::string error;
  for (auto _ : state)
    if (!StoreBackups::BackUp(store->path(), "2026-12-24", error)) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_BackupWholeCopy)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The other way: the copy in steps of N pages on the game's own thread, one
// step a frame. Each iteration is one frame's step.
void BM_BackupStepOnGameThread(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenFilled(dir, 3000, state);
  if (!store) return;
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  sqlite3_open_v2(store->path().c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_open_v2((dir / "copy.sqlite3").c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_backup* b = nullptr;
  int64_t copies = 0;
  for (auto _ : state) {
    if (!b) b = sqlite3_backup_init(to, "main", from, "main");
    if (sqlite3_backup_step(b, static_cast<int>(state.range(0))) != SQLITE_OK) {
      sqlite3_backup_finish(b);
      b = nullptr;
      ++copies;
    }
  }
  if (b) sqlite3_backup_finish(b);
  sqlite3_close(from);
  sqlite3_close(to);
  state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK(BM_BackupStepOnGameThread)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// A committed change of the game (one frame's save) with copies running
// back to back on the worker (1) or none (0).
void BM_CommitWhileACopyRuns(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenFilled(dir, 3000, state);
  if (!store) return;
  Log::SetQuiet(true);
  std::atomic<bool> stop{false};
  std::atomic<int64_t> copies{0};
  std::thread copier;
  if (state.range(0)) {
    copier = std::thread([&] {
      std::string error;
      while (!stop)
        if (StoreBackups::BackUp(store->path(), "2026-12-24", error)) ++copies;
    });
  }
  float v = 0;
  for (auto _ : state) store->SetFloat("HeartAmount", v += 1);
  stop = true;
  if (copier.joinable()) copier.join();
  state.counters["copies"] = static_cast<double>(copies.load());
  Log::SetQuiet(false);
}
BENCHMARK(BM_CommitWhileACopyRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
