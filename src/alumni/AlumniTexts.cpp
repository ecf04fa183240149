#include "alumni/AlumniTexts.h"

#include <cmath>

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

const std::string& AlumniUi(int n) {
  static const std::string none;
  return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnAlumniUIstring(n) : none;
}

void AlumniUiTextBinding::Awake() {
  Text* t = gameObject->GetComponent<Text>();
  if (!t || !TotalTextManager::THIS) return;
  t->text = AlumniUi(number);
  t->style.font = TotalTextManager::THIS->나눔고딕;
}
