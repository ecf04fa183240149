/*
 * Finds a storey's class type in ClassManager's list and forms its progress key, "Completed?_-1"
 * when no class exists.
 */
#include "building/ClassManager.h"
#include "building/Floor.h"

int Floor::classType() const {
  const ClassManager* cm = ClassManager::THIS;
  const int f = nowFloorNum - 1;
  if (!cm || f < 0 || f >= static_cast<int>(cm->floorType.size())) return -1;
  return cm->floorType[f];
}
std::string Floor::CompletedKey() const { return "Completed?_" + std::to_string(classType()); }
