/*
 * Sets text and font together; without a Text or a text manager at wake-up, the label stays
 * untouched.
 */
#include "alumni/AlumniUiTextBinding.h"

#include "alumni/AlumniTexts.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void AlumniUiTextBinding::Awake() {
  Text* t = gameObject->GetComponent<Text>();
  if (!t || !TotalTextManager::THIS) return;
  t->text = AlumniUi(number);
  t->style.font = TotalTextManager::THIS->나눔고딕;
}
