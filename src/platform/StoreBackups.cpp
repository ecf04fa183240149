/*
 * Makes dated copies of the save file in a folder beside it and puts the newest good one back when
 * the save is lost. Tick runs on the game's thread and starts at most one worker, which goes
 * through BackUp and Copy; a later Tick or Wait joins it and logs a failure. BackUpNow makes the
 * same copy on the caller's thread, with a mutex keeping the two apart. Both copying and restoring
 * write under a temporary name and then rename, so a file under its final name is whole.
 * RestoreNewest expects the damaged save to be out of the way already.
 */
#include "platform/StoreBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace {
// Added after the extension, so an unfinished copy fails the tail check in DateOf and List does
// not offer it as a backup.
constexpr const char* kPartial = ".partial";

// Copies of one process never overlap: they share the temporary name.
std::mutex& CopyMutex() {
  // Built on first use, which the language makes safe between threads. The worker started by Tick
  // and a BackUpNow on another thread both meet here.
  static std::mutex m;
  return m;
}

// Zero-padded with the year first, so comparing two of these texts as strings also orders them by
// time; the sort in List depends on it.
std::string DateText(const DateTime& t) {
  char s[16];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", t.year, t.month, t.day);
  return s;
}

bool IsDate(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  // The cast matters: isdigit is undefined for the negative values a plain char can hold, and file
  // names may contain any byte.
  for (size_t i = 0; i < s.size(); ++i)
    if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// The date of a backup's file name of storePath, or empty when it is not one of ours.
std::string DateOf(const fs::path& store, const std::string& name, const std::string& suffix = "") {
  const std::string head = store.stem().string() + "-";
  const std::string tail = store.extension().string() + suffix;
  // For a store named prefs.sqlite3 the head is "prefs-" (6) and the tail ".sqlite3" (8), so only
  // names of 6 + 10 + 8 = 24 characters go on. Checking the length first also keeps the compare
  // and substr below within the name.
  if (name.size() != head.size() + 10 + tail.size()) return "";
  if (name.compare(0, head.size(), head) != 0 || name.compare(head.size() + 10, tail.size(), tail) != 0) return "";
  std::string date = name.substr(head.size(), 10);
  return IsDate(date) ? date : "";
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The file passes the integrity check and every row of the store reads; opened
// immutable, so nothing is created beside it and nothing in it changes.
bool Good(const std::string& path, std::string& why) {
  sqlite3* db = nullptr;
  const std::string uri = SqlitePrefsStore::ImmutableUri(path);
  bool ok = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  if (ok) {
    // A sound file answers with the single row "ok", so the first row is enough to decide.
    ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW;
    const unsigned char* first = ok ? sqlite3_column_text(st, 0) : nullptr;
    if (ok && (!first || std::string(reinterpret_cast<const char*>(first)) != "ok")) {
      // Its answer spans many lines; the log keeps one.
      std::string answer = first ? reinterpret_cast<const char*>(first) : "";
      std::replace(answer.begin(), answer.end(), '\n', ' ');
      why = "integrity check: " + answer.substr(0, 160);
      ok = false;
      sqlite3_finalize(st);
      sqlite3_close(db);
      return false;
    }
    sqlite3_finalize(st);
    st = nullptr;
  }
  if (ok) {
    ok = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_ROW;
    // The loop body is empty because only reaching SQLITE_DONE counts: a row that cannot be read
    // ends it with another code.
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    ok = ok && rc == SQLITE_DONE;
  }
  // Read before the close below, since the message belongs to the connection.
  if (!ok) why = db ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}
}  // namespace

std::string StoreBackups::Folder(const std::string& storePath) {
  return (fs::path(storePath).parent_path() / "backups").string();
}

std::string StoreBackups::FileFor(const std::string& storePath, const std::string& date) {
  const fs::path p(storePath);
  return (fs::path(Folder(storePath)) / (p.stem().string() + "-" + date + p.extension().string())).string();
}

std::string StoreBackups::Today() { return DateText(Clock::current().Now()); }

std::vector<StoreBackups::Backup> StoreBackups::List(const std::string& storePath) {
  std::vector<Backup> out;
  std::error_code ec;
  for (fs::directory_iterator it(Folder(storePath), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string date = DateOf(storePath, it->path().filename().string());
    if (!date.empty() && it->is_regular_file(ec)) out.push_back({date, it->path().string()});
  }
  // Newest first. RestoreNewest tries them in this order, and BackUp prunes from the end.
  std::sort(out.begin(), out.end(), [](const Backup& a, const Backup& b) { return a.date > b.date; });
  return out;
}

bool StoreBackups::BackUpNow(const std::string& storePath, std::string& error) {
  return BackUp(storePath, Today(), error);
}

bool StoreBackups::Copy(const std::string& storePath, const std::string& target, std::string& error) {
  const std::string partial = target + kPartial;
  std::error_code ec;
  fs::remove(partial, ec);

  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  std::string why;
  bool ok = sqlite3_open_v2(storePath.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  if (!ok) why = from ? sqlite3_errmsg(from) : "out of memory";
  if (ok) {
    sqlite3_busy_timeout(from, 2000);
    ok = sqlite3_open_v2(partial.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (!ok) why = to ? sqlite3_errmsg(to) : "out of memory";
  }
  // One read transaction over the copy: it is the save as it stood at its
  // start, whatever the game commits meanwhile (WAL lets both go on).
  bool reading = false;
  if (ok) {
    // BEGIN alone takes no snapshot in SQLite; the first read does, hence the query whose result
    // nobody uses.
    ok = reading = Exec(from, "BEGIN") && Exec(from, "SELECT count(*) FROM sqlite_schema");
    if (!ok) why = sqlite3_errmsg(from);
  }
  if (ok) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    // When the backup cannot start, SQLite leaves the reason in the destination connection.
    int rc = b ? SQLITE_OK : sqlite3_errcode(to);
    // Whole in one step; a lock held for a moment by the game is waited out.
    for (int waits = 0; b && (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waits < 200));
         ++waits) {
      // Sleeps only after a busy or locked step. With 200 rounds of 10 ms this adds up to about
      // two seconds before the copy gives up.
      if (rc != SQLITE_OK) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      rc = sqlite3_backup_step(b, -1);
    }
    // Must come before the connections are closed, because an unfinished backup keeps both in use.
    if (b) sqlite3_backup_finish(b);
    ok = rc == SQLITE_DONE && sqlite3_errcode(to) == SQLITE_OK;
    if (!ok) why = sqlite3_errstr(rc == SQLITE_DONE ? sqlite3_errcode(to) : rc);
  }
  if (reading) Exec(from, "COMMIT");
  // The copy stands alone: no -wal or -shm is needed to read it.
  if (ok && !Exec(to, "PRAGMA journal_mode=DELETE")) ok = false, why = sqlite3_errmsg(to);
  sqlite3_close(from);
  if (to && sqlite3_close(to) != SQLITE_OK && ok) ok = false, why = "cannot close the copy";
  if (ok) {
    // Both names are in the same folder, so an earlier copy of the same date is replaced in one
    // move and stays untouched if anything before this failed.
    fs::rename(partial, target, ec);
    if (ec) ok = false, why = ec.message();
  }
  if (!ok) {
    std::error_code rmEc;
    fs::remove(partial, rmEc);
    fs::remove(partial + "-journal", rmEc);
    error = "cannot back up the save to " + target + ": " + why;
    return false;
  }
  return true;
}

bool StoreBackups::BackUp(const std::string& storePath, const std::string& date, std::string& error) {
  const std::lock_guard<std::mutex> lock(CopyMutex());
  std::error_code ec;
  if (!fs::is_regular_file(storePath, ec)) return error = "there is no save file " + storePath, false;
  const fs::path folder = Folder(storePath);
  fs::create_directories(folder, ec);
  if (ec) return error = "cannot create " + folder.string() + ": " + ec.message(), false;
  // Copies cut short by a quit or a kill; none of them is running now.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code rmEc;
    // Matches only the temporary names of this store, with any date, and the rollback journal
    // SQLite may have left beside one.
    if (!DateOf(storePath, name, kPartial).empty() ||
        !DateOf(storePath, name, std::string(kPartial) + "-journal").empty())
      fs::remove(it->path(), rmEc);
  }
  const std::string target = FileFor(storePath, date);
  if (!Copy(storePath, target, error)) return false;
  const std::vector<Backup> all = List(storePath);
  // Reached only after a successful copy, so a failing backup never costs an older one. The list
  // is newest first, so the entries from kKept on are the oldest.
  for (size_t i = kKept; i < all.size(); ++i) fs::remove(all[i].path, ec);
  return true;
}

std::string StoreBackups::RestoreNewest(const std::string& storePath) {
  for (const Backup& b : List(storePath)) {
    std::string why;
    if (!Good(b.path, why)) {
      Log::Error("Backup " + b.path + " is damaged too (" + why + "); trying an older one");
      continue;
    }
    // Under a temporary name first, so a cut-short copy never stands as the save.
    const std::string restoring = storePath + ".restoring";
    std::error_code ec;
    fs::copy_file(b.path, restoring, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(restoring, storePath, ec);
    if (ec) {
      std::error_code rmEc;
      fs::remove(restoring, rmEc);
      Log::Error("Cannot restore the backup " + b.path + ": " + ec.message());
      // Unlike a damaged backup, a failed copy or rename ends the search. The caller treats the
      // empty result as nothing restored.
      return "";
    }
    return b.date;
  }
  return "";
}

std::optional<std::string> StoreBackups::ResumeRestore(const std::string& storePath) {
  std::error_code ec;
  const std::string restoring = storePath + ".restoring";
  // A missing save beside a ".restoring" file is the mark of an interrupted restore. No value
  // means there was nothing to resume, while an empty string means the restore ran again but
  // brought nothing back.
  if (fs::exists(storePath, ec) || !fs::exists(restoring, ec)) return std::nullopt;
  // It may hold only part of a backup, so the restore starts over from the backups themselves.
  fs::remove(restoring, ec);
  Log::Error("Restoring the save " + storePath + " was cut short; restoring it again");
  return RestoreNewest(storePath);
}

StoreBackups::StoreBackups(std::string storePath) : storePath_(std::move(storePath)) {}

StoreBackups::~StoreBackups() {
  // Destroying a joinable std::thread ends the program, and the worker still uses this object's
  // members.
  if (worker_.joinable()) worker_.join();
}

void StoreBackups::Tick() {
  if (worker_.joinable()) {
    // The flag is polled so that the join in Collect does not hold up a frame while a copy is
    // running.
    if (finished_) Collect();
    return;
  }
  // Compared as numbers: this runs every frame.
  const DateTime now = Clock::current().Now();
  if (now.day == triedDay_[2] && now.month == triedDay_[1] && now.year == triedDay_[0]) return;
  // Noted before the attempt, so a failure is not repeated every frame but waits for the date to
  // change.
  triedDay_[0] = now.year, triedDay_[1] = now.month, triedDay_[2] = now.day;
  const std::string today = DateText(now);
  std::error_code ec;
  if (fs::exists(FileFor(storePath_, today), ec)) return;  // an earlier start today made it
  // Cleared before the thread starts; afterwards it could wipe out the mark of a worker that was
  // already done.
  finished_ = false;
  worker_ = std::thread([this, today] {
    // The result and error text are written before the flag is raised, and the game's thread reads
    // them only after joining. The date is captured by value, so a copy running past midnight
    // keeps the day it began.
    ok_ = BackUp(storePath_, today, error_);
    finished_ = true;
  });
}

void StoreBackups::Wait() {
  if (worker_.joinable()) Collect();
}

void StoreBackups::Collect() {
  // Needs a joinable worker, which both callers check. Afterwards the thread is no longer
  // joinable, which lets Tick start the next one.
  worker_.join();
  // Logged here, on the game's thread; the next date tries again.
  if (!ok_) Log::Error("Could not back up the save file (" + error_ + "); trying again tomorrow");
}
