// Where every in-memory benchmark starts: a quiet log, a fresh in-memory store
// as the current one, and the engine's time and random reset; undone when it
// goes.
#pragma once
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace bench {
struct QuietStore {
  QuietStore() {
    Log::SetQuiet(true);
    PrefsStore::SetCurrent(&store);
    Time::Reset();
    Random::InitState(1);
  }
  ~QuietStore() {
    PrefsStore::SetCurrent(nullptr);
    Log::SetQuiet(false);
  }
  QuietStore(const QuietStore&) = delete;
  QuietStore& operator=(const QuietStore&) = delete;
  MemoryPrefsStore store;
};
}  // namespace bench
