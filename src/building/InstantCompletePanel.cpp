/*
 * Prices and performs the instant completion of one storey. The floor must be set before the panel
 * is shown, as OnEnable takes the labels from it. A purchase stores the full build time as
 * progress under the storey's own key, then announces it.
 */
#include "building/InstantCompletePanel.h"

#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "building/Floor.h"
#include "core/NumberText.h"
#include "core/ToIntClamped.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "round/InitScript.h"

using namespace classpanel;

void InstantCompletePanel::OnEnable() {
  if (!floor || !ClassManager::THIS) return;
  const int g = floor->nowFloorNum - 1;
  Set(title, ClassName(g));
  const auto& costs = ClassManager::THIS->instantCompleteCost;
  Set(costText, g >= 0 && g < static_cast<int>(costs.size()) ? NumberText(costs[g]) : "");
}

void InstantCompletePanel::InstantComplete() {
  if (!floor || !ClassManager::THIS || !InitScript::THIS) return;
  const int g = floor->nowFloorNum - 1;
  const auto& costs = ClassManager::THIS->instantCompleteCost;
  const int t = floor->classType();
  // The cost goes by storey index and the build time by class type, so each needs its own check.
  if (g < 0 || g >= static_cast<int>(costs.size()) || t < 0) return;
  const float T = ClassManager::class_completeTime[t];
  const std::string key = floor->CompletedKey();
  // A storey that is already finished is not paid for again.
  if (T <= static_cast<float>(PrefsStore::current().GetInt(key, 0))) {
    gameObject->SetActive(false);
    return;
  }
  if (!InitScript::THIS->SpendFeather(costs[g], InitScript::Source::InstantComplete)) {
    gameObject->SetActive(false);
    return;
  }
  // Progress is saved before the event so that listeners read the finished value. With T = 120 the
  // key then holds 120, and a further press ends at the check above without paying.
  PrefsStore::current().SetInt(key, ToIntClamped(T));
  EventManager::TriggerEvent(Events::InstantGUI);
  gameObject->SetActive(false);
}
