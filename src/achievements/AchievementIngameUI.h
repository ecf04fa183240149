// The badge on the achievement button and the graduate statistics label.
//
// Contract:
// - AchievementIngameUISetting shows Alarm while some reached achievement's
//   reward is uncollected; it follows "AchievementAlarm" from its start on.
//   Without Alarm it does nothing.
// - AchieveInfo rewrites its label each time it is activated.
#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class Text;

class AchievementIngameUISetting : public Component {
 public:
  GameObject* Alarm = nullptr;
  void Start() override;
  void OnDestroy() override;
  void AlarmSetting(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void click1();

 private:
  bool subscribed_ = false;
};

class AchieveInfo : public Component {
 public:
  Text* accumulatedChikens = nullptr;
  void OnEnable() override;
};
