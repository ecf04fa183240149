/*
 * Keeps a list of daily notifications in the preferences store and shows those that fall due. Both
 * scheduling calls work out a first time and hand it to the current backend's Schedule(). The
 * desktop backend loads its list on first use, writes it back after each change, and caches the
 * earliest due time so that Poll() is cheap. Poll() has to be called repeatedly for anything to
 * appear, since no timer runs here. Showing goes to a presenter callback if one is set, otherwise
 * to an external program.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/services/Application.h"

namespace {
constexpr int64_t kDay = 86400;

DesktopLocalNotifications g_desktop;
LocalNotifications* g_current = &g_desktop;

void AppendEscaped(std::string& out, std::string_view s) {
  // Tabs separate stored fields and newlines separate records, so neither may appear raw inside a
  // value. The backslash is escaped too, so that Unescape() can tell a real one from an escape.
  for (const char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A lone backslash at the end, like an unknown escape, makes the value malformed. The output
    // may then be partly filled, so callers must discard it on false.
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::string FormatStamp(const DateTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
  return buf;
}

bool ParseStamp(const std::string& s, DateTime& d) {
  // %n stores how many characters were read and does not count towards the 6 results. Comparing it
  // with the length rejects trailing text.
  int n = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second,
                  &n) != 6 ||
      n != static_cast<int>(s.size()))
    return false;
  return d.year >= 1 && DateTime::FromSeconds(d.ToSeconds()) == d;  // rejects 30 Feb, 24:00 and the like
}
}  // namespace

void LocalNotifications::ScheduleDailyRepeating(std::string_view id, std::string_view title, std::string_view body,
                                                DateTime firstFire) {
  firstFire = DateTime::FromSeconds(firstFire.ToSeconds());  // 25:00 and the like roll over, as a time span would
  // May be negative for a time already past; it is passed on as it is, unlike in the overload
  // below, which clamps it to zero.
  const int64_t delay = firstFire.ToSeconds() - Clock::current().Now().ToSeconds();
  Schedule({std::string(id), std::string(title), std::string(body), firstFire}, delay);
}

void LocalNotifications::ScheduleDailyRepeating(std::string_view id, std::string_view title, std::string_view body,
                                                int64_t delaySeconds) {
  if (delaySeconds < 0) {
    Log::Warning("Notification '" + std::string(id) + "' scheduled " + std::to_string(delaySeconds) +
                 " s in the past; showing it now");
    delaySeconds = 0;
  }
  const DateTime at = Clock::current().Now().AddSeconds(delaySeconds);
  Schedule({std::string(id), std::string(title), std::string(body), at}, delaySeconds);
}

LocalNotifications& LocalNotifications::current() { return *g_current; }
void LocalNotifications::SetCurrent(LocalNotifications* n) { g_current = n ? n : &g_desktop; }

// --- desktop ----------------------------------------------------------------

std::string DesktopLocalNotifications::Serialize(const std::vector<DailyNotification>& list) {
  std::string out;
  for (const auto& n : list) {
    AppendEscaped(out, n.id);
    out += '\t';
    out += FormatStamp(n.nextFire);
    out += '\t';
    AppendEscaped(out, n.title);
    out += '\t';
    AppendEscaped(out, n.body);
    out += '\n';
  }
  return out;
}

std::vector<DailyNotification> DesktopLocalNotifications::Parse(std::string_view text, int* skipped) {
  std::vector<DailyNotification> list;
  int bad = 0;
  while (!text.empty()) {
    // The last line may lack its newline: find then gives npos, substr takes the remainder, and
    // the text becomes empty, which ends the loop.
    const size_t eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    if (line.empty()) continue;
    std::string_view fields[4];
    std::string_view rest = line;
    int count = 0;
    for (; count < 4; ++count) {
      const size_t tab = rest.find('\t');
      fields[count] = rest.substr(0, tab);
      if (tab == std::string_view::npos) {
        rest = {};
        ++count;
        break;
      }
      rest = rest.substr(tab + 1);
    }
    DailyNotification n;
    std::string stamp;
    // Three fields stop the count at 3, and a fifth leaves text in rest; both reject the line.
    // Only that record is lost, as parsing goes on with the next one.
    if (count != 4 || !rest.empty() || !Unescape(fields[0], n.id) || !Unescape(fields[1], stamp) ||
        !ParseStamp(stamp, n.nextFire) || !Unescape(fields[2], n.title) || !Unescape(fields[3], n.body)) {
      ++bad;
      continue;
    }
    list.push_back(std::move(n));
  }
  if (skipped) *skipped = bad;
  return list;
}

PrefsStore& DesktopLocalNotifications::store() const { return fixedStore_ ? *fixedStore_ : PrefsStore::current(); }

void DesktopLocalNotifications::EnsureLoaded() {
  const PrefsStore* s = &store();
  // The store's address marks what is loaded, so switching to another store reloads the list from
  // it.
  if (s == loadedFrom_) return;
  loadedFrom_ = s;
  int skipped = 0;
  list_ = Parse(s->GetString(kStoreKey), &skipped);
  if (skipped > 0)
    Log::Warning("DesktopNotifications: skipped " + std::to_string(skipped) + " malformed stored notification(s)");
  RecomputeEarliest();
}

void DesktopLocalNotifications::RecomputeEarliest() {
  // With an empty list this stays at the maximum, so Poll() returns at once.
  earliest_ = INT64_MAX;
  for (const auto& n : list_) earliest_ = std::min(earliest_, n.nextFire.ToSeconds());
}

void DesktopLocalNotifications::Save() {
  RecomputeEarliest();
  PrefsStore& s = store();
  // An empty list removes the key instead of storing an empty value, and a key that was not there
  // counts as success. A refused write is logged once and the list in memory stays in use.
  const bool ok =
      list_.empty() ? (!s.HasKey(kStoreKey) || s.DeleteKey(kStoreKey)) : s.SetString(kStoreKey, Serialize(list_));
  if (!ok && !reportedWrite_) {
    reportedWrite_ = true;
    Log::Warning("DesktopNotifications: the store refused the schedule; it lasts only while the game runs");
  }
}

const std::vector<DailyNotification>& DesktopLocalNotifications::scheduled() {
  EnsureLoaded();
  return list_;
}

void DesktopLocalNotifications::Schedule(DailyNotification n, int64_t) {
  EnsureLoaded();
  bool replaced = false;
  for (auto& existing : list_)
    if (existing.id == n.id) {
      // The same id replaces the entry in place, so scheduling again at each start does not pile
      // up duplicates.
      existing = n;
      replaced = true;
    }
  if (!replaced) list_.push_back(std::move(n));
  Save();
}

void DesktopLocalNotifications::CancelAll() {
  EnsureLoaded();
  list_.clear();
  Save();
}

void DesktopLocalNotifications::Poll(const DateTime& now) {
  EnsureLoaded();
  const int64_t t = now.ToSeconds();
  // The usual way out, without walking the list.
  if (t < earliest_) return;
  std::vector<DailyNotification> due;
  for (auto& n : list_) {
    const int64_t at = n.nextFire.ToSeconds();
    if (t < at) continue;
    // An entry overdue by more than the grace period is skipped silently, but it still moves to
    // its next day below. For one due on day 1 at 08:00 and polled on day 3 at 09:00, t - at is
    // 176400; divided by 86400 that is 2, plus 1 is 3, so it next fires on day 4 at 08:00. Polled
    // exactly on time, it moves one day.
    if (t - at <= kMissedGraceSeconds) due.push_back(n);
    // Local wall-clock days, so 08:00 stays 08:00 across a daylight-saving change.
    n.nextFire = n.nextFire.AddSeconds(((t - at) / kDay + 1) * kDay);
  }
  // The new times are stored before anything is shown, so a run that ends while showing does not
  // repeat the same notifications at the next start.
  Save();
  // After saving, and from copies: showing may schedule or cancel.
  for (const auto& n : due) Show(n);
}

void DesktopLocalNotifications::Show(const DailyNotification& n) {
  if (presenter) {
    // A presenter replaces the external program entirely.
    presenter(n);
    return;
  }
  // "--" ends the options: a title starting with '-' stays a title.
  const int rc =
      Application::Spawn({program, "--app-name=Quillhaven", "--", n.title.empty() ? "Quillhaven" : n.title, n.body});
  if (rc == 0) return;
  // The missing program is reported once, though each later notification still tries it, so
  // installing it during the run is enough.
  if (rc == ENOENT) {
    if (!reportedMissing_)
      Log::Warning(program + " not found (Debian package libnotify-bin); desktop notifications are not shown");
    reportedMissing_ = true;
    return;
  }
  Log::Warning("Cannot show notification '" + n.id + "' with " + program + ": " + std::strerror(rc));
}
