// Daily copies of the save file, and the way back to one when the save is damaged.
//
// Contract:
// - A backup of "DIR/prefs.sqlite3" is "DIR/backups/prefs-YYYY-MM-DD.sqlite3",
//   named by the clock's local date: a consistent copy made through SQLite's
//   online backup with a connection of its own (the game's writes go on
//   meanwhile), in rollback-journal mode so any SQLite tool opens it alone.
// - A copy is written under a temporary name and renamed when whole, so a
//   copy cut short (the game quit or killed) is never taken for a backup;
//   such leftovers are removed by the next copy.
// - After a copy only the newest seven backups are kept; only files named as
//   above are ever counted or deleted.
// - StoreBackups (one per open save file): Tick() starts the day's copy on a
//   worker thread once per local date, and picks up its result; a failed copy
//   is logged once and tried again on the next date. Tick() never waits.
//   Destroying it waits for a running copy (a quit takes it whole).
// - Restore copies the newest backup that passes the integrity check and
//   reads whole to the save's path, under a temporary name first; a restore
//   a kill cut short is done again at the next start.
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class StoreBackups {
 public:
  static constexpr int kKept = 7;

  explicit StoreBackups(std::string storePath);
  ~StoreBackups();
  StoreBackups(const StoreBackups&) = delete;
  StoreBackups& operator=(const StoreBackups&) = delete;

  // Once a frame (or less often): cheap unless a new date has begun.
  void Tick();
  // Waits for a running copy and takes its result (tests, before a layout change).
  void Wait();
  bool running() const { return worker_.joinable(); }

  // A consistent copy of the save now, as today's backup (replacing an earlier
  // one of today), the oldest beyond seven deleted. False with a one-line reason.
  // Safe to call from any thread; copies of one process never overlap.
  static bool BackUpNow(const std::string& storePath, std::string& error);
  // The same for the date "YYYY-MM-DD".
  static bool BackUp(const std::string& storePath, const std::string& date, std::string& error);
  // A consistent copy of the save at target (any folder), written under a
  // temporary name and renamed when whole; false with a one-line reason.
  static bool Copy(const std::string& storePath, const std::string& target, std::string& error);

  static std::string Folder(const std::string& storePath);
  static std::string FileFor(const std::string& storePath, const std::string& date);
  // "YYYY-MM-DD" of the clock's local date.
  static std::string Today();
  struct Backup {
    std::string date, path;
  };
  // The backups of storePath, newest first.
  static std::vector<Backup> List(const std::string& storePath);
  // Puts the newest good backup at storePath, where no file may be; its date,
  // or empty when none is good (each bad one is logged and left in place).
  static std::string RestoreNewest(const std::string& storePath);
  // When a restore was cut short (no save, its temporary copy left), does it
  // again: the date restored, empty for none good; nullopt when there was none.
  static std::optional<std::string> ResumeRestore(const std::string& storePath);

 private:
  void Collect();
  std::string storePath_;
  int triedDay_[3] = {0, 0, 0};  // year, month, day the last copy was made or tried for
  std::thread worker_;
  std::atomic<bool> finished_{false};
  bool ok_ = false;
  std::string error_;
};
