#include "platform/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace {
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('int','float','text')),"
    " value ANY NOT NULL) STRICT";

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  if (error) *error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// Reads every row it can; used for the in-memory copy and for a fallback.
bool LoadRows(sqlite3* db, MemoryPrefsStore& into, std::string* error) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    const unsigned char* kind = sqlite3_column_text(st, 1);
    if (!k || !kind) continue;
    std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
    std::string_view kd(reinterpret_cast<const char*>(kind));
    if (kd == "int") {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      into.Seed(std::move(key), static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v)));
    } else if (kd == "float") {
      into.Seed(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
    } else {
      const unsigned char* t = sqlite3_column_text(st, 2);
      into.Seed(std::move(key), std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 2)));
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    if (error) *error = sqlite3_errmsg(db);
    return false;
  }
  return true;
}
// A path as the path part of a SQLite file: URI.
std::string UriPath(const std::string& path) {
  std::string out;
  for (const unsigned char ch : path) {
    if (std::isalnum(ch) || std::strchr("/-._~", ch)) {
      out += static_cast<char>(ch);
    } else {
      static const char hex[] = "0123456789ABCDEF";
      out += '%';
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}
}  // namespace

SqlitePrefsStore::~SqlitePrefsStore() {
  if (db_ && !inTransaction()) Commit();  // a last try for what is still unwritten
  for (sqlite3_stmt* st : {upsert_, delete_, deleteAll_, begin_, commit_, rollback_}) sqlite3_finalize(st);
  if (db_) sqlite3_close(db_);
}

std::string SqlitePrefsStore::DefaultPath() {
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = std::filesystem::path(h) / ".local" / "share";
  else
    base = ".";
  return (base / "quillhaven" / "prefs.sqlite3").string();
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string* error) {
  std::unique_ptr<SqlitePrefsStore> s(new SqlitePrefsStore());
  s->path_ = path;
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
      return nullptr;
    }
  }
  if (sqlite3_open_v2(path.c_str(), &s->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    if (error) *error = s->db_ ? sqlite3_errmsg(s->db_) : "out of memory";
    return nullptr;
  }
  if (sqlite3_db_readonly(s->db_, "main") == 1) {
    if (error) *error = "the file is read-only";
    return nullptr;
  }
  sqlite3_busy_timeout(s->db_, 2000);
  if (!Exec(s->db_, "PRAGMA journal_mode=WAL", error) || !Exec(s->db_, "PRAGMA synchronous=NORMAL", error) ||
      !Exec(s->db_, kSchema, error) || !LoadRows(s->db_, s->cache_, error))
    return nullptr;
  const struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&s->upsert_,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
       " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&s->delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&s->deleteAll_, "DELETE FROM prefs"},
      {&s->begin_, "BEGIN"},
      {&s->commit_, "COMMIT"},
      {&s->rollback_, "ROLLBACK"},
  };
  for (const auto& st : statements) {
    if (sqlite3_prepare_v3(s->db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.st, nullptr) != SQLITE_OK) {
      if (error) *error = sqlite3_errmsg(s->db_);
      return nullptr;
    }
  }
  return s;
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::OpenOrFallBack(const std::string& path) {
  std::string error;
  if (auto s = Open(path, &error)) return s;
  auto memory = std::make_unique<MemoryPrefsStore>();
  // Keep what can still be read, so a read-only save still plays as itself.
  // A plain read-only open sees a WAL left by a kill, but needs a -shm it can
  // create; in a read-only folder the file is read as it stands instead.
  for (const bool immutable : {false, true}) {
    MemoryPrefsStore rows;
    sqlite3* db = nullptr;
    const std::string name = immutable ? "file:" + UriPath(path) + "?immutable=1" : path;
    const bool ok = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                    LoadRows(db, rows, nullptr);
    if (db) sqlite3_close(db);
    if (ok || immutable) {
      for (const auto& [k, v] : rows.values()) memory->Seed(k, v);
      if (ok) break;
    }
  }
  memory->ReportUnsaved("Save file " + path + " cannot be used (" + error +
                        "); playing on from memory, progress will not be kept");
  return memory;
}

namespace {
bool SameValue(const MemoryPrefsStore::Value& a, const MemoryPrefsStore::Value& b) {
  if (a.index() != b.index()) return false;
  // Bit for bit: -0 over 0, or a NaN, is a change.
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

bool Step(sqlite3_stmt* st) {
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  return rc == SQLITE_DONE;
}
}  // namespace

void SqlitePrefsStore::ReportWriteFailure() {
  ReportUnsaved("Could not write the save file " + path_ + " (" + sqlite3_errmsg(db_) +
                "); playing on from memory, later changes retry the save");
}

bool SqlitePrefsStore::Write(const std::string& key) {
  const MemoryPrefsStore::Value* v = cache_.Find(key);
  if (!v) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(delete_);
  }
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(v)) {
    sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(v)) {
    sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const std::string& t = std::get<std::string>(*v);
    sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
  }
  return Step(upsert_);
}

bool SqlitePrefsStore::WriteGroup(const KeySet& keys, bool clearAll) {
  // One key commits on its own; more go in one transaction, all or none.
  const bool single = keys.size() == 1 && !clearAll;
  bool ok = single || Step(begin_);
  if (ok && clearAll) ok = Step(deleteAll_);
  for (auto it = keys.begin(); ok && it != keys.end(); ++it) ok = Write(*it);
  if (ok && !single) ok = Step(commit_);
  if (ok) return true;
  ReportWriteFailure();  // before the rollback, which would replace the message
  if (!sqlite3_get_autocommit(db_)) Step(rollback_);
  return false;
}

bool SqlitePrefsStore::Commit() {
  if (dirty_.empty() && !clearAll_ && pending_.empty()) return true;
  // A refused change that shares a key with this one goes with it: the file
  // must never hold half of either.
  KeySet group = std::move(dirty_);
  dirty_.clear();
  for (auto it = pending_.begin(); it != pending_.end();) {
    const bool shared = std::any_of(it->begin(), it->end(), [&](const std::string& k) { return group.count(k); });
    if (shared) {
      group.merge(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  const bool clearAll = clearAll_;
  bool ok = true;
  if (!group.empty() || clearAll) {
    ok = WriteGroup(group, clearAll);
    if (ok) clearAll_ = false;
  }
  // Earlier refused changes, each still whole, get another try.
  for (auto it = pending_.begin(); it != pending_.end();) it = WriteGroup(*it, false) ? pending_.erase(it) : ++it;
  if (!ok && !group.empty()) pending_.push_back(std::move(group));
  return ok;
}

bool SqlitePrefsStore::Put(std::string_view key, MemoryPrefsStore::Value v) {
  const MemoryPrefsStore::Value* old = cache_.Find(key);
  if (old && SameValue(*old, v)) return inTransaction() || pending_.empty() || Commit();
  cache_.Seed(std::string(key), std::move(v));
  dirty_.emplace(key);
  return inTransaction() || Commit();
}

bool SqlitePrefsStore::SetInt(std::string_view key, int value) { return Put(key, value); }
bool SqlitePrefsStore::SetFloat(std::string_view key, float value) { return Put(key, value); }
bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }

bool SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (!cache_.HasKey(key)) return inTransaction() || pending_.empty() || Commit();
  cache_.DeleteKey(key);
  dirty_.emplace(key);
  return inTransaction() || Commit();
}

bool SqlitePrefsStore::DeleteAll() {
  cache_.DeleteAll();
  dirty_.clear();
  pending_.clear();
  clearAll_ = true;
  return inTransaction() || Commit();
}
