/*
 * Writes the season's text and font into its label once, on Awake; without texts the label stays
 * unchanged.
 */
#include "events/EventTextBinding.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void EventTextBinding::Awake() {
  Text* t = gameObject->GetComponent<Text>();
  if (!t || !TotalTextManager::THIS) return;
  t->text = SeasonText(season, number);
  t->style.font = TotalTextManager::THIS->나눔고딕;
}
