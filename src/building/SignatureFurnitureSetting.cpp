/*
 * Fills the panel from the managed floor's index. Without a name for that index the old title
 * stays, but the description is still set.
 */
#include "building/SignatureFurnitureSetting.h"

#include "building/ClassPanels.h"
#include "core/TotalTextManager.h"

using namespace classpanel;

namespace {
using UI = TotalTextManager::UITexts;
}

void SpecialFurnitureSetting::OnEnable() {
  const int f = ManagedFloor();
  const auto* tm = TotalTextManager::THIS;
  if (f >= 0 && tm && f < static_cast<int>(tm->class_specialFurnitureNames.size()))
    Set(title, tm->class_specialFurnitureNames[f]);
  Set(des, Ui(UI::스페셜가구설명));
}
