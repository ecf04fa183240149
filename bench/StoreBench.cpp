#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SchoolRun.h"
#include "TempDir.h"
#include "app/ScriptRunner.h"
#include "core/PrefArrays.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"

namespace {
// A fresh SQLite save in `dir`; on failure the benchmark is skipped with the reason.
std::unique_ptr<SqlitePrefsStore> OpenStore(const bench::TempDir& dir, benchmark::State& state) {
  std::string error;
  auto store = dir.ok() ? SqlitePrefsStore::Open((dir / "prefs.sqlite3").string(), &error) : nullptr;
  if (!store) state.SkipWithError(dir.ok() ? error.c_str() : "no temporary folder");
  return store;
}

// One committed single-row upsert, the cost of every change the game saves.
void BM_SqliteStoreWrite(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenStore(dir, state);
  if (!store) return;
  float v = 0;
  for (auto _ : state) store->SetFloat("HeartAmount", v += 1);
}
BENCHMARK(BM_SqliteStoreWrite);

// One change while another program holds the save's write lock, with
// state.range(0) earlier changes still waiting: how long the frame that
// commits it stalls.
void BM_SqliteStoreWriteWhileLocked(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenStore(dir, state);
  if (!store) return;
  Log::SetQuiet(true);
  sqlite3* holder = nullptr;
  if (sqlite3_open((dir / "prefs.sqlite3").c_str(), &holder) != SQLITE_OK ||
      sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("cannot hold the lock");
  } else {
    for (int i = 0; i < state.range(0); ++i) store->SetInt("waiting" + std::to_string(i), i);
    int v = 0;
    for (auto _ : state) store->SetInt("change", ++v);
  }
  sqlite3_close(holder);
  Log::SetQuiet(false);
}
BENCHMARK(BM_SqliteStoreWriteWhileLocked)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// The end of a semester of a full school (15 classes, five graduates each) on
// the SQLite save: the end button (payout summed, the achievements of every
// floor and grade) and closing the results (payout credited, semester counted,
// statistics and achievements saved).
void BM_SemesterEndFullSchool(benchmark::State& state) {
  const bench::TempDir dir;
  auto store = OpenStore(dir, state);
  if (!store) return;
  Log::SetQuiet(true);
  PrefsStore::SetCurrent(store.get());
  Time::Reset();
  Random::InitState(1);
  {
    FrameLoop loop;
    bench::LoadSavedSchool(loop, 15);
    MainGameManager* m = MainGameManager::THIS;
    GameObject* close = ScriptRunner::FindByName(*loop.scene(), "GraduationPanel/Panel/CloseButton");
    Button* closeButton = close ? close->GetComponent<Button>() : nullptr;
    if (!m || !closeButton) {
      state.SkipWithError("no school scene");
    } else {
      for (auto _ : state) {
        state.PauseTiming();
        m->nowInGame = true;
        for (int t = 0; t < 15; ++t) m->type_chickenAmount[t] = {2, 1, 1, 1, 0};
        state.ResumeTiming();
        m->GameEndButton();
        closeButton->Click();
        state.PauseTiming();
        loop.Step(1.0f / 30);  // notices and panels settle outside the timing
        state.ResumeTiming();
      }
    }
  }
  PrefsStore::SetCurrent(nullptr);
  Log::SetQuiet(false);
}
BENCHMARK(BM_SemesterEndFullSchool)->Unit(benchmark::kMicrosecond);
}  // namespace
