// One class storey: shows its class (name, level, furniture, teacher), its
// construction, its alarm badges, and computes the walking time chicks use on
// it. It owns no saved data but "Completed?_" + class type (construction
// steps done).
//
// Contract: f = nowFloorNum - 1 indexes ClassManager's lists; the storey is
// not built when f is outside them (or outside any of the six lists, after a
// corrupt save), under construction when T > D, finished otherwise.
#pragma once
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Text;
class SkeletonAnimation;

class Floor : public Component {
 public:
  int nowFloorNum = 0;
  float floorSpeed = 1;
  GameObject* plusButton = nullptr;
  GameObject* startTeleport = nullptr;
  GameObject* endTeleport = nullptr;
  GameObject* manageButton = nullptr;
  Text* level = nullptr;
  Text* complete = nullptr;
  Text* complete_remain = nullptr;
  GameObject* complete_temp = nullptr;
  GameObject* instantbutton = nullptr;
  GameObject* alarm = nullptr;
  GameObject* newAddalarm = nullptr;
  std::vector<GameObject*> furnitures;
  SkeletonAnimation* teacherCharacter = nullptr;
  bool gameStart = false;
  WaitForSeconds wfs{1.0f};
  bool efonce = false;
  bool classAlarm = false;
  bool teacherAlarm = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartGame(GameObject* obj, EventParam param);
  void ReadyNextRound(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void UpdateGUI(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void FloorAlarm(GameObject* obj = nullptr, EventParam param = std::nullopt);

  void AddFloorButton();
  void ManageClassButton();
  void InstantBuildComplete();

  // f when this storey's class exists in all six lists with a known type, else -1.
  int BuiltIndex() const;
  int classType() const;
  std::string CompletedKey() const;

 private:
  Routine CaptionEffect();
  void SetTeacherVisible(bool on);
  void Show(GameObject* o, bool on) const;
};
