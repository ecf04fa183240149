/*
 * Recomputes the achievement badge from the manager's states and InitScript's collected flags, and
 * opens the achievement list on click1. The result is not kept, so code that changes a state or a
 * flag must raise AchievementAlarm for the badge to follow.
 */
#include "achievements/AchievementIngameUISetting.h"

#include <algorithm>

#include "achievements/AchievementManager.h"
#include "achievements/AchievenmentListIngame.h"
#include "platform/GameObject.h"
#include "round/InitScript.h"

void AchievementIngameUISetting::Start() {
  if (!Alarm) return;
  // Events raised before the subscription were missed, so the badge needs this first look.
  AlarmSetting();
  EventManager::StartListening(Events::AchievementAlarm, this, &AchievementIngameUISetting::AlarmSetting);
  subscribed_ = true;
}

void AchievementIngameUISetting::OnDestroy() {
  if (subscribed_)
    EventManager::StopListening(Events::AchievementAlarm, this, &AchievementIngameUISetting::AlarmSetting);
}

void AchievementIngameUISetting::AlarmSetting(GameObject*, EventParam) {
  if (!Alarm) return;
  const AchievementManager* m = AchievementManager::instance;
  const InitScript* init = InitScript::THIS;
  bool waiting = false;
  if (m && init) {
    // The two lists can differ in length until the manager grows States.
    const size_t n = std::min(m->AchievementList.size(), m->States.size());
    for (size_t i = 0; i < n && !waiting; ++i)
      waiting = m->States[i].Achieved && !(i < init->achievementReward.size() && init->achievementReward[i]);
  }
  Alarm->SetActive(waiting);
}

void AchievementIngameUISetting::click1() {
  const AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  if (auto* list = m->gameObject->GetComponent<AchievenmentListIngame>()) list->ShowAchievementPanel();
}
