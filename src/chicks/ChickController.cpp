/*
 * Drives one pooled chick from its walk to its idling in the graduation area, which nowFloornum ==
 * 999 stands for. Update moves it unless stopMove is set; question popups, pauses, festivals and
 * the arrival set that flag, and ChickenPopup clears it when a popup is done. PopupRoutine raises
 * the question popups, while the events bound in OnEnable handle graduation, the return to the
 * pool, pauses and festivals. As the object is reused, both OnDisable and InitChicken reset the
 * walking state.
 */
#include "chicks/ChickController.h"

#include "art/SkeletonNames.h"
#include "building/Floor.h"
#include "chicks/ChickenPopup.h"
#include "chicks/ObjectPooler.h"
#include "hud/testspeedup.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "round/MainGameManager.h"
#include "skins/SkinManager.h"
#include "title/TutorialManager.h"

namespace {
constexpr float kScreenWidth = 1080;
int AppliedChickSkin() { return SkinManager::THIS ? SkinManager::THIS->nowChickenSkinNum : 0; }
}  // namespace

void ChickController::OnEnable() {
  Listen(Events::Graduation, &ChickController::GraduationEffectStart);
  Listen(Events::ReadyToNextRound, &ChickController::Die);
  Listen(Events::PauseTime, &ChickController::PauseTime);
  Listen(Events::Festival, &ChickController::FestivalStart);
  StartRoutine(PopupRoutine());
}

void ChickController::ShowQuestionPopup() {
  stopMove = true;
  // The type has to be in place before the popup is activated, because its OnEnable picks the
  // picture and the kind of timer from it.
  if (auto* p = randomPopup->GetComponent<ChickenPopup>()) p->nowPopupType = 0;
  randomPopup->SetActive(true);
}

Routine ChickController::PopupRoutine() {
  // Drawn once per activation, so a chick keeps its own rhythm: with the defaults, one fixed wait
  // between 2 and 4 seconds.
  const float T = randomQuestionTime + Random::Range(0.0f, randomQuestionRandomTime);
  const WaitForSeconds wait{T};
  for (;;) {
    co_await wait;
    if (!randomPopup) continue;
    const bool inClass = gameObject->GetComponentInParent<Floor>() != nullptr;
    // A popup needs a walking chick inside a class storey, away from both ends. Each failed draw
    // raises the odds: at the default rate of 10 the tries compare against 10, 20, 30 and so on,
    // so the tenth in a row cannot fail.
    if (!randomPopup->activeSelf() && !stopMove && inClass && !nowNeartheEndPoint && !nowNeartheStartPoint) {
      // The tutorial asks for the next popup to come at once.
      if (TutorialManager::THIS && TutorialManager::THIS->popup)
        ShowQuestionPopup();
      else if (Random::Range(0.0f, 100.0f) <= randomQuestionPopuprate * static_cast<float>(tempmultiple))
        ShowQuestionPopup();
      else
        tempmultiple += 1;
    }
    if (randomPopup->activeSelf()) {
      tempmultiple = 1;
      // The wait for the next try starts only after the popup has gone, and the odds begin again
      // at the base rate.
      co_await WaitUntil([this] { return !randomPopup->activeSelf(); });
    }
  }
}

void ChickController::OnDisable() {
  for (GameObject* g : gradeEffects)
    if (g) g->SetActive(false);
  tempmultiple = 1;
  nowFloornum = 0;
  arrived_ = false;
  nowNeartheEndPoint = nowNeartheStartPoint = false;
  if (SG) SG->SetSkeletonData(기본스킨asset);
}

void ChickController::InitChicken() {
  // A boost's reset routine dies with the chick's routines at "Graduation", so
  // nothing of the last walk may carry over into the next one.
  stopMove = false;
  speed = 1;
  popupTempspeed = 1;
  tempmultiple = 1;
  nowFloornum = 0;
  arrived_ = false;
  nowNeartheEndPoint = nowNeartheStartPoint = false;
  gameObject->transform.localEulerAngles = {0, 0, 0};
}

// The y rotation is the only record of the direction, 0 for right and 180 for left; Update and
// IdleRoutine take the sign of their step from it.
bool ChickController::facingLeft() const { return gameObject->transform.localEulerAngles.y > 90; }
void ChickController::Face(bool left) { gameObject->transform.localEulerAngles.y = left ? 180.0f : 0.0f; }

void ChickController::Play(std::string_view animation) {
  if (!SG) return;
  SG->SetAnimation(animation, true);
  SG->SetToSetupPose();
  SG->Refresh();
}

void ChickController::SetAni() { Play(SkeletonNames::AnimationsForStorey(nowFloornum).walk); }
void ChickController::SetAni_idle() { Play(SkeletonNames::AnimationsForStorey(nowFloornum).stand); }

void ChickController::HidePopup() {
  if (randomPopup) randomPopup->SetActive(false);
}

void ChickController::LookSetting(int type, int grade) {
  if (!SG) return;
  SG->SetSkeletonData(기본스킨asset);
  const int g = grade < 0 ? 0 : (grade > 4 ? 4 : grade);
  // Effects exist from grade 2 up, so grade 4 uses gradeEffects[2]. They are only switched on
  // here; OnDisable turns them off before the chick is used again.
  if (g >= 2 && gradeEffects[g - 2]) gradeEffects[g - 2]->SetActive(true);
  // An event chick skin dresses every chick in one of its outfits instead of the grade's look.
  const int set = AppliedChickSkin();
  const std::string_view outfit = set == SkinManager::kHarvestSkin || set == SkinManager::kWinterSkin
                                      ? SkinManager::RandomEventOutfit(set)
                                      : std::string_view{};
  SG->SetSkin(outfit.empty() ? SkeletonNames::kWalkSkinByGrade[g] : outfit);
  SG->SetToSetupPose();
  SG->Refresh();
  SetAni();
}

void ChickController::Update() {
  if (!stopMove) {
    // floorSpeed is the number of seconds a chick needs for the screen width when the other
    // factors are 1: at 10 it covers 108 units a second. The lower bound of 0.01 prevents a
    // division by zero.
    const float dx = speed * (kScreenWidth / (floorSpeed > 0.01f ? floorSpeed : 0.01f)) * Time::deltaTime * typespeed *
                     popupTempspeed * testspeedup::testup;
    gameObject->transform.localPosition.x += facingLeft() ? -dx : dx;
  }
  // A chick handed over while standing (a festival caught it in the end zone) has arrived all the same.
  if (nowFloornum == 999 && !arrived_) {
    // Set at once so that later frames, in which nowFloornum is still 999, do not count the chick
    // again.
    arrived_ = true;
    stopMove = true;
    HidePopup();
    if (MainGameManager::THIS) MainGameManager::THIS->CountNowGraduate(this);
    StartRoutine(IdleRoutine());
  }
}

Routine ChickController::IdleRoutine() {
  // The graduation look applies only without an event skin; otherwise the outfit from LookSetting
  // stays on.
  if (AppliedChickSkin() == 0 && SG) {
    SG->SetSkin(SkeletonNames::kGraduationSkinByGrade[thisGrade < 0 ? 0 : (thisGrade > 4 ? 4 : thisGrade)]);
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
  // In the graduation area a chick turns back at a block. stopMove is set there, so the steps come
  // from IdleRoutine and not from Update.
  if (other->CompareTag("Topblock") && stopMove && nowFloornum == 999) Face(!facingLeft());
  // This class does not clear the end flag on leaving the trigger, unlike the start flag; it holds
  // until OnDisable or InitChicken.
  if (other->CompareTag("EndTeleport")) nowNeartheEndPoint = true;
  if (other->CompareTag("StartPoint")) nowNeartheStartPoint = true;
}

void ChickController::OnTriggerExit2D(Collider2D* other) {
  if (other->CompareTag("StartPoint")) nowNeartheStartPoint = false;
}

void ChickController::GraduationEffectStart(GameObject*, EventParam) {
  // Routines go first, since a running IdleRoutine would soon replace the graduation animation
  // with "walk" or "idle".
  StopAllRoutines();
  if (SG) SG->SetAnimation("graduation", true);
}

void ChickController::Die(GameObject*, EventParam) {
  if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackChickenObj(gameObject);
}

void ChickController::PauseTime(GameObject*, EventParam param) {
  // Chicks that have arrived keep idling; the resume branch below would clear stopMove and let
  // Update walk them out of the area.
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
    // On storey 0, or without a popup object, there is nothing that could send the chick on later,
    // so it starts walking right here.
    if (nowFloornum == 0 || !randomPopup) {
      Play("walk");
      stopMove = false;
    } else {
      // A festival popup answers itself and sends the chick on.
      if (auto* p = randomPopup->GetComponent<ChickenPopup>()) p->nowPopupType = 2;
      // Off and on again forces the popup's OnEnable even if it was already showing, so that the
      // new type takes effect. stopMove stays set until that popup answers itself.
      randomPopup->SetActive(false);
      randomPopup->SetActive(true);
    }
  }
}
