/*
 * Copies one numbered shop text and its font into the neighbouring Text at Awake; without a Text
 * or a text manager the label stays as built.
 */
#include "bonus/ShopTextBinding.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void ShopTextBinding::Awake() {
  Text* t = gameObject->GetComponent<Text>();
  if (!t || !TotalTextManager::THIS) return;
  t->text = TotalTextManager::THIS->ReturnShoptring(number);
  t->style.font = TotalTextManager::THIS->나눔고딕;
}
