// Persistent key-value store: int, float and text values by text key.
//
// Contract:
// - A Set changes the value every later Get sees, at once. Outside a
//   transaction it is also committed at once; inside one, every change of the
//   scope is committed together when the outermost scope ends, so the disk
//   holds all of them or none.
// - Set returns false when the change could not be made durable (disk full,
//   read-only file). The game then runs on from memory: the value stays, the
//   failure is logged once per store and unsaved() turns true, and every
//   later commit retries the changes still unwritten.
// - A Set of the value already stored does nothing.
// - Get of a missing key, or of a key stored with another kind, returns the
//   default (as the game's key-value store does).
// - PrefsStore::current() is the store the game uses; tests install an
//   in-memory one. There is always a current store.
// - AfterCommit(f) runs f once the changes made so far are committed: at the
//   end of the outermost transaction (after its commit was tried), or at once
//   outside one. Whatever tells the world a change is saved goes there, so it
//   never runs ahead of the disk.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // One change of several keys: every write inside the scope (and inside
  // nested scopes) is committed once, when the outermost scope ends.
  class Transaction {
   public:
    explicit Transaction(PrefsStore& store = current()) : store_(store) { store_.Begin(); }
    ~Transaction() { store_.End(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PrefsStore& store_;
  };
  bool inTransaction() const { return depth_ > 0; }
  void AfterCommit(std::function<void()> done) {
    if (inTransaction())
      afterCommit_.push_back(std::move(done));
    else
      done();
  }

  // True once a change could not be made durable; the game tells the player.
  bool unsaved() const { return unsaved_; }
  // Logs `line` the first time only, and marks the store unsaved.
  void ReportUnsaved(const std::string& line);

  // What opening found and mended, for the one line the player is told at start.
  struct Repair {
    bool setAside = false;   // the save was damaged and set aside
    bool rowsKept = false;   // its rows still read whole and were moved to a new file
    std::string backupDate;  // the backup it was restored from ("2026-12-22"), or empty
  };
  const Repair& repair() const { return repair_; }
  void SetRepair(Repair r) { repair_ = std::move(r); }

  static PrefsStore& current();
  // Not owned; nullptr restores the built-in in-memory store.
  static void SetCurrent(PrefsStore* store);

 protected:
  // Writes everything changed since the last commit; false when it could not.
  virtual bool Commit() { return true; }

 private:
  void Begin() { ++depth_; }
  void End() {
    if (--depth_ != 0) return;
    Commit();
    // Taken first: a callback may open a transaction and queue more.
    std::vector<std::function<void()>> done;
    done.swap(afterCommit_);
    for (auto& f : done) f();
  }
  int depth_ = 0;
  std::vector<std::function<void()>> afterCommit_;
  bool unsaved_ = false;
  Repair repair_;
};
