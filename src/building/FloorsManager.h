// The stack of storeys: which are shown, the next building site, the lists of
// finished storeys and storeys under construction, the chicks' walk through
// the finished storeys, and the semester label.
//
// Contract: floors[n + 1] is class floor n (n >= 1); floors[0] and floors[1]
// are not class floors. A class of floor n exists when n <= totalclass.
#pragma once
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Floor;
class Text;
class GameObject;

class FloorsManager : public Component {
 public:
  static inline FloorsManager* THIS = nullptr;

  Text* semesterText = nullptr;
  std::vector<GameObject*> floors;
  std::vector<Floor*> nowCompleted;
  std::vector<Floor*> Completing;
  Floor* readytobuild = nullptr;
  std::vector<GameObject*> startPoints;
  std::vector<GameObject*> endPoints;
  GameObject* ShopFloor = nullptr;
  int maxFloorNum = 15;
  int nowTopfloornum = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void AddFloor(GameObject* obj, EventParam param);
  void SemeseterText(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void nowVacation(GameObject* obj, EventParam param);
  void nowIngame(GameObject* obj, EventParam param);

  void NowCompleteBuild(Floor* f);
  void SettingTeleport();

  bool IsCompleted(const Floor* f) const;
  bool IsCompleting(const Floor* f) const;
  // The class floor n's object, or nullptr outside the list.
  GameObject* ClassFloorObject(int n) const;

 private:
  Routine RebuildNextFrame();
  Floor* FloorAt(size_t index) const;
};
