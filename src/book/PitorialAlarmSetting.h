// The badge on the book button, and the three kind-count achievements.
//
// Contract:
// - Start (the scene's start) sets `ba`, runs Setting once and subscribes it to
//   "ReadyToNextRound" for the component's whole life; it runs after the
//   round has added the semester's graduates.
// - Setting shows buttonAlarm while a discovered kind of a built class waits
//   for its claim, leaving out the plain chick (grade 0 of types 0..3), and
//   sets the "PictorialBook" + N achievements to the discovered kinds (the
//   plain chick counted once), then saves the achievement states, in one commit.
// - Setfalse hides the badge from anywhere; without a badge it does nothing.
#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;
class PictorialBookManager;

class PitorialAlarmSetting : public Component {
 public:
  // The book's UI texts: "{0}" discovered kinds over the grid, the grid's hint,
  // the reward caption and the claimed mark of the detail view.
  static constexpr int kCountText = 152, kHintText = 153, kRewardText = 154, kClaimedText = 155;

  GameObject* buttonAlarm = nullptr;
  static inline GameObject* ba = nullptr;
  // The book whose reward table decides what can be claimed (any row counts without one).
  PictorialBookManager* book = nullptr;

  void Start() override;
  void OnDestroy() override;
  void Setting(GameObject* obj = nullptr, EventParam param = std::nullopt);
  static void Setfalse();

 private:
  bool subscribed_ = false;
};
