#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "QuietStore.h"
#include "SchoolRun.h"
#include "TempDir.h"
#include "building/FloorsManager.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "core/PrefArrays.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"

namespace {
// One headless frame of a full school: 15 finished classes, all 75 chicks walking, their popups and the
// teachers. A fixed run of frames after a warm-up, so the figure is the same whatever the iteration count.
constexpr int kWarmUpFrames = 90;
constexpr int kMeasuredFrames = 600;

void BM_FullSchoolFrame(benchmark::State& state) {
  const bench::QuietStore quiet;
  {
    FrameLoop loop;
    bench::LoadSavedSchool(loop, 15);
    bench::HatchAll(loop, 75);
    for (int i = 0; i < kWarmUpFrames; ++i) loop.Step(1.0f / 30);
    const int walking = bench::WalkingChicks();
    const CountAllocations allocs;
    for (auto _ : state) loop.Step(1.0f / 30);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocs.count()) / frames;
    state.counters["chicks"] = walking;
    state.counters["chicksAtEnd"] = bench::WalkingChicks();
  }
}
BENCHMARK(BM_FullSchoolFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames)->Repetitions(5);

// The whole program: twenty semesters of the automatic player, headless.
void BM_AutoplayTwentySemesters(benchmark::State& state) {
  const bench::TempDir dir;
  const auto store = dir / "autoplay.sqlite3";
  for (auto _ : state) {
    std::filesystem::remove(store);
    const std::string cmd = std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters 20 --seed 7 --store " +
                            store.string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game failed");
  }
}
BENCHMARK(BM_AutoplayTwentySemesters)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cold start: the program run for one headless frame, from exec to exit (no shell in between).
void BM_ColdStartOneFrame(benchmark::State& state) {
  const bench::TempDir dir;
  const std::string store = (dir / "cold.sqlite3").string();
  std::string bin = QH_GAME_BINARY, headless = "--headless", frames = "--frames", one = "1", storeOpt = "--store";
  std::string storePath = store;
  char* argv[] = {bin.data(), headless.data(), frames.data(), one.data(), storeOpt.data(), storePath.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, bin.c_str(), &quiet, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the game failed");
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_ColdStartOneFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(20);
}  // namespace
