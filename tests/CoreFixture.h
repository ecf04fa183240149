// The start-up objects (bus, ClassManager with small numbered tables,
// InitScript) on an in-memory store, plus a recorder of bus events.
#pragma once
#include <string>
#include <vector>

#include "TestScene.h"
#include "building/ClassManager.h"
#include "round/InitScript.h"

// A cost table whose cell (row r, type t) is r * 1000 + t, so every lookup names its cell.
inline std::string NumberedCostTable(int rows = 51) {
  std::string s = "head";
  for (int r = 1; r < rows; ++r) {
    s += "\n" + std::to_string(r) + ",label";
    for (int t = 0; t < 16; ++t) s += "," + std::to_string(r * 1000 + t);
  }
  return s + "\n";
}

// One recorder per event name, so entries read "Name" or "Name:param".
class NamedEventLog : public Component {
 public:
  NamedEventLog(EventName e, std::vector<std::string>* s) : event(e), sink(s) {}
  EventName event;
  std::vector<std::string>* sink;
  void OnEnable() override { Listen(event, &NamedEventLog::Handle); }
  void Handle(GameObject*, EventParam p) {
    sink->push_back(std::string(event.text()) + (p ? ":" + std::string(*p) : ""));
  }
};

class CoreFixture {
 public:
  explicit CoreFixture(bool start = true) {
    if (start) Start();
  }
  // Seeds the store first when a test needs a saved game.
  void Start(float startHeart = 1e7f, float startFeather = 1e5f) {
    Scene& s = t.scene();
    s.Instantiate(
        [&](GameObject* g) {
          auto* cm = g->AddComponent<ClassManager>();
          cm->ClasslvCost = {"ClasslvCost", costTable, true};
          cm->ClassPercentage = {"ClassPercentage", percentageTable, true};
          cm->class_teacherUI = {"class_teacherUI", teacherTable, true};
        },
        nullptr, "ClassManager");
    s.Instantiate(
        [&](GameObject* g) {
          auto* init = g->AddComponent<InitScript>();
          init->startHeart_test = startHeart;
          init->startFeather_test = startFeather;
        },
        nullptr, "InitScript");
    for (EventName n : {Events::AddFloor, Events::LvUpClass, Events::ClassSpeedLvUp, Events::TeacherData,
                        Events::ShowShop, Events::HeartAmountChanged, Events::FeatherAmountChanged,
                        Events::StarsAmountChanged, Events::NextSemester, Events::ESCKEY})
      s.Instantiate([&](GameObject* g) { g->AddComponent<NamedEventLog>(n, &events); }, nullptr,
                    "log " + std::string(n.text()));
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : events) n += e == entry;
    return n;
  }
  ClassManager& cm() { return *ClassManager::THIS; }
  InitScript& init() { return *InitScript::THIS; }

  std::string costTable = NumberedCostTable();
  std::string percentageTable = NumberedCostTable(48);
  std::string teacherTable = "h\n0,a,ko0,en0,ja0\n";
  std::vector<std::string> events;
  TestScene t;
};
