/*
 * Loads the class balance tables into static arrays, then applies purchases to six parallel
 * per-floor lists. OpenPanel remembers which storey is managed, and the upgrade methods ask
 * ManagedFloorIndex for it before touching a list. Each purchase opens a transaction, pays through
 * InitScript, changes the lists and triggers events that make panels and storeys redraw. Awake
 * must have run before prices or walking times are read, since the arrays hold zeros until then.
 */
#include "building/ClassManager.h"

#include <algorithm>

#include "building/Floor.h"
#include "core/TotalTextManager.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "round/InitScript.h"

namespace {
void Hide(GameObject* panel) {
  if (panel) panel->SetActive(false);
}
void Show(GameObject* panel) {
  if (panel) panel->SetActive(true);
}
}  // namespace

void ClassManager::Awake() {
  // A second instance removes itself and leaves THIS with the first, without loading tables.
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
  LoadTables();
}

void ClassManager::OnDestroy() {
  // A discarded duplicate must not clear the pointer to the instance in use.
  if (THIS == this) THIS = nullptr;
}

void ClassManager::OnEnable() {
  Listen(Events::ClassManagerOpen, &ClassManager::OpenPanel);
  Listen(Events::CloseAllPanel, &ClassManager::CloseAll);
}

// Every class is bought and raised with hearts from this table: a price that
// is not a positive number can never be paid, so no semester could start.
void ClassManager::CheckCostTable() const {
  const CsvTable& c = class_lvcost;
  struct Block {
    size_t first, last;
    float lo, hi;
    const char* need;
  };
  constexpr float kBig = 1e15f;
  // Rows are the ones LoadTables reads: with 30 levels the price block spans rows 2 to 31. The
  // first block with a bad cell is reported and the check ends there.
  const Block blocks[] = {{2, 1 + kLevels, 1e-6f, kBig, "a price above 0"},
                          {33, 37, 0, kBig, "a payout of 0 or more"},
                          {38, 38, 0, 1000, "a number of semesters from 0 to 1000"},
                          {39, 49, 0, kBig, "a number of 0 or more"},
                          {50, 50, 0, kBig, "a price of 0 or more"}};
  for (const Block& b : blocks) {
    const std::string where = c.FirstOutside(b.first, b.last, 2, 1 + kTypes, b.lo, b.hi);
    if (where.empty()) continue;
    UnusableTables::Report("Table " + c.name() + " cannot drive the game: " + where + " where " + b.need +
                           " is needed");
    return;
  }
  // A walk that gets too short lets chicks slip past the storeys' triggers: no semester ever ends.
  for (int t = 0; t < kTypes; ++t) {
    const size_t col = 2 + static_cast<size_t>(t);
    if (ShortestWalkingSeconds(t, 0) >= kMinWalkingSeconds) continue;
    // Blame the cell at fault: row 39 when the base time is already too short, otherwise row 41,
    // the step taken off per speed level.
    const bool base = class_speedup[t][0] < kMinWalkingSeconds;
    const size_t row = base ? 39 : 41;
    const std::string* cell = c.Cell(row, col);
    UnusableTables::Report("Table " + c.name() + " cannot drive the game: row " + std::to_string(row) + " column " +
                           std::to_string(col) + " holds \"" + (cell ? *cell : std::string()) + "\" where " +
                           (base ? "a base walking time of at least 1 second"
                                 : "a speed step that keeps the walk at speed level 8 at 1 second or more") +
                           " is needed");
    return;
  }
}

// With a base of 20, a step of 1, speed level 4 and no shortcut, four pieces give 20 - 4 = 16
// seconds and five give 20 - (4 - 5) = 21. A shortcut of 0.1 with four pieces gives 20 - 4.4 =
// 15.6. An unknown type gives 0.
float ClassManager::WalkingSeconds(int type, int speedLv, int furnitureLv, float shortcut) {
  if (type < 0 || type >= kTypes) return 0;
  const auto& S = class_speedup[type];
  const float L = static_cast<float>(speedLv);
  // The special piece (the fifth) gives five seconds back.
  const float faster = furnitureLv <= 4 ? S[2] * L : S[2] * L - 5;
  return S[0] - faster * (1 + shortcut);
}

// WalkingSeconds tells furniture apart only as up to four pieces or more, so the two ends stand in
// for the counts between them.
float ClassManager::ShortestWalkingSeconds(int type, float shortcut) {
  float shortest = WalkingSeconds(type, 0, 0, shortcut);
  for (int L = 0; L <= InitScript::kMaxSpeedLevel; ++L)
    for (int furniture : {0, InitScript::kMaxFurnitureLevel})
      shortest = std::min(shortest, WalkingSeconds(type, L, furniture, shortcut));
  return shortest;
}

void ClassManager::LoadTables() {
  class_lvcost = CsvTable::Parse(ClasslvCost);
  class_percentage = CsvTable::Parse(ClassPercentage);
  class_teacherUItext = CsvTable::Parse(class_teacherUI);
  const CsvTable& c = class_lvcost;
  if (c.rowCount() < 51)
    Log::Error("Table " + c.name() + " has " + std::to_string(c.rowCount()) +
               " rows, 51 needed; missing numbers read as 0");
  for (int t = 0; t < kTypes; ++t) {
    // Types start at column 2, so the price type 3 pays to leave level 5 is in row 7, column 5.
    const size_t col = 2 + t;
    for (int L = 0; L < kLevels; ++L) lvupCost[t][L] = c.Tolerant(2 + L, col);
    for (int g = 0; g < kGrades; ++g) class_grade_heart[t][g] = c.Tolerant(33 + g, col);
    class_completeTime[t] = c.Strict(38, col);
    for (int j = 0; j < 4; ++j) class_speedup[t][j] = c.Tolerant(39 + j, col);
    for (int j = 0; j < 7; ++j) class_furniture_teacher[t][j] = c.Tolerant(43 + j, col);
    instantCompleteCost[t] = c.Strict(50, col);
  }
  // Must follow the loop: the walking-time check reads class_speedup, not the parsed cells.
  CheckCostTable();
  const CsvTable& p = class_percentage;
  if (p.rowCount() < 47)
    Log::Error("Table " + p.name() + " has " + std::to_string(p.rowCount()) +
               " rows, 47 needed; missing numbers read as 0");
  for (int g = 0; g < kGrades; ++g) {
    for (int i = 0; i < kLevels; ++i) class_per[g][i] = p.Tolerant(2 + i, 1 + g);
    // Rows 32.. hold types 0..14; a row 47 (type 15) is read when the table has one.
    for (int t = 0; t < kTypes; ++t) class_grade_feather[g][t] = p.Tolerant(32 + t, 1 + g);
  }
  std::array<std::string, 20> texts{};
  std::vector<std::string> filled(20);
  // The column depends on the language at load time; the texts stay in that language until
  // LoadTables runs again.
  TotalTextManager::FillFixed(class_teacherUItext, filled, TotalTextManager::OneTextColumn(Locale::language()));
  for (size_t i = 0; i < texts.size(); ++i) class_teacherLvText[i] = filled[i];
  Log::Info("Data loaded");
}

// Opening a storey for management also selects it for later purchases. A sender without a Floor
// clears the selection, and ManagedFloorIndex then returns -1.
void ClassManager::OpenPanel(GameObject* obj, EventParam param) {
  if (!param) return;
  if (*param == "NewClass") {
    Show(newClassPanel);
  } else if (*param == "ManageClass") {
    refObj = obj;
    nowFloor = obj ? obj->GetComponent<Floor>() : nullptr;
    Show(ClassManagePanel);
  }
}

void ClassManager::CloseAll(GameObject*, EventParam) { Hide(newClassPanel); }

float ClassManager::LvupCost(int type, int level) {
  if (type < 0 || type >= kTypes || level < 0 || level >= kLevels) return 0;
  return lvupCost[type][level];
}

float ClassManager::GradeChance(int grade, int level) {
  if (grade < 0 || grade >= kGrades || level < 0 || level >= kLevels) return 0;
  return class_per[grade][level];
}

// The number of classes built doubles as the type of the next one: with 3 built, the price is
// level 0 of type 3. Without InitScript the list length serves as the count.
float ClassManager::NewClassPrice() const {
  const int built = InitScript::THIS ? InitScript::THIS->totalclass : static_cast<int>(floorType.size());
  if (built < 0 || built >= kTypes) return -1;
  return lvupCost[built][0];
}

int ClassManager::ManagedFloorIndex() const {
  if (!refObj || !nowFloor) return -1;
  const int f = nowFloor->nowFloorNum - 1;
  const size_t n = floorType.size();
  // All six lists must have the same length, so a caller given an index may use it on any of them
  // unchecked.
  if (f < 0 || static_cast<size_t>(f) >= n || floorlv.size() != n || floorSpeedlv.size() != n ||
      floorFurniturelv.size() != n || floorNowTeacherlv.size() != n || floorTotalTeacherlv.size() != n)
    return -1;
  if (floorType[f] < 0 || floorType[f] >= kTypes) return -1;
  return f;
}

// Hired 2 with assigned 3 becomes 2 and 2; hired 6 with assigned 5 becomes 4 and 4. Hired is
// clamped first because the limit for assigned depends on it.
void ClassManager::CheckTeachers() {
  std::string floors;
  const size_t n = std::min(floorNowTeacherlv.size(), floorTotalTeacherlv.size());
  for (size_t f = 0; f < n; ++f) {
    int& hired = floorTotalTeacherlv[f];
    int& now = floorNowTeacherlv[f];
    if (hired >= 0 && hired <= 4 && now >= 0 && now <= hired) continue;
    floors += (floors.empty() ? "" : ", ") + std::to_string(f + 1) + " (hired " + std::to_string(hired) +
              ", assigned " + std::to_string(now) + ")";
    hired = std::clamp(hired, 0, 4);
    // A teacher never hired cannot teach: the last one hired takes the class.
    if (now < 0 || now > hired) now = hired;
  }
  if (!floors.empty())
    Log::Error("Saved teachers out of range on floor " + floors + "; read as the nearest hired teacher");
}

// A new class starts at level 1, since the building price was that of level 0. All six lists grow
// together, as ManagedFloorIndex requires.
void ClassManager::AppendNewClass(int type) {
  floorType.push_back(type);
  floorlv.push_back(1);
  floorSpeedlv.push_back(0);
  floorFurniturelv.push_back(0);
  floorNowTeacherlv.push_back(0);
  floorTotalTeacherlv.push_back(0);
}

void ClassManager::AddClass() {
  if (!InitScript::THIS) return;
  const float price = NewClassPrice();
  if (price < 0) {
    Log::Warning("Every class type is built; no new class");
    return;
  }
  PrefsStore::Transaction tx;  // the payment, the count and the six lists: one commit
  // Nothing has been changed yet when the payment is refused, so leaving here needs no undoing.
  if (!InitScript::THIS->SpendHeart(price, InitScript::Source::NewClass)) return;
  const int type = PrefsStore::current().GetInt("NextClassType", 0);
  AppendNewClass(type);
  EventManager::TriggerEvent(Events::AddFloor, nullptr, std::to_string(type));
  Hide(newClassPanel);
  Analytics::Log("학교확장", "층", InitScript::THIS->totalclass);
}

void ClassManager::LvUpClass() {
  const int f = ManagedFloorIndex();
  if (f < 0 || !InitScript::THIS) return;
  PrefsStore::Transaction tx;
  // The press sounds before the payment, paid or not; a refused one also shows the short-balance notice.
  AudioDevice::Effect("levelup");
  // The price is indexed by the level being left: going from 5 to 6 costs entry 5.
  if (!InitScript::THIS->SpendHeart(LvupCost(floorType[f], floorlv[f]), InitScript::Source::ClassLevel)) return;
  floorlv[f] += 1;
  // Reaching 3, 6, 9 and so on adds a piece and a speed level. That call triggers its own events,
  // so LvUpClass listeners run twice for such a press and must tolerate repeats.
  if (floorlv[f] % 3 == 0) LvUpClassFurniture();
  EventManager::TriggerEvent(Events::LvUpClass);
}

void ClassManager::LvUpClassFurniture() {
  const int f = ManagedFloorIndex();
  if (f < 0) return;
  // Each event follows the list change it announces; the speed is raised only after the first
  // event has gone out.
  floorFurniturelv[f] += 1;
  EventManager::TriggerEvent(Events::LvUpClass);
  floorSpeedlv[f] += 1;
  EventManager::TriggerEvent(Events::ClassSpeedLvUp);
}

// Pays for a piece without raising the level or the speed. As the fifth piece it still changes the
// walking time, which storeys recompute on the event.
void ClassManager::Lv5Furniture_feather() {
  const int f = ManagedFloorIndex();
  if (f < 0 || !InitScript::THIS) return;
  PrefsStore::Transaction tx;
  if (!InitScript::THIS->SpendFeather(kSpecialFurnitureFeathers, InitScript::Source::Furniture)) return;
  floorFurniturelv[f] += 1;
  EventManager::TriggerEvent(Events::LvUpClass);
}

void ClassManager::SelectTeacher(int num) {
  const int f = ManagedFloorIndex();
  if (f < 0 || !InitScript::THIS || num < 1 || num > 4) return;
  PrefsStore::Transaction tx;
  AudioDevice::Effect("levelup");  // before the payment, as for a level-up
  // Switching to a teacher already hired is free: with 2 hired, choosing 1 or 2 only changes the
  // assignment.
  if (floorTotalTeacherlv[f] >= num) {
    floorNowTeacherlv[f] = num;
    EventManager::TriggerEvent(Events::TeacherData);
    return;
  }
  // Teacher prices start at index 3, so teacher 1 reads 1 + 2 = 3, the same entry
  // Floor::FloorAlarm compares with the feathers.
  if (!InitScript::THIS->SpendFeather(class_furniture_teacher[floorType[f]][num + 2], InitScript::Source::Teacher))
    return;
  floorTotalTeacherlv[f] += 1;
  floorNowTeacherlv[f] = num;
  EventManager::TriggerEvent(Events::TeacherData);
  // Hiring also raises the level and the speed, but adds no furniture even when the new level is a
  // multiple of three.
  floorlv[f] += 1;
  EventManager::TriggerEvent(Events::LvUpClass);
  floorSpeedlv[f] += 1;
  EventManager::TriggerEvent(Events::ClassSpeedLvUp);
}
