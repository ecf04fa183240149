/*
 * Keeps the festival gauge, stepped by events. Each PopupClicked adds a step, Graduation empties
 * the gauge, and a Festival event with "false" empties it and opens the offer. A press starts the
 * festival when the gauge is full during a semester and opens the description otherwise.
 * `festivalPoint` decides fullness, while `count` is just the number shown.
 */
#include "festival/FestivalManager.h"

#include <string>

#include "building/FloorsManager.h"
#include "core/NumberText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/MainGameManager.h"

namespace {
// Float steps of 1/goal may add up to a hair under 1 at the goal-th step.
constexpr float kFullEnough = 1.0f - 1e-4f;
}  // namespace

void FestivalManager::Awake() {
  if (!THIS) THIS = this;
  if (effect) effect->SetActive(false);
  Show();
}

void FestivalManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void FestivalManager::OnEnable() {
  Listen(Events::Graduation, &FestivalManager::InitStack);
  Listen(Events::PopupClicked, &FestivalManager::FestivalStack);
  Listen(Events::Festival, &FestivalManager::FestivalEnd);
  Show();
}

int FestivalManager::Goal() {
  return FloorsManager::THIS ? 5 * static_cast<int>(FloorsManager::THIS->nowCompleted.size()) : 0;
}

bool FestivalManager::Full() const { return festivalPoint >= kFullEnough; }

void FestivalManager::Reset() {
  festivalPoint = 0;
  count = 0;
  Show();
}

void FestivalManager::InitStack(GameObject*, EventParam) {
  Reset();
  if (effect) effect->SetActive(false);
}

void FestivalManager::FestivalEnd(GameObject*, EventParam param) {
  // The start sends the same event with "true", which must not empty the gauge.
  if (!param || *param != "false") return;
  Reset();
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "FestivalADs");
}

void FestivalManager::FestivalStack(GameObject*, EventParam) {
  const int goal = Goal();
  if (goal <= 0) return;  // no finished class: nothing to fill towards
  Repair(goal);
  count += 1;
  // Bar and count can part when the goal grows: 3 steps at goal 5 give 0.6, then 4 steps at goal
  // 10 add 0.4, so the gauge is full at 7/10.
  festivalPoint += 1.0f / static_cast<float>(goal);
  if (festivalPoint >= kFullEnough) {
    festivalPoint = 1;
    if (effect) effect->SetActive(true);
  }
  if (count >= goal) count = goal;
  Show();
}

void FestivalManager::Repair(int goal) {
  // With no completed floor the goal is 0, so a positive count is clamped to 0.
  if (count < 0 || count > goal) {
    Log::Write("festival gauge: count " + std::to_string(count) + " outside 0.." + std::to_string(goal) + ", clamped");
    count = count < 0 ? 0 : goal;
  }
  if (festivalPoint < 0 || festivalPoint > 1) festivalPoint = festivalPoint < 0 ? 0 : 1;
}

void FestivalManager::Show() {
  const int goal = Goal();
  Repair(goal);
  if (bar) bar->fillAmount = festivalPoint;
  if (counttext) counttext->text = std::to_string(count) + "/" + NumberText(goal);
}

void FestivalManager::Buttonclick_festival() {
  const MainGameManager* game = MainGameManager::THIS;
  if (Full() && game && game->nowInGame) {
    // Only the glow goes out here; the gauge stays full until the festival reports its end.
    if (effect) effect->SetActive(false);
    EventManager::TriggerEvent(Events::BreakPause);
    EventManager::TriggerEvent(Events::Festival, nullptr, "true");
  } else {
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, "FestivalDescription");
  }
}
