// A saved game with `classes` built classes (types 0..classes-1), all
// finished, written to the current store: what tests and benchmarks start a
// full school from.
#pragma once
#include <string>
#include <vector>

#include "core/PrefArrays.h"
#include "platform/PrefsStore.h"

inline void SeedSavedSchool(int classes, int semester = 1) {
  PrefsStore& s = PrefsStore::current();
  std::vector<int> types, ones(classes, 1), zeros(classes, 0);
  for (int i = 0; i < classes; ++i) types.push_back(i);
  PrefArrays::SetIntArray("FloorTypes", types);
  PrefArrays::SetIntArray("FloorLVs", ones);
  PrefArrays::SetIntArray("FloorSpeedLVs", zeros);
  PrefArrays::SetIntArray("FloorFurnitureLVs", zeros);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", zeros);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", zeros);
  s.SetInt("TotalClass", classes);
  s.SetInt("NextClassType", classes);
  s.SetInt("TotalSemester", semester);
  for (int i = 0; i < classes; ++i) s.SetInt("Completed?_" + std::to_string(i), 10);
}
