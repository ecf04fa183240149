// Daily repeating local notifications.
//
// Contract:
// - ScheduleDailyRepeating(id, title, body, firstFire) shows the notification
//   at the local date-time firstFire and then every day at the same wall-clock
//   time. The delay form counts from Clock::current().Now(). Scheduling an id
//   again replaces that notification; it does not touch the others.
// - CancelAll() drops every scheduled notification.
// - Poll(now) must be called by the game on the main thread, each frame or
//   each second (it costs one comparison unless something is due), with the
//   local time.
// - Desktop backend: the schedule lives in the PrefsStore text key
//   "DesktopNotifications", so it survives restarts, and it fires only while
//   the game runs. A notification found more than kMissedGraceSeconds
//   overdue (the game was closed, the machine slept) is not shown late; it
//   moves on to its next day like a shown one. Showing spawns `notify-send`
//   (no shell); when that is not installed, one log line and the schedule goes
//   on silently.
// - Main-thread only. Tests install a FakeLocalNotifications with SetCurrent.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

class PrefsStore;

struct DailyNotification {
  std::string id, title, body;
  DateTime nextFire;  // local time
  bool operator==(const DailyNotification&) const = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  void ScheduleDailyRepeating(std::string_view id, std::string_view title, std::string_view body, DateTime firstFire);
  void ScheduleDailyRepeating(std::string_view id, std::string_view title, std::string_view body, int64_t delaySeconds);
  virtual void CancelAll() = 0;
  virtual void Poll(const DateTime& now) = 0;

  static LocalNotifications& current();
  static void SetCurrent(LocalNotifications* n);  // not owned; nullptr restores the desktop one

 protected:
  // delaySeconds: from the clock's now to n.nextFire, as the caller meant it.
  virtual void Schedule(DailyNotification n, int64_t delaySeconds) = 0;
};

class DesktopLocalNotifications final : public LocalNotifications {
 public:
  static constexpr int64_t kMissedGraceSeconds = 10 * 60;
  static constexpr const char* kStoreKey = "DesktopNotifications";

  // store nullptr: whatever PrefsStore::current() is at each call (reloaded
  // when that changes).
  explicit DesktopLocalNotifications(PrefsStore* store = nullptr) : fixedStore_(store) {}

  void CancelAll() override;
  void Poll(const DateTime& now) override;
  const std::vector<DailyNotification>& scheduled();

  std::string program = "notify-send";
  // When set, shows instead of spawning `program` (tests of the schedule).
  std::function<void(const DailyNotification&)> presenter;

  // The stored text form; Parse skips malformed lines (counted in *skipped).
  static std::string Serialize(const std::vector<DailyNotification>& list);
  static std::vector<DailyNotification> Parse(std::string_view text, int* skipped = nullptr);

 protected:
  void Schedule(DailyNotification n, int64_t delaySeconds) override;

 private:
  PrefsStore& store() const;
  void EnsureLoaded();
  void Save();
  void Show(const DailyNotification& n);
  void RecomputeEarliest();

  PrefsStore* fixedStore_;
  const PrefsStore* loadedFrom_ = nullptr;
  std::vector<DailyNotification> list_;
  int64_t earliest_ = INT64_MAX;
  bool reportedMissing_ = false;
  bool reportedWrite_ = false;
};

// Tests: records every call in order; Poll does nothing.
class FakeLocalNotifications final : public LocalNotifications {
 public:
  enum class Kind { Schedule, CancelAll };
  struct Call {
    Kind kind;
    DailyNotification notification;  // Schedule only
    int64_t delaySeconds = 0;        // Schedule only
  };
  std::vector<Call> calls;

  void CancelAll() override { calls.push_back({Kind::CancelAll, {}, 0}); }
  void Poll(const DateTime&) override {}

 protected:
  void Schedule(DailyNotification n, int64_t delaySeconds) override {
    calls.push_back({Kind::Schedule, std::move(n), delaySeconds});
  }
};
