/*
 * Wraps text lookup, widget updates and the managed-storey query, skipping null widgets so that a
 * panel with unassigned fields can still fill the others.
 */
#include "building/ClassPanels.h"

#include "building/ClassManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"

namespace classpanel {
std::string Ui(int n) { return TotalTextManager::UIText(n); }
std::string ClassName(int i) { return TotalTextManager::ClassName(i); }
void Set(Text* t, const std::string& s) {
  if (!t) return;
  t->text = s;
  // Until TotalTextManager exists the label keeps the font it has.
  if (TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
int ManagedFloor() { return ClassManager::THIS ? ClassManager::THIS->ManagedFloorIndex() : -1; }
}  // namespace classpanel
