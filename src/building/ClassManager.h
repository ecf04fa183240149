// The rules of the classes: the six per-floor lists, the class balance tables,
// and the purchases of the class screens (build, level up, furniture, special
// furniture, teachers).
//
// Contract:
// - The lists change here first, then the event is triggered, so listeners
//   (the saved state) always see the new state.
// - Operations on a managed floor do nothing until a floor has been opened
//   ("ClassManagerOpen" "ManageClass"), or when that floor is not in the lists.
// - Payments go through InitScript; a refused payment changes nothing.
// - The tables are static and shared; a short table leaves zeros and logs
//   which table and row were missing.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "platform/Component.h"

class Floor;
class GameObject;

class ClassManager : public Component {
 public:
  static constexpr int kTypes = 16;
  static constexpr int kLevels = 30;
  static constexpr int kGrades = 5;
  static constexpr float kSpecialFurnitureFeathers = 2200;

  static inline ClassManager* THIS = nullptr;

  GameObject* newClassPanel = nullptr;
  GameObject* ClassManagePanel = nullptr;
  GameObject* ClassLVPanel = nullptr;
  GameObject* TeacherManagePanel = nullptr;
  GameObject* refObj = nullptr;
  Floor* nowFloor = nullptr;
  GameObject* sfs = nullptr;
  CsvTable class_lvcost;

  std::vector<int> floorType;
  std::vector<int> floorlv;
  std::vector<int> floorSpeedlv;
  std::vector<int> floorFurniturelv;
  std::vector<int> floorNowTeacherlv;
  std::vector<int> floorTotalTeacherlv;
  std::vector<float> instantCompleteCost = std::vector<float>(kTypes, 0.0f);

  static inline std::array<std::array<float, kLevels>, kTypes> lvupCost{};
  static inline std::array<std::array<float, kGrades>, kTypes> class_grade_heart{};
  static inline std::array<float, kTypes> class_completeTime{};
  static inline std::array<std::array<float, 4>, kTypes> class_speedup{};
  static inline std::array<std::array<float, 7>, kTypes> class_furniture_teacher{};
  static inline std::array<std::array<float, kLevels>, kGrades> class_per{};
  static inline std::array<std::array<float, kTypes>, kGrades> class_grade_feather{};
  static inline std::array<std::string, 20> class_teacherLvText{};

  CsvTable class_percentage;
  TextAsset ClasslvCost, ClassPercentage, class_teacherUI;
  CsvTable class_teacherUItext;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void LoadTables();
  void CheckCostTable() const;

  // Shortest time a chick may take to cross a storey: the fastest chick (a
  // top-grade walk hurried by its popup) then moves about half the width its
  // box and a storey's end trigger overlap in per 30-frame-a-second frame, so
  // it still touches the trigger; any faster and it walks past and never
  // graduates.
  static constexpr float kMinWalkingSeconds = 1.0f;
  // Seconds to cross a storey of class `type` at speed level `speedLv` with
  // `furnitureLv` pieces and the alumni hallway shortcut `shortcut` (a share).
  static float WalkingSeconds(int type, int speedLv, int furnitureLv, float shortcut);
  // The shortest of those over every speed level and furniture count play reaches.
  static float ShortestWalkingSeconds(int type, float shortcut);

  void OpenPanel(GameObject* obj, EventParam param);
  void CloseAll(GameObject* obj, EventParam param);

  void AddClass();
  void LvUpClass();
  void LvUpClassFurniture();
  void Lv5Furniture_feather();
  void SelectTeacher(int num);

  // Price of the next class, or a negative value when every type is built.
  float NewClassPrice() const;
  // The managed floor's index, or -1 when none is open or it is not in the lists.
  int ManagedFloorIndex() const;
  // Brings loaded teacher numbers into range: hired 0..4, assigned at most
  // the hired count; logs one line naming the floors that were not.
  void CheckTeachers();
  // Adds the values of a new class of the given type to the six lists.
  void AppendNewClass(int type);
  // Bounds-checked table reads (0 outside the tables).
  static float LvupCost(int type, int level);
  static float GradeChance(int grade, int level);
};
