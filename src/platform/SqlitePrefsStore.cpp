#include "platform/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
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
}  // namespace

SqlitePrefsStore::~SqlitePrefsStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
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
  const char* upsert =
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if (sqlite3_prepare_v2(s->db_, upsert, -1, &s->upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(s->db_, "DELETE FROM prefs WHERE key = ?1", -1, &s->delete_, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(s->db_);
    return nullptr;
  }
  return s;
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::OpenOrFallBack(const std::string& path) {
  std::string error;
  if (auto s = Open(path, &error)) return s;
  auto memory = std::make_unique<MemoryPrefsStore>();
  // Keep what can still be read, so a read-only save still plays as itself.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) LoadRows(db, *memory, nullptr);
  if (db) sqlite3_close(db);
  Log::Error("Save file " + path + " cannot be used (" + error +
             "); playing on from memory, progress will not be kept");
  return memory;
}

void SqlitePrefsStore::ReportWriteFailure() {
  if (reportedFailure_) return;
  reportedFailure_ = true;
  Log::Error("Could not write the save file " + path_ + " (" + sqlite3_errmsg(db_) +
             "); changes are kept in memory only");
}

bool SqlitePrefsStore::Upsert(std::string_view key, const MemoryPrefsStore::Value& v) {
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const std::string& t = std::get<std::string>(v);
    sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (rc != SQLITE_DONE) {
    ReportWriteFailure();
    return false;
  }
  return true;
}

bool SqlitePrefsStore::SetInt(std::string_view key, int value) {
  return Upsert(key, value) && cache_.SetInt(key, value);
}
bool SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  return Upsert(key, value) && cache_.SetFloat(key, value);
}
bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  return Upsert(key, std::string(value)) && cache_.SetString(key, value);
}

bool SqlitePrefsStore::DeleteKey(std::string_view key) {
  sqlite3_reset(delete_);
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(delete_);
  sqlite3_reset(delete_);
  if (rc != SQLITE_DONE) {
    ReportWriteFailure();
    return false;
  }
  return cache_.DeleteKey(key);
}

bool SqlitePrefsStore::DeleteAll() {
  if (!Exec(db_, "DELETE FROM prefs", nullptr)) {
    ReportWriteFailure();
    return false;
  }
  return cache_.DeleteAll();
}
