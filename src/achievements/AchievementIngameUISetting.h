#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

// The badge on the achievement button.
//
// Contract: shows Alarm while some reached achievement's reward is
// uncollected; it follows "AchievementAlarm" from its start on. Without Alarm
// it does nothing.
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
