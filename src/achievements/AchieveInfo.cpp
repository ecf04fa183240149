/*
 * Fills the graduate statistics label with one line for each pair of floorType entry and grade, so
 * a repeated type repeats its lines; without a ClassManager the text becomes empty.
 */
#include "achievements/AchieveInfo.h"

#include <string>

#include "achievements/AchievementManagerV.h"
#include "building/ClassManager.h"
#include "platform/ui/Widgets.h"

void AchieveInfo::OnEnable() {
  if (!accumulatedChikens) return;
  std::string s;
  if (const ClassManager* cm = ClassManager::THIS) {
    for (int t : cm->floorType)
      for (int g = 0; g < AchievementManagerV::kGrades; ++g)
        s += std::to_string(t) + "타입," + std::to_string(g) +
             "등급 병아리 누적 : " + std::to_string(AchievementManagerV::Graduates(t, g)) + "\n";
  }
  accumulatedChikens->text = s;
}
