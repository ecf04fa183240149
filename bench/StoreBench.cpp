#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/SqlitePrefsStore.h"

namespace {
// One committed single-row upsert, the cost of every change the game saves.
void BM_SqliteStoreWrite(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "quillhaven-bench" / "prefs.sqlite3";
  std::filesystem::remove_all(path.parent_path());
  std::string error;
  auto store = SqlitePrefsStore::Open(path.string(), &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  float v = 0;
  for (auto _ : state) store->SetFloat("HeartAmount", v += 1);
  store.reset();
  std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_SqliteStoreWrite);
}  // namespace
