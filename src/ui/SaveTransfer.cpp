/*
 * Moves the save between the running SqlitePrefsStore and JSON files beside it. Export picks a
 * free dated name and has SaveExport write the file. For an import, OpenList fills found_, Choose
 * keeps an index into it in chosen_, and ConfirmImport reads the file, makes a backup and hands
 * the entries to a restart callback. That callback leaves its result in the static outcome_, which
 * the Start of the next instance shows and clears.
 */
#include "ui/SaveTransfer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/SaveExport.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ShortNotice.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = "quillhaven-save-";
constexpr std::string_view kSuffix = ".json";

std::string Day(const DateTime& t) {
  char buf[16];
  // Zero padding makes the text order of two days the same as their date order, which FindExports
  // relies on when it sorts.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

bool Digits(std::string_view s) {
  // all_of is true for an empty range, so without the first test a bare "-" would pass as a
  // counter and std::stoi would throw on the empty text.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "quillhaven-save-2026-12-24.json" or "...-24-3.json"; anything else is not ours.
bool ParseName(std::string_view name, SaveTransfer::Found& f) {
  // No ending of the prefix can also begin the suffix, so a name that passes both tests is long
  // enough for the subtraction below.
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  std::string_view mid = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Ten characters are needed before day[4] and day[7] may be read.
  if (mid.size() < 10) return false;
  const std::string_view day = mid.substr(0, 10);
  if (!Digits(day.substr(0, 4)) || day[4] != '-' || !Digits(day.substr(5, 2)) || day[7] != '-' ||
      !Digits(day.substr(8, 2)))
    return false;
  const std::string_view rest = mid.substr(10);
  int counter = 1;
  if (!rest.empty()) {
    // The size limit allows a dash and four digits, so the counter is at most 9999 and std::stoi
    // cannot overflow.
    if (rest[0] != '-' || !Digits(rest.substr(1)) || rest.size() > 5) return false;
    counter = std::stoi(std::string(rest.substr(1)));
    // The first export of a day carries no counter, so "-0" and "-1" are refused.
    if (counter < 2) return false;
  }
  // The result is written only after all checks have passed, so a refused name leaves f as it was.
  f.name = std::string(name);
  f.day = std::string(day);
  f.counter = counter;
  return true;
}

void SetText(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}

std::string Fill(int uiText, const std::string& arg) {
  std::string line = TotalTextManager::UIText(uiText);
  // Replaces the first "{0}" only; a text without one is returned unchanged.
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, arg);
  return line;
}

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

SaveTransfer::Outcome SaveTransfer::outcome_;

std::string SaveTransfer::SaveFolder(std::string* why) {
  const auto* store = dynamic_cast<const SqlitePrefsStore*>(&PrefsStore::current());
  if (!store) {
    if (why) *why = "the game is running without a save file";
    return {};
  }
  return fs::path(store->path()).parent_path().string();
}

std::vector<SaveTransfer::Found> SaveTransfer::FindExports(const std::string& folder) {
  std::vector<Found> out;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the scan ends and the
  // result holds what was found so far, perhaps nothing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    Found f;
    if (!it->is_regular_file(ec) || !ParseName(it->path().filename().string(), f)) continue;
    f.path = it->path().string();
    out.push_back(std::move(f));
  }
  // Counters compare as numbers, so within one day export 10 comes before export 9, which text
  // order would reverse.
  std::sort(out.begin(), out.end(),
            [](const Found& a, const Found& b) { return a.day != b.day ? a.day > b.day : a.counter > b.counter; });
  return out;
}

std::string SaveTransfer::FreeExportName(const std::string& folder, const DateTime& day) {
  const std::string base = std::string(kPrefix) + Day(day);
  std::error_code ec;
  for (int n = 1;; ++n) {
    // The first try has no counter. If the plain name and "-2" are both taken, the third try gives
    // "-3".
    const std::string name = base + (n > 1 ? "-" + std::to_string(n) : "") + std::string(kSuffix);
    if (!fs::exists(fs::path(folder) / name, ec) || n >= 9999) return name;
  }
}

std::string SaveTransfer::Reason(const std::string& error) {
  // The save reader's usual refusals, by the words it uses for them.
  int text = -1;
  if (error.find("ends early") != std::string::npos || error.starts_with("not JSON") ||
      error.starts_with("not a Quillhaven save"))
    text = kDamaged;
  else if (error.find("checksum does not match") != std::string::npos)
    text = kChecksum;
  else if (error.find("newer than this game reads") != std::string::npos)
    text = kNewer;
  // Falls through to the reader's own words when the error is not a known one or its text is
  // empty.
  if (text >= 0 && !TotalTextManager::UIText(text).empty()) return TotalTextManager::UIText(text);
  return error.empty() || error.back() == '.' ? error : error + ".";
}

void SaveTransfer::Say(int uiText, const std::string& arg) {
  SetText(message, Fill(uiText, arg));
  Log::Info("Save transfer: " + Fill(uiText, arg));
}

void SaveTransfer::Start() {
  if (!outcome_.pending) return;
  // Emptying outcome_ while taking it keeps a later scene from telling the same result again.
  const Outcome o = std::exchange(outcome_, Outcome{});
  const int text = o.ok ? kImported : kImportFailed;
  SetText(message, Fill(text, o.text));
  // The notice is shown as well because message belongs to the settings panel, which need not be
  // open after a restart.
  ShortNotice::Show(text, o.text);
}

void SaveTransfer::Export() {
  std::string why;
  const std::string folder = SaveFolder(&why);
  if (folder.empty()) return Say(kExportFailed, why);
  const std::string name = FreeExportName(folder, Clock::current().Now());
  const std::string path = (fs::path(folder) / name).string();
  std::string error;
  // A folder came back from SaveFolder, so the current store is a SqlitePrefsStore and this cast
  // succeeds.
  const auto* store = dynamic_cast<const SqlitePrefsStore*>(&PrefsStore::current());
  if (!SaveExport::ExportFile(store->path(), path, error)) return Say(kExportFailed, error);
  Say(kExported, name);
}

void SaveTransfer::OpenList() {
  std::string why;
  const std::string folder = SaveFolder(&why);
  if (folder.empty()) return Say(kImportFailed, why);
  found_ = FindExports(folder);
  // The old index pointed into the previous list, so it is dropped and its confirmation hidden.
  chosen_ = -1;
  ShowList();
  Show(confirmPanel, false);
  Show(listPanel, true);
}

void SaveTransfer::ShowList() {
  for (int i = 0; i < kRows; ++i) {
    const bool used = i < static_cast<int>(found_.size());
    if (rows[i]) rows[i]->gameObject->SetActive(used);
    if (!used) continue;
    const Found& f = found_[i];
    SetText(rowDays[i], f.counter > 1 ? f.day + "  (" + std::to_string(f.counter) + ")" : f.day);
    SetText(rowNames[i], f.name);
  }
  Show(emptyNote, found_.empty());
  // With seven exports the rows show five and the note says 2; with five or fewer the value is
  // zero or negative and the note is hidden.
  const int older = static_cast<int>(found_.size()) - kRows;
  if (olderNote) {
    olderNote->gameObject->SetActive(older > 0);
    if (older > 0) SetText(olderNote, Fill(kOlder, std::to_string(older)));
  }
}

void SaveTransfer::Choose(int row) {
  if (row < 0 || row >= static_cast<int>(found_.size()) || row >= kRows) return;
  chosen_ = row;
  SetText(confirmName, found_[row].name);
  SetText(confirmDay, Fill(kExportedOn, found_[row].day));
  Show(confirmPanel, true);
}

void SaveTransfer::CancelImport() {
  chosen_ = -1;
  Show(confirmPanel, false);
}

void SaveTransfer::ConfirmImport() {
  if (chosen_ < 0 || chosen_ >= static_cast<int>(found_.size())) return CancelImport();
  const Found f = found_[chosen_];
  chosen_ = -1;
  Show(confirmPanel, false);
  Show(listPanel, false);
  std::string error;
  // Shared ownership keeps the entries alive in the restart callback after this method returns,
  // without copying them.
  auto entries = std::make_shared<std::vector<SaveExport::Entry>>();
  const auto* store = dynamic_cast<const SqlitePrefsStore*>(&PrefsStore::current());
  if (!store) return Say(kRefused, Reason("the game is running without a save file"));
  // Reading and backing up both come before the restart request, so a failure in either returns
  // with the store untouched.
  if (!SaveExport::ReadFile(f.path, *entries, error)) return Say(kRefused, Reason(error));
  std::string backup;
  if (!SaveExport::BackUp(store->path(), SaveExport::Stamp(), backup, error)) return Say(kRefused, Reason(error));
  Log::Info("Importing " + f.path + (backup.empty() ? "" : "; the earlier save is kept as " + backup));
  // The callback must not capture this, since the component does not outlive its scene. It carries
  // the entries and the day itself and reports through a static.
  scene()->RequestRestart([entries, day = f.day] {
    std::string why;
    const bool ok = SaveExport::Apply(*entries, PrefsStore::current(), why);
    if (!ok) Log::Error("Import failed: " + why);
    outcome_ = {true, ok, ok ? day : why};
  });
}
