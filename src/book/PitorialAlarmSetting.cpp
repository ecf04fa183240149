/*
 * Recomputes the book button's badge at the start and on each ReadyToNextRound, and passes the
 * discovery count on to the achievements. The static pointer lets the book hide the badge without
 * holding this component; showing it again takes another run of Setting.
 */
#include "book/PitorialAlarmSetting.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "book/PictorialBookManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"

void PitorialAlarmSetting::Start() {
  ba = buttonAlarm;
  Setting();
  EventManager::StartListening(Events::ReadyToNextRound, this, &PitorialAlarmSetting::Setting);
  subscribed_ = true;
}

void PitorialAlarmSetting::OnDestroy() {
  // Subscribed for the object's whole life; a dead listener must not stay on the bus.
  if (subscribed_) EventManager::StopListening(Events::ReadyToNextRound, this, &PitorialAlarmSetting::Setting);
  // Compared first, so that destroying an older button does not unregister the badge of one
  // started later.
  if (ba == buttonAlarm) ba = nullptr;
}

void PitorialAlarmSetting::Setting(GameObject*, EventParam) {
  PrefsStore::Transaction tx;  // the achievements and their save
  const bool waiting = PictorialBookManager::AnyWaiting(false, book);
  if (buttonAlarm) buttonAlarm->SetActive(waiting);
  if (!waiting) Setfalse();
  if (AchievementManagerV::THIS)
    AchievementManagerV::THIS->SetDiscoveryAchievements(PictorialBookManager::DiscoveredKinds());
  // Comes after the discovery count is applied, so that the saved states include it.
  if (AchievementManager::instance) AchievementManager::instance->SaveAchievementState();
}

void PitorialAlarmSetting::Setfalse() {
  if (ba) ba->SetActive(false);
}
