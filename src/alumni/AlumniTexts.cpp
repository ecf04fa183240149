/*
 * Looks each text up afresh, falling back to one lasting empty string.
 */
#include "alumni/AlumniTexts.h"

#include "core/TotalTextManager.h"

const std::string& AlumniUi(int n) {
  static const std::string none;
  return TotalTextManager::THIS ? TotalTextManager::THIS->ReturnAlumniUIstring(n) : none;
}
