#include <benchmark/benchmark.h>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "scene/StartupScene.h"

namespace {
// Reading every table and text file and filling the arrays, as at start-up.
void BM_StartupTableLoading(benchmark::State& state) {
  Log::SetQuiet(true);
  MemoryPrefsStore store;
  PrefsStore::SetCurrent(&store);
  for (auto _ : state) {
    FrameLoop loop;
    loop.LoadFirstScene([](Scene& s) { BuildStartupObjects(s, GameConfig{QH_SOURCE_DATA_DIR}); });
  }
  PrefsStore::SetCurrent(nullptr);
  Log::SetQuiet(false);
}
BENCHMARK(BM_StartupTableLoading)->Unit(benchmark::kMillisecond);
}  // namespace
