/*
 * Fills a dropdown with UI strings 102 to 104 on waking; without a dropdown or text manager
 * nothing changes.
 */
#include "achievements/FilterLabels.h"

#include "core/TotalTextManager.h"
#include "platform/ui/Widgets.h"

void FilterLabels::Awake() {
  if (!filter || !TotalTextManager::THIS) return;
  filter->options = {TotalTextManager::THIS->ReturnUIstring(102), TotalTextManager::THIS->ReturnUIstring(103),
                     TotalTextManager::THIS->ReturnUIstring(104)};
}
