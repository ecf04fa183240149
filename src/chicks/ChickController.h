// A hatched chick: walks across the bottom storey and then every class
// storey (handed over by the end teleports), reaches the graduation area,
// is counted once and idles there until the semester ends.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class SkeletonAnimation;
class Collider2D;

class ChickController : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  std::array<GameObject*, 3> gradeEffects{};
  int thisGrade = 0;
  int thisType = 0;
  int thisNownum = 0;
  int nowFloornum = 0;
  std::vector<float> typesSpeed = {1.0f, 1.04f, 1.08f, 1.12f, 1.2f};
  bool stopMove = false;
  float floorSpeed = 1;
  float speed = 1;
  float typespeed = 1;
  float popupTempspeed = 1;
  float randomQuestionPopuprate = 10;
  float randomQuestionTime = 2;
  float randomQuestionRandomTime = 2;
  GameObject* randomPopup = nullptr;
  int tempmultiple = 1;
  std::string 기본스킨asset = "basic";
  WaitForSeconds x{2.0f};
  int vchange = 1;
  bool nowNeartheEndPoint = false;
  bool nowNeartheStartPoint = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

  void LookSetting(int type, int grade);
  void SetAni();
  void SetAni_idle();
  // Walking state of a fresh chick: walking, facing right, no boost, bottom storey.
  void InitChicken();
  bool facingLeft() const;
  void Face(bool left);

  void GraduationEffectStart(GameObject* obj, EventParam param);
  void Die(GameObject* obj, EventParam param);
  void PauseTime(GameObject* obj, EventParam param);
  void FestivalStart(GameObject* obj, EventParam param);

 private:
  Routine IdleRoutine();
  Routine PopupRoutine();
  void ShowQuestionPopup();
  void Play(std::string_view animation);
  void HidePopup();
  bool arrived_ = false;  // counted in the graduation area
};
