#include "alumni/AlumniTexts.h"

#include <cmath>

#include "building/ClassPanels.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

const std::string& AlumniUi(int n) {
  static const std::string none;
  return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnAlumniUIstring(n) : none;
}

std::string WholeNumber(float v) {
  const double w = std::trunc(static_cast<double>(v));
  // Beyond the range of a whole-number text the general format still reads right.
  if (!std::isfinite(w) || std::fabs(w) >= 1e15) return FormatGeneral(v);
  return std::to_string(static_cast<long long>(w));
}

void AlumniUiTextBinding::Awake() {
  Text* t = gameObject->GetComponent<Text>();
  if (!t || !TotalTextManager::THIS) return;
  t->text = AlumniUi(number);
  t->style.font = TotalTextManager::THIS->나눔고딕;
}
