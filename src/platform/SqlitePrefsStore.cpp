#include "platform/SqlitePrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/StoreBackups.h"

namespace {
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('int','float','text')),"
    " value ANY NOT NULL) STRICT";

// The layout this game writes, kept in the file's user_version. An older
// save is copied to backups/ before it is brought up to date.
constexpr int kLayoutVersion = 1;
// Index i brings a file from layout i to i + 1.
const char* const kLayoutSteps[kLayoutVersion] = {
    "",  // the first layout, which had no version
};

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

std::string SqlitePrefsStore::ImmutableUri(const std::string& path) {
  std::string out = "file:";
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
  return out + "?immutable=1";
}

SqlitePrefsStore::~SqlitePrefsStore() {
  // A last try for what is still unwritten, also when the file was lost
  // while playing and no new one could be made yet (the commit makes it).
  if ((db_ || inode_ != 0) && !inTransaction()) Commit();
  Detach();
}

void SqlitePrefsStore::Detach() {
  for (sqlite3_stmt** st : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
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

namespace {
// Errors that say the file is not a store of ours, as opposed to a disk, a
// lock or rights that may come right again.
bool MeansDamaged(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_MISMATCH || primary == SQLITE_CONSTRAINT || primary == SQLITE_FORMAT;
}

bool IntegrityOk(sqlite3* db, std::string* error, int* rc) {
  sqlite3_stmt* st = nullptr;
  *rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  if (*rc != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db);
    return false;
  }
  std::string first;
  // A page the disk would not give back is reported as a finding with its
  // error code; only a corrupt one means damage, an I/O error may pass.
  int unreadable = SQLITE_OK;
  while ((*rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    const std::string line = t ? reinterpret_cast<const char*>(t) : "";
    if (first.empty()) first = line;
    const size_t at = line.find("error code=");
    if (at != std::string::npos && unreadable == SQLITE_OK) {
      const int code = std::atoi(line.c_str() + at + 11);
      if ((code & 0xff) != SQLITE_CORRUPT) unreadable = code;
    }
  }
  if (*rc == SQLITE_DONE) {
    *rc = unreadable;
  } else if (error) {
    *error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  if (*rc != SQLITE_OK) {
    if (error && unreadable != SQLITE_OK) *error = sqlite3_errstr(unreadable);
    return false;
  }
  if (first == "ok") return true;
  // The check answers in many lines; the log keeps one, and not too long.
  std::replace(first.begin(), first.end(), '\n', ' ');
  if (first.size() > 160) first = first.substr(0, 160) + "...";
  if (error) *error = "integrity check: " + first;
  *rc = SQLITE_CORRUPT;
  return false;
}
}  // namespace

bool SqlitePrefsStore::Attach(bool loadRows, std::string* error, bool* damaged) {
  // A write past the file-size limit must fail like a full disk, not end the game.
  static const bool xfszIgnored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  (void)xfszIgnored;
  if (damaged) *damaged = false;
  const auto fail = [&](int rc, const std::string& why) {
    if (error) *error = why;
    if (damaged) *damaged = MeansDamaged(rc);
    Detach();
    return false;
  };
  const std::filesystem::path dir = std::filesystem::path(path_).parent_path();
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(SQLITE_CANTOPEN, "cannot create " + dir.string() + ": " + ec.message());
  }
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(SQLITE_CANTOPEN, db_ ? sqlite3_errmsg(db_) : "out of memory");
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  // Another program holding the file's lock makes a commit wait this long,
  // with the frame: a refused change stays in memory and goes with the next
  // commit anyway, so waiting longer only stalls the game.
  sqlite3_busy_timeout(db_, 100);
  std::string why;
  const auto exec = [&](const char* sql) {
    char* msg = nullptr;
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) why = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    return rc == SQLITE_OK;
  };
  // Checked before anything is written, so a damaged file is set aside as it was found.
  if (!IntegrityOk(db_, &why, &rc)) return fail(rc, why);
  int layout = -1;  // no table yet: a new file
  {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'),"
                            " user_version FROM pragma_user_version",
                            -1, &st, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      if (sqlite3_column_int(st, 0) > 0) layout = sqlite3_column_int(st, 1);
      rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return fail(rc, why);
  }
  if (!exec(kSchema)) return fail(rc, why);
  if (loadRows && !LoadRows(db_, cache_, &why)) return fail(sqlite3_errcode(db_), why);
  const struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
       " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& st : statements) {
    rc = sqlite3_prepare_v3(db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.st, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  }
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) return fail(rc, why);
  UpdateLayout(layout);
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    device_ = info.st_dev;
    inode_ = info.st_ino;
  }
  return true;
}

void SqlitePrefsStore::UpdateLayout(int found) {
  if (found >= kLayoutVersion) return;
  // A save of an older layout is copied first; without a copy it stays as it
  // is (every older layout still plays) and the next start tries again.
  std::string error;
  if (found >= 0 && !StoreBackups::BackUpNow(path_, error)) {
    Log::Error("Save file " + path_ + " keeps its older layout for now (" + error + ")");
    return;
  }
  std::string sql = "BEGIN;";
  for (int v = found < 0 ? kLayoutVersion : found; v < kLayoutVersion; ++v) sql += kLayoutSteps[v];
  sql += ";PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";COMMIT";
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
    Log::Error("Save file " + path_ + " keeps its older layout for now (" + (msg ? msg : sqlite3_errmsg(db_)) + ")");
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_free(msg);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string* error, bool* damaged) {
  std::unique_ptr<SqlitePrefsStore> s(new SqlitePrefsStore());
  s->path_ = path;
  if (!s->Attach(true, error, damaged)) return nullptr;
  return s;
}

std::string SqlitePrefsStore::SetAside(const std::string& path, const std::string& why) {
  const DateTime t = Clock::current().UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::string aside = path + "." + why + "-" + stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n)
    aside = path + "." + why + "-" + stamp + "-" + std::to_string(n);
  std::filesystem::rename(path, aside, ec);
  if (ec) return "";
  // Its journal goes with it: left behind, it would be played into the new file.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code sideEc;
    if (std::filesystem::exists(path + side, sideEc)) std::filesystem::rename(path + side, aside + side, sideEc);
  }
  return aside;
}

namespace {
// Every row of a file that reads whole and passes the integrity check.
bool ReadIntact(const std::string& path, MemoryPrefsStore& into) {
  sqlite3* db = nullptr;
  int rc = 0;
  const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                  IntegrityOk(db, nullptr, &rc) && LoadRows(db, into, nullptr);
  if (db) sqlite3_close(db);
  return ok;
}
}  // namespace

std::unique_ptr<PrefsStore> SqlitePrefsStore::OpenOrFallBack(const std::string& path) {
  std::string error;
  bool damaged = false;
  // A restore a kill cut short: the damaged save is already set aside.
  const std::optional<std::string> resumed = StoreBackups::ResumeRestore(path);
  if (auto s = Open(path, &error, &damaged)) {
    if (resumed) s->SetRepair({true, false, *resumed});
    return s;
  }
  if (damaged) {
    // Rows that still read whole (a foreign layout) move into a new file; a
    // broken file is kept aside for whoever wants to look at it.
    MemoryPrefsStore rows;
    const bool intact = ReadIntact(path, rows);
    const std::string aside = SetAside(path, "damaged");
    std::string error2;
    if (!aside.empty()) {
      // Rows that read whole are newer than any backup; otherwise the newest good backup.
      std::string restored = intact ? "" : StoreBackups::RestoreNewest(path);
      auto s = Open(path, &error2);
      if (!s && !restored.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        restored.clear();
        s = Open(path, &error2);
      }
      if (s) {
        Log::Error("Save file " + path + " is damaged (" + error + "); set aside as " + aside +
                   (intact             ? ", its rows moved to a new save file"
                    : restored.empty() ? ", a new save file started"
                                       : ", restored from the backup of " + restored));
        if (intact) {
          PrefsStore::Transaction tx(*s);
          for (const auto& [k, v] : rows.values()) {
            if (const int* i = std::get_if<int>(&v))
              s->SetInt(k, *i);
            else if (const float* f = std::get_if<float>(&v))
              s->SetFloat(k, *f);
            else
              s->SetString(k, std::get<std::string>(v));
          }
        }
        s->SetRepair({true, intact, restored});
        return s;
      }
    }
    if (!error2.empty()) error += "; a new save file failed too: " + error2;
  }
  auto memory = std::make_unique<MemoryPrefsStore>();
  // Keep what can still be read, so a read-only save still plays as itself.
  // A plain read-only open sees a WAL left by a kill, but needs a -shm it can
  // create; in a read-only folder the file is read as it stands instead.
  for (const bool immutable : {false, true}) {
    MemoryPrefsStore rows;
    sqlite3* db = nullptr;
    const std::string name = immutable ? ImmutableUri(path) : path;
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
  ReportUnsaved("Could not write the save file " + path_ + " (" + (db_ ? sqlite3_errmsg(db_) : "no file open") +
                "); playing on from memory, later changes retry the save");
}

void SqlitePrefsStore::FollowReplacedFile() {
  struct stat info {};
  const bool exists = ::stat(path_.c_str(), &info) == 0;
  if (db_ && exists && info.st_dev == device_ && info.st_ino == inode_) return;
  if (db_) {
    Log::Error("Save file " + path_ + (exists ? " was replaced" : " was deleted") +
               " while playing; writing the whole state to a new save file");
    // Closing first lets the old connection checkpoint into its own file and
    // take its -wal away, so none of it is read into the new file.
    Detach();
    if (exists && SetAside(path_, "replaced").empty()) return;
  }
  // Without a file (a new one could not be made) every commit tries again.
  std::string error;
  if (!Attach(false, &error, nullptr)) return;
  dirty_.clear();
  pending_.clear();
  for (const auto& [key, value] : cache_.values()) dirty_.insert(key);
  clearAll_ = true;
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
  if (!db_) {
    ReportWriteFailure();
    return false;
  }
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
  FollowReplacedFile();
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
  if (clearAll) {
    // A clear goes to the file only with the whole state after it, however
    // many tries that takes: on its own it would leave the file empty.
    for (const auto& [key, value] : cache_.values()) group.insert(key);
    pending_.clear();
  }
  bool ok = true;
  if (!group.empty() || clearAll) {
    ok = WriteGroup(group, clearAll);
    if (ok) clearAll_ = false;
  }
  // Earlier refused changes, each still whole, get another try while the file
  // takes them: after a refusal the rest would only wait and fail the same way.
  bool taken = ok;
  for (auto it = pending_.begin(); taken && it != pending_.end();) {
    taken = WriteGroup(*it, false);
    it = taken ? pending_.erase(it) : it;
  }
  if (!ok && !group.empty() && !clearAll) pending_.push_back(std::move(group));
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
