#include "chicks/ChickController.h"

#include "building/Floor.h"
#include "chicks/ChickenPopup.h"
#include "chicks/ObjectPooler.h"
#include "core/MainGameManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "skins/SkinManager.h"

namespace {
constexpr float kScreenWidth = 1080;
int AppliedChickSkin() { return SkinManager::THIS ? SkinManager::THIS->nowChickenSkinNum : 0; }
}  // namespace

const char* ChickController::WalkAnimation(int n) {
  switch (n) {
    case 1: case 2: case 4: return "class_book_walk";
    case 3: return "class_science_walk";
    case 5: return "class_music_walk";
    case 6: return "class_basketball_walk";
    case 7: return "class_drawing_walk";
    case 8: return "class_cook_walk";
    case 9: return "class_theater_walk";
    case 10: return "class_swimming_walk";
    case 11: return "class_garden_walk";
    case 12: return "class_forest_walk";
    case 13: return "class_magiclab_walk";
    case 14: return "class_volcano_walk";
    case 15: return "class_sea_walk";
    case 16: return "class_heaven_walk";
    default: return "walk";
  }
}

const char* ChickController::StandAnimation(int n) {
  switch (n) {
    case 1: case 2: case 4: return "class_book";
    case 3: return "class_science";
    case 5: return "class_music";
    case 6: return "class_basketball";
    case 7: return "class_drawing";
    case 8: return "class_cook";
    case 9: return "class_theater";
    case 10: return "class_swimming";
    case 11: return "class_garden";
    case 12: return "class_forest";
    case 13: return "class_magiclab";
    case 14: return "class_volcano";
    case 15: return "class_sea";
    case 16: return "class_heaven";
    default: return "idle";
  }
}

void ChickController::OnEnable() {
  EventManager::StartListening("Graduation", this, &ChickController::GraduationEffectStart);
  EventManager::StartListening("ReadyToNextRound", this, &ChickController::Die);
  EventManager::StartListening("PauseTime", this, &ChickController::PauseTime);
  EventManager::StartListening("Festival", this, &ChickController::FestivalStart);
  StartRoutine(PopupRoutine());
}

void ChickController::ShowQuestionPopup() {
  stopMove = true;
  if (auto* p = randomPopup->GetComponent<ChickenPopup>()) p->nowPopupType = 0;
  randomPopup->SetActive(true);
}

Routine ChickController::PopupRoutine() {
  const float T = randomQuestionTime + Random::Range(0.0f, randomQuestionRandomTime);
  const WaitForSeconds wait{T};
  for (;;) {
    co_await wait;
    if (!randomPopup) continue;
    const bool inClass = gameObject->GetComponentInParent<Floor>() != nullptr;
    if (!randomPopup->activeSelf() && !stopMove && inClass && !nowNeartheEndPoint && !nowNeartheStartPoint) {
      if (Random::Range(0.0f, 100.0f) <= randomQuestionPopuprate * static_cast<float>(tempmultiple))
        ShowQuestionPopup();
      else
        tempmultiple += 1;
    }
    if (randomPopup->activeSelf()) {
      tempmultiple = 1;
      co_await WaitUntil([this] { return !randomPopup->activeSelf(); });
    }
  }
}

void ChickController::OnDisable() {
  for (GameObject* g : gradeEffects)
    if (g) g->SetActive(false);
  EventManager::StopListening("Graduation", this, &ChickController::GraduationEffectStart);
  EventManager::StopListening("ReadyToNextRound", this, &ChickController::Die);
  EventManager::StopListening("PauseTime", this, &ChickController::PauseTime);
  EventManager::StopListening("Festival", this, &ChickController::FestivalStart);
  tempmultiple = 1;
  nowFloornum = 0;
  nowNeartheEndPoint = nowNeartheStartPoint = false;
  if (SG) SG->SetSkeletonData(기본스킨asset);
}

void ChickController::InitChicken() {
  stopMove = false;
  gameObject->transform.localEulerAngles = {0, 0, 0};
}

bool ChickController::facingLeft() const { return gameObject->transform.localEulerAngles.y > 90; }
void ChickController::Face(bool left) { gameObject->transform.localEulerAngles.y = left ? 180.0f : 0.0f; }

void ChickController::Play(const char* animation) {
  if (!SG) return;
  SG->SetAnimation(animation, true);
  SG->SetToSetupPose();
  SG->Refresh();
}

void ChickController::SetAni() { Play(WalkAnimation(nowFloornum)); }
void ChickController::SetAni_idle() { Play(StandAnimation(nowFloornum)); }

void ChickController::HidePopup() {
  if (randomPopup) randomPopup->SetActive(false);
}

void ChickController::LookSetting(int type, int grade) {
  if (!SG) return;
  SG->SetSkeletonData(기본스킨asset);
  static const char* kGradeSkins[5] = {"normal", "normal_c", "normal_b", "normal_b", "normal_s"};
  const int g = grade < 0 ? 0 : (grade > 4 ? 4 : grade);
  std::string skin = kGradeSkins[g];
  if (g >= 2 && gradeEffects[g - 2]) gradeEffects[g - 2]->SetActive(true);
  const int set = AppliedChickSkin();
  if (set == 1) {
    skin = Random::Range(0.0f, 100.0f) > 50 ? "hanbok1" : "hanbok2";
  } else if (set == 2) {
    const float r = Random::Range(0.0f, 100.0f);
    skin = r > 80 ? "santa" : r > 64 ? "rudolph" : r > 48 ? "winter" : r > 32 ? "xmastree" : r > 16 ? "snowman" : "gingerman";
  }
  SG->SetSkin(skin);
  SG->SetToSetupPose();
  SG->Refresh();
  SetAni();
}

void ChickController::Update() {
  if (stopMove) return;
  const float dx = speed * (kScreenWidth / (floorSpeed > 0.01f ? floorSpeed : 0.01f)) * Time::deltaTime * typespeed * popupTempspeed;
  gameObject->transform.localPosition.x += facingLeft() ? -dx : dx;
  if (nowFloornum == 999) {
    stopMove = true;
    HidePopup();
    if (MainGameManager::THIS) MainGameManager::THIS->CountNowGraduate(this);
    StartRoutine(IdleRoutine());
  }
}

Routine ChickController::IdleRoutine() {
  if (AppliedChickSkin() == 0 && SG) {
    static const char* kSkins[5] = {"graduation", "graduation_c", "graduation_b", "graduation_b", "graduation_s"};
    SG->SetSkin(kSkins[thisGrade < 0 ? 0 : (thisGrade > 4 ? 4 : thisGrade)]);
  }
  Play("idle");
  for (;;) {
    Face(Random::Range(0, 2) == 0);
    Play("walk");
    float elapsed = 0;
    while (elapsed <= 2) {
      gameObject->transform.localPosition.x += facingLeft() ? -3.0f : 3.0f;
      elapsed += Time::deltaTime;
      co_await NextFrame{};
    }
    Play("idle");
    co_await x;
  }
}

void ChickController::OnTriggerEnter2D(Collider2D* other) {
  if (other->CompareTag("Topblock") && stopMove && nowFloornum == 999) Face(!facingLeft());
  if (other->CompareTag("EndTeleport")) nowNeartheEndPoint = true;
  if (other->CompareTag("StartPoint")) nowNeartheStartPoint = true;
}

void ChickController::OnTriggerExit2D(Collider2D* other) {
  if (other->CompareTag("StartPoint")) nowNeartheStartPoint = false;
}

void ChickController::GraduationEffectStart(GameObject*, EventParam) {
  StopAllRoutines();
  if (SG) SG->SetAnimation("graduation", true);
}

void ChickController::Die(GameObject*, EventParam) {
  if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackChickenObj(gameObject);
}

void ChickController::PauseTime(GameObject*, EventParam param) {
  if (nowFloornum == 999) return;
  if (param && *param == "true") {
    Play("sleep");
    HidePopup();
    stopMove = true;
  } else {
    Play("walk");
    stopMove = false;
  }
}

void ChickController::FestivalStart(GameObject*, EventParam param) {
  if (nowFloornum == 999) return;
  if (param && *param == "true") {
    Play("happy");
    HidePopup();
    stopMove = true;
  } else if (param && *param == "false") {
    if (nowFloornum == 0 || !randomPopup) {
      Play("walk");
      stopMove = false;
    } else {
      // A festival popup answers itself and sends the chick on.
      if (auto* p = randomPopup->GetComponent<ChickenPopup>()) p->nowPopupType = 2;
      randomPopup->SetActive(false);
      randomPopup->SetActive(true);
    }
  }
}
