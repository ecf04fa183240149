/*
 * Carries a popup from its appearance to its payout. OnEnable joins the queue of the storey's
 * teacher, starts the timer and makes the chick stand; the end comes through PopupClick or through
 * the timer running out. Either way GoldCollect is triggered, the chick walks on and the object is
 * hidden. nowPopupType chooses the course and must be set before activation.
 */
#include "chicks/ChickenPopup.h"

#include <algorithm>

#include "building/Floor.h"
#include "chicks/ChickController.h"
#include "chicks/FloorAutoPopupController.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Image.h"
#include "rewards/GoldCollect.h"

namespace {
FloorAutoPopupController* QueueOf(const GameObject* popup) {
  const Floor* f = popup->GetComponentInParent<Floor>();
  return f ? f->gameObject->GetComponent<FloorAutoPopupController>() : nullptr;
}
}  // namespace

void ChickenPopup::OnEnable() {
  AudioDevice::Effect("popupappear");
  CC = gameObject->GetComponentInParent<ChickController>();
  // Without a visible teacher nobody would work through the queue, so the popup stays out of it.
  if (FloorAutoPopupController* q = QueueOf(gameObject); q && q->TeacherShown()) q->c.push_back(this);
  timer_ = StartRoutine(DisappearTimer());
  if (popupImg && nowPopupType >= 0 && nowPopupType < static_cast<int>(questionImgs.size()))
    popupImg->sprite = questionImgs[nowPopupType];
  if (CC) CC->SetAni_idle();
  EventManager::TriggerEvent(Events::PopupAppear, CC ? CC->gameObject : nullptr);
}

void ChickenPopup::OnDisable() {
  // A popup hidden with its chick (pool, pause) leaves its storey's queue.
  LeaveQueue();
}

void ChickenPopup::LeaveQueue() {
  // Erasing a popup that is not queued changes nothing, so Resume and the later OnDisable may both
  // call this.
  if (FloorAutoPopupController* q = QueueOf(gameObject)) std::erase(q->c, this);
}

void ChickenPopup::Resume() {
  LeaveQueue();
  if (!CC) return;
  CC->stopMove = false;
  CC->SetAni();
}

Routine ChickenPopup::DisappearTimer() {
  // A festival popup clicks itself after half a second and never reaches the expiry below.
  if (nowPopupType == 2) {
    co_await WaitForSeconds{0.5f};
    PopupClick();
    co_return;
  }
  co_await WaitForSeconds{selfDisappearTime};
  // Expired: it still pays, without the boost and without counting as answered.
  LeaveQueue();
  if (auto* gold = gameObject->GetComponent<GoldCollect>()) gold->Heart_FeatherCollectTrigger();
  if (CC) {
    CC->stopMove = false;
    CC->SetAni();
  }
  gameObject->SetActive(false);
}

void ChickenPopup::PopupClick() {
  // A popup that is already hidden must not pay a second time.
  if (!gameObject->activeInHierarchy()) return;
  if (nowPopupType == 3) {
    EventPopup();
  } else if (nowPopupType == 2) {
    Festival();
  } else {
    AnwsertoQuestion();
    EventManager::TriggerEvent(Events::PopupClicked);
    EventManager::TriggerEvent(Events::AchievementStackAdd, nullptr, "PopupClicked");
  }
  AudioDevice::Effect("popupclick");
  // Ends the countdown, so an answered popup does not also go through the expiry payout.
  StopRoutine(timer_);
  gameObject->SetActive(false);
}

void ChickenPopup::AnswerWithBoost(float seconds) {
  Resume();
  if (CC) {
    CC->popupTempspeed = 1.5f;
    CC->StartRoutine(ResetSpeedLater(seconds));
  }
  if (auto* gold = gameObject->GetComponent<GoldCollect>()) gold->Heart_FeatherCollectTrigger();
}

void ChickenPopup::AnwsertoQuestion() { AnswerWithBoost(1); }
void ChickenPopup::Festival() { AnswerWithBoost(2); }

void ChickenPopup::EventPopup() {
  Resume();
  static const int kByGrade[5] = {10, 25, 50, 100, 500};
  // The grade is forced into the table's range: grade 2 gives 50, grade 7 gives 500 like grade 4,
  // and a popup without a chick gives 10.
  const int g = CC ? std::clamp(CC->thisGrade, 0, 4) : 0;
  if (auto* gold = gameObject->GetComponent<GoldCollect>()) gold->SongpyeonCollectNormal(kByGrade[g]);
}

// Runs on the chick, which outlives the hidden popup.
Routine ChickenPopup::ResetSpeedLater(float seconds) {
  co_await WaitForSeconds{seconds};
  ResetSpeed();
}

void ChickenPopup::ResetSpeed() {
  if (CC) CC->popupTempspeed = 1;
}
