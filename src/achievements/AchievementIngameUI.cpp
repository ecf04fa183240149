/*
 * Sets the badge by scanning the achievement states against the collected flags, once at start and
 * again on each AchievementAlarm event, and builds the statistics text from the floor types. The
 * managers are looked up at the time of the call, so a missing one hides the badge, empties the
 * text or makes the click do nothing.
 */
#include "achievements/AchievementIngameUI.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "achievements/UIAchievement.h"
#include "building/ClassManager.h"
#include "round/InitScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

void AchievementIngameUISetting::Start() {
  if (!Alarm) return;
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
    const size_t n = std::min(m->AchievementList.size(), m->States.size());
    // A state past the end of achievementReward counts as uncollected: with 10 flags, reached
    // achievement number 10 lights the badge.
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

// Lines follow the order of floorType, with the grades counting up from 0 inside each entry.
void AchieveInfo::OnEnable() {
  if (!accumulatedChikens) return;
  std::string s;
  if (const ClassManager* cm = ClassManager::THIS) {
    for (int t : cm->floorType)
      for (int g = 0; g < AchievementManagerV::kGrades; ++g)
        s += std::to_string(t) + "타입," + std::to_string(g) +
             "등급 병아리 누적 : " + std::to_string(AchievementManagerV::Graduates(t, g)) + "\n";
  }
  accumulatedChikens->text = s;
}
