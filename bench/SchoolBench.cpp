#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "building/FloorsManager.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "core/MainGameManager.h"
#include "core/PrefArrays.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "scene/SchoolScene.h"

namespace {
void SeedFullSchool() {
  std::vector<int> types, ones(15, 1), zeros(15, 0);
  for (int i = 0; i < 15; ++i) types.push_back(i);
  PrefArrays::SetIntArray("FloorTypes", types);
  PrefArrays::SetIntArray("FloorLVs", ones);
  PrefArrays::SetIntArray("FloorSpeedLVs", zeros);
  PrefArrays::SetIntArray("FloorFurnitureLVs", zeros);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", zeros);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", zeros);
  PrefsStore::current().SetInt("TotalClass", 15);
  PrefsStore::current().SetInt("NextClassType", 15);
  for (int i = 0; i < 15; ++i) PrefsStore::current().SetInt("Completed?_" + std::to_string(i), 10);
}

// One headless frame of a full school: 15 finished classes, all 75 chicks walking.
void BM_FullSchoolFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  MemoryPrefsStore store;
  PrefsStore::SetCurrent(&store);
  Time::Reset();
  Random::InitState(1);
  {
    FrameLoop loop;
    loop.LoadFirstScene([](Scene& s) {
      SeedFullSchool();
      BuildSchoolScene(s, GameConfig{QH_SOURCE_DATA_DIR});
    });
    loop.Step(1.0f / 30);
    MainGameManager::THIS->GameStartButton();
    loop.Step(1.0f / 30);
    auto* egg = loop.scene()->Find("World/School/Ground/Egg")->GetComponent<SpawnChickens>();
    egg->autoStart = false;
    for (int i = 0; i < 75 * 11 && egg->gameObject->activeSelf(); ++i) egg->SpawnButton();
    int walking = 0;
    for (GameObject* c : ObjectPooler::THIS->pooledChickens) walking += c->activeInHierarchy();
    for (auto _ : state) loop.Step(1.0f / 30);
    state.counters["chicks"] = walking;
  }
  PrefsStore::SetCurrent(nullptr);
  Log::SetQuiet(false);
}
BENCHMARK(BM_FullSchoolFrame)->Unit(benchmark::kMicrosecond);

// The whole program: twenty semesters of the automatic player, headless.
void BM_AutoplayTwentySemesters(benchmark::State& state) {
  const auto store = std::filesystem::temp_directory_path() / "quillhaven-bench-autoplay.sqlite3";
  for (auto _ : state) {
    std::filesystem::remove(store);
    const std::string cmd = std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters 20 --seed 7 --store " +
                            store.string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game failed");
  }
  std::filesystem::remove(store);
}
BENCHMARK(BM_AutoplayTwentySemesters)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
