/*
 * Rebuilds the expansion's descriptions from texts 49 to 51, in order; clearing first prevents
 * duplicates.
 */
#include "alumni/ExpansionTextsBinding.h"

#include "alumni/AlumniExpansion.h"
#include "core/TotalTextManager.h"

void ExpansionTextsBinding::Awake() {
  if (!expansion || !TotalTextManager::THIS) return;
  expansion->des.clear();
  for (int n = 49; n <= 51; ++n) expansion->des.push_back(TotalTextManager::THIS->ReturnAlumniUIstring(n));
}
