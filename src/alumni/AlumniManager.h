// The alumni association: the eight effect levels and their tables, the open
// hall storeys, the donation-box level, the hall's storey covers and currency
// labels, and the stars-short notice.
//
// Contract:
// - Set alumniCSV (and the scene references) before Awake. The first instance
//   becomes THIS and loads the table and the saved keys in Awake; a later one
//   removes itself and changes nothing.
// - After Awake every table is 8 effects x 11 levels (donation arrays 11),
//   동문회lvs holds 8 levels in 0..10, alumni_totalLv is 1..maxLv and
//   donationLv 0..10, whatever the table or the store held. A short table
//   reads 0 where cells are missing and logs one line naming the table; a
//   short or broken saved level list reads 0 where unusable, with one line.
// - V(e) is safe to call at any time: 0 without a manager or outside the tables.
// - While active it listens to "OpenAlumniButton" and the three
//   "...AmountChanged" events.
#pragma once
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Text;

class AlumniManager : public Component {
 public:
  static inline AlumniManager* THIS = nullptr;
  static constexpr int kEffects = 8;
  static constexpr int kLevels = 11;  // levels 0..10
  static constexpr int kMaxLevel = kLevels - 1;
  static constexpr int kStoreys = 4;
  static constexpr float kNoticeSeconds = 1.0f;

  TextAsset alumniCSV;
  CsvTable alumnidata;
  GameObject* Alumni_Lobby_Panel = nullptr;
  int maxLv = kStoreys;
  int alumni_totalLv = 1;
  int donationLv = 1;
  std::vector<GameObject*> Blocks, UpButtons, NPCs, Furnitures;
  Text* HeartText = nullptr;
  Text* FeatherText = nullptr;
  Text* StarsText = nullptr;
  std::vector<int> 동문회lvs = std::vector<int>(kEffects, 0);
  // [effect][level]
  std::vector<std::vector<float>> 동문회value = Grid();
  std::vector<std::vector<float>> 동문회cost = Grid();
  std::vector<std::vector<float>> 동문회restriction = Grid();
  std::vector<int> 산가구list;
  std::vector<std::vector<int>> 설치된가구list = std::vector<std::vector<int>>(kStoreys);
  std::vector<float> 기부함value = std::vector<float>(kLevels, 0.0f);
  std::vector<float> 기부함cost = std::vector<float>(kLevels, 0.0f);
  GameObject* lackofstar = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Openbutton(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void PanelSetting();
  void RefreshCurrencies(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void NotEnoughStar();
  // The hall's exchange buttons exist but exchange nothing.
  void HearttoF() {}
  void FeathertoS() {}
  void FeathertoH() {}

  // The value of effect e at its level; 0 outside the tables or without the association.
  static float V(int e) {
    if (!THIS || e < 0 || e >= kEffects || e >= static_cast<int>(THIS->동문회lvs.size()) ||
        e >= static_cast<int>(THIS->동문회value.size()))
      return 0;
    const int lv = THIS->동문회lvs[e];
    const auto& row = THIS->동문회value[e];
    return lv >= 0 && lv < static_cast<int>(row.size()) ? row[lv] : 0;
  }

  // Bounds-checked reads for the panels: 0 outside the tables.
  static float Cell(const std::vector<std::vector<float>>& table, int e, int level);
  static float Cell(const std::vector<float>& array, int level);
  // Effect e's level for display and purchase, forced into 0..10 (0 for an unknown effect).
  int Level(int e) const;
  // Stores 동문회lvs (8 entries) under "동문회lvs".
  void SaveLevels() const;

 private:
  static std::vector<std::vector<float>> Grid() {
    return std::vector<std::vector<float>>(kEffects, std::vector<float>(kLevels, 0.0f));
  }
  void LoadTable();
  void CheckHallwayShortcut() const;
  void LoadSaved();
  void LoadLevels();
  Routine HideNotice();
  RoutineHandle notice_;
};
