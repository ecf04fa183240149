// The shop panel's two free rewards (hearts and feathers): each at most five
// a day and one every five minutes, with a status label that names the item
// or counts down to the next take (or to midnight once all five are taken).
//
// Contract:
// - Sits on an object that stays active; `shopPanel` is shown by "ShowShop"
//   and hidden by the back key when no panel of the router is in front.
// - While the panel is shown both items are refreshed every frame from the
//   store and Clock::current(); a take pays through the bonus broker and
//   stores the time and the day's count in the same commit as the payment.
// - A stored time that does not parse (or lies ahead of the clock) leaves
//   the item's normal label and its button as they are; a stored count
//   outside 0..5 is read, and stored, as 0. Each writes one log line.
#pragma once
#include <optional>
#include <string>

#include "core/EventManager.h"
#include "platform/Clock.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Text;

class FreeRewardShop : public Component {
 public:
  static inline FreeRewardShop* THIS = nullptr;
  static constexpr int kDailyTakes = 5;
  static constexpr int kMinutesBetween = 5;

  GameObject* shopPanel = nullptr;
  Button* featherAdButton = nullptr;
  Text* featherAdTimeText = nullptr;
  std::string featherAdTimer;  // last free feathers' time, as stored
  Button* heartAdButton = nullptr;
  Text* heartAdTimeText = nullptr;
  std::string heartAdTimer;
  int adheartamount = 0;
  int adfeatheramount = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  void ShowShop(GameObject* obj, EventParam param);
  void ADs_Heart(int a);
  void ADs_Feather(int a);
  void GetRewardHeart();
  void GetRewardFeather();
  void 깃털하트광고제한셋팅();  // feather and heart limit setting: refreshes both items
  void ESCkey(GameObject* obj, EventParam param);

  // What a free item shows at `now` for its stored time and count, and
  // whether its button takes presses (nullopt: it keeps its state).
  struct ItemView {
    std::string label;
    std::optional<bool> interactable;
    bool resetCount = false;  // a new day: the stored count goes back to 0
  };
  static ItemView View(const std::optional<DateTime>& taken, int count, const DateTime& now,
                       const std::string& normalLabel, const std::string& remainingWord);

  // For the automatic player: a free item's button is shown and takes presses.
  bool AnyFreeReward() const;

 private:
  struct Item {
    const char* timeKey;
    const char* countKey;
    int normalText;
    std::string lastBadTime;  // logged once per bad value
  };
  void Refresh(Item& item, Button* button, Text* label, std::string& timer);
  void Take(Item& item, float amount, bool hearts);
  // The stored count, a bad one read and stored as 0.
  static int StoredCount(const Item& item);
  Item heart_{"HeartAdCompleteTime", "HeartAdCompleteCount", 2, {}};
  Item feather_{"FeatherAdCompleteTime", "FeatherAdCompleteCount", 14, {}};
};
