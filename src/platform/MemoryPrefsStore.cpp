/*
 * Holds preferences as typed values in memory and provides the process-wide current store, which
 * is this in-memory kind until another is set. Reads fall back to the caller's default; writes and
 * deletes report refusal through their result.
 */
#include "platform/MemoryPrefsStore.h"

#include "platform/Log.h"

namespace {
MemoryPrefsStore g_fallback;
PrefsStore* g_current = &g_fallback;
}  // namespace

PrefsStore& PrefsStore::current() { return *g_current; }
// Only the pointer is kept, so the store must outlive its time as current; nullptr returns to the
// fallback.
void PrefsStore::SetCurrent(PrefsStore* store) { g_current = store ? store : &g_fallback; }

void PrefsStore::ReportUnsaved(const std::string& line) {
  // Only the first failure per store is logged.
  if (unsaved_) return;
  unsaved_ = true;
  Log::Error(line);
}

bool MemoryPrefsStore::Put(std::string_view key, Value v) {
  if (refuseWrites) return false;
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(v));
  else
    it->second = std::move(v);
  return true;
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Types are not converted: a value stored as a float reads here as the default.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

bool MemoryPrefsStore::DeleteKey(std::string_view key) {
  if (refuseWrites) return false;
  auto it = values_.find(key);
  // Deleting an absent key still counts as success.
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPrefsStore::DeleteAll() {
  if (refuseWrites) return false;
  values_.clear();
  return true;
}
