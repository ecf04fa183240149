#include <benchmark/benchmark.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/SqlitePrefsStore.h"

namespace {
// One committed single-row upsert, the cost of every change the game saves.
void BM_SqliteStoreWrite(benchmark::State& state) {
  const bench::TempDir dir;
  const auto path = dir / "prefs.sqlite3";
  std::string error;
  auto store = SqlitePrefsStore::Open(path.string(), &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  float v = 0;
  for (auto _ : state) store->SetFloat("HeartAmount", v += 1);
}
BENCHMARK(BM_SqliteStoreWrite);
}  // namespace
