// The daily reward's costs: reading a Date header, and a school frame while
// the start check waits on a time server that does not answer yet, next to
// the same frame with the check switched off.
#include <benchmark/benchmark.h>

#include "SavedSchool.h"
#include "core/GameConfig.h"
#include "notifications/Noti_local.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/services/WebRequest.h"
#include "scene/SchoolScene.h"

namespace {
void BM_TryGetDate(benchmark::State& state) {
  DateTime d;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Noti_local::TryGetDate("Tue, 15 Nov 1994 08:12:31 GMT", d));
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_TryGetDate);

// Arg 0: the check switched off ("none"); 1: a fetch in flight the whole time.
void BM_SchoolFrameWaitingForNetworkTime(benchmark::State& state) {
  Log::SetQuiet(true);
  Locale::Set(Language::Korean);
  MemoryPrefsStore store;
  PrefsStore::SetCurrent(&store);
  FakeClock clock{{2026, 3, 10, 9, 0, 0}};
  Clock::SetCurrent(&clock);
  FakeWebRequestFactory web;
  FakeWebRequestFactory::Response slow;
  slow.pollsUntilDone = 1 << 30;
  web.Respond("https://time.test/", slow);
  WebRequestFactory::SetCurrent(&web);
  Time::Reset();
  Random::InitState(1);
  Noti_local::ResetNetworkTime();
  {
    FrameLoop loop;
    const bool waiting = state.range(0) == 1;
    loop.LoadFirstScene([waiting](Scene& s) {
      SeedSavedSchool(15);
      GameConfig config{QH_SOURCE_DATA_DIR};
      config.timeUrl = waiting ? "https://time.test/" : "none";
      BuildSchoolScene(s, config);
    });
    loop.Step(1.0f / 30);
    for (auto _ : state) loop.Step(1.0f / 30);
    state.counters["fetching"] = Noti_local::gettingOnlineTime;
  }
  Noti_local::ResetNetworkTime();
  WebRequestFactory::SetCurrent(nullptr);
  Clock::SetCurrent(nullptr);
  PrefsStore::SetCurrent(nullptr);
  Log::SetQuiet(false);
}
BENCHMARK(BM_SchoolFrameWaitingForNetworkTime)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
