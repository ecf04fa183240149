// The donation box's star pile: the hall furniture's production lands here
// every minute of play (scaled time) and, at start-up, for the time the game
// was away; one press of the star button empties it into the star balance.
//
// Contract:
// - Put it on an object that stays active; set starButton (inactive until the
//   stack holds a whole star) and starStackText before Start. The furniture
//   (AlumniFurniture::THIS) and the association (AlumniManager::THIS) must be
//   awake by then: production, capacity and bonuses are read from them, and
//   without them there is no production and no room (capacity 0).
// - The stack is never negative, NaN or above the capacity C x (V(7) + 1).
//   A stored "StackStar" that is not a finite number of 0 or more reads as 0,
//   with one line.
// - Away pay: P x (whole minutes / 10) x (V(5) + 1), counted from the stored
//   "StarOffmodeStartTime" to now. A text that does not parse, or a stored
//   time after now (the clock was moved back), pays nothing and logs one line.
// - "StarOffmodeStartTime" is written (now, device language form) at start-up
//   and when the component is deactivated.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/Clock.h"
#include "platform/Component.h"

class GameObject;
class Text;

class StarStack : public Component {
 public:
  static inline StarStack* THIS = nullptr;
  static constexpr float kTickSeconds = 60;
  static constexpr int kAwayMinutesPerPay = 10;

  float starstack = 0;
  DateTime timer;
  Text* starStackText = nullptr;
  float count = 0;  // scaled seconds since the last production tick
  GameObject* starButton = nullptr;
  GameObject* fullBadge = nullptr;  // shown while the stack is at its capacity
  // What was credited by the last presses, for the automatic player's report.
  double collectedTotal = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddStack(float i);
  void GetStars();

  // The values this reads from the alumni hall (0 without it).
  static float Production();  // P
  static float Capacity();    // C x (k + 1)
  // Stars the away time from `since` to `now` pays; nullopt when that time
  // cannot be counted (a clock moved back).
  static std::optional<float> AwayPay(const DateTime& since, const DateTime& now);

 private:
  void ShowButtonIfWhole();
  void StoreNow();
  bool started_ = false;
};
