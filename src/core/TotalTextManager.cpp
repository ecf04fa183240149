/*
 * Turns the text tables into arrays of strings for the device language, which the lookups then
 * read by number. A loader parses its CSV asset, asks Locale which column applies and passes both
 * to a fill rule. Slot k takes table row k + 1, so row 0 is never read as text. Array sizes must
 * be final before a loader runs, because the fills write into existing slots and never grow an
 * array.
 */
#include "core/TotalTextManager.h"

#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
void LogShort(const CsvTable& t, size_t firstMissingRow) {
  Log::Error("Table " + t.name() + " is short: no row " + std::to_string(firstMissingRow) +
             " (or a cell in it); those texts stay empty");
}
}  // namespace

int TotalTextManager::OneTextColumn(Language l) { return l == Language::Korean ? 2 : l == Language::Japanese ? 4 : 3; }
// Name tables keep each description right after its name, so languages lie two columns apart:
// Korean 2 and 3, Japanese 6 and 7, others 4 and 5.
int TotalTextManager::NameColumn(Language l) { return l == Language::Korean ? 2 : l == Language::Japanese ? 6 : 4; }
int TotalTextManager::ShopColumn(Language l) { return NameColumn(l); }

const std::string& TotalTextManager::At(const std::vector<std::string>& a, int t) {
  // Static because a reference is returned: it must outlive the call.
  static const std::string empty;
  return (t >= 0 && static_cast<size_t>(t) < a.size()) ? a[t] : empty;
}

// Overwrites the whole array, so a missing cell clears what the slot held before.
void TotalTextManager::FillFixed(const CsvTable& t, std::vector<std::string>& a, int column) {
  bool reported = false;
  for (size_t k = 0; k < a.size(); ++k) {
    const std::string* cell = t.Cell(k + 1, column);
    a[k] = cell ? *cell : std::string();
    if (!cell && !reported) {
      LogShort(t, k + 1);
      reported = true;
    }
  }
}

void TotalTextManager::FillFixedPair(const CsvTable& t, std::vector<std::string>& names,
                                     std::vector<std::string>& descs, int column) {
  bool reported = false;
  // The two arrays may differ in length; the longer one sets the row count and the size checks
  // below protect the shorter.
  const size_t n = std::max(names.size(), descs.size());
  for (size_t k = 0; k < n; ++k) {
    const std::string* name = t.Cell(k + 1, column);
    const std::string* desc = t.Cell(k + 1, column + 1);
    if (k < names.size()) names[k] = name ? *name : std::string();
    if (k < descs.size()) descs[k] = desc ? *desc : std::string();
    if ((!name || !desc) && !reported) {
      LogShort(t, k + 1);
      reported = true;
    }
  }
}

void TotalTextManager::FillBounded(const CsvTable& t, std::vector<std::string>& a, int column) {
  // The parsed table's last row is the empty one after the final line break; it is never read.
  bool reported = false;
  // Written as k + 3 rather than rowCount() - 2 so that an empty table cannot wrap the unsigned
  // count. With 5 rows, k runs 0 to 2 and reads rows 1 to 3. Slots past that, or with a missing
  // cell, keep their old value, unlike in FillFixed.
  for (size_t k = 0; k < a.size() && k + 3 <= t.rowCount(); ++k) {
    const std::string* cell = t.Cell(k + 1, column);
    if (cell) {
      a[k] = *cell;
    } else if (!reported) {
      LogShort(t, k + 1);
      reported = true;
    }
  }
}

void TotalTextManager::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(gameObject);
    return;
  }
  THIS = this;
  scene()->DontDestroyOnLoad(gameObject);
  Setting();
  AlmuniSetting();
  TutorialSetting();
  XmasCandySetting();
}

void TotalTextManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends here; the check keeps it from clearing the first
  // instance's pointer.
  if (THIS == this) THIS = nullptr;
}

void TotalTextManager::Setting() {
  uitext = CsvTable::Parse(uiTexts);
  classtext = CsvTable::Parse(classTexts);
  chikentext = CsvTable::Parse(chikenTexts);
  flowtext = CsvTable::Parse(flowTexts);
  achievementtext = CsvTable::Parse(achievementTexts);
  shoptext = CsvTable::Parse(ShopUIText);
  FillFixedPair(classtext, classstrings, class_specialFurnitureNames, NameColumn(Locale::language()));
  FillFixedPair(chikentext, chiken_namestrings, chiken_desstrings, NameColumn(Locale::language()));
  FillBounded(uitext, ui_strings, OneTextColumn(Locale::language()));
  FillBounded(flowtext, flow_strings, OneTextColumn(Locale::language()));
  FillFixedPair(achievementtext, achievementTitle, achievementDes, NameColumn(Locale::language()));
  FillFixed(shoptext, shop_strings, ShopColumn(Locale::language()));
}

void TotalTextManager::AlmuniSetting() {
  alumniname = CsvTable::Parse(AlumniName);
  alumniui = CsvTable::Parse(AlumniUI);
  FillFixedPair(alumniname, alumni_name, alumni_des, NameColumn(Locale::language()));
  FillBounded(alumniui, alumni_ui, OneTextColumn(Locale::language()));
}

void TotalTextManager::TutorialSetting() {
  tutorials = CsvTable::Parse(Tutorial);
  FillBounded(tutorials, tutorial_text, OneTextColumn(Locale::language()));
}

void TotalTextManager::XmasCandySetting() {
  xmasEvent = CsvTable::Parse(Xmas);
  FillBounded(xmasEvent, XmasCandystring, OneTextColumn(Locale::language()));
}

// Awake does not run this loader, so the harvest table is parsed only when another caller asks for
// it.
void TotalTextManager::SongpyeonSetting() {
  songpyeonEvent = CsvTable::Parse(Songpyeon);
  FillBounded(songpyeonEvent, songpyeonstring, OneTextColumn(Locale::language()));
}
