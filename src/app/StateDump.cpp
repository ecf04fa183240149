/*
 * Builds the state object by appending text from two singletons, InitScript and ClassManager.
 * Either may be absent, and its fields are then left out; with neither the result is {}.
 * FormatNumber also serves the semester report.
 */
#include "app/StateDump.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "building/ClassManager.h"
#include "round/InitScript.h"

std::string FormatNumber(float v) {
  // JSON has no infinity or NaN, so both become 0 and the output still parses.
  if (!std::isfinite(v)) return "0";
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "0";
}

namespace {
std::string IntList(const std::vector<int>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}
}  // namespace

std::string DumpStateJson() {
  const InitScript* init = InitScript::THIS;
  const ClassManager* cm = ClassManager::THIS;
  std::string j = "{";
  if (init) {
    j += "\"heart\":" + FormatNumber(init->heart);
    j += ",\"feather\":" + FormatNumber(init->feather);
    j += ",\"stars\":" + FormatNumber(init->stars);
    j += ",\"totalclass\":" + std::to_string(init->totalclass);
    j += ",\"totalSemester\":" + std::to_string(init->totalSemester);
    j += ",\"achievementReward\":[";
    for (size_t i = 0; i < init->achievementReward.size(); ++i)
      j += std::string(i ? "," : "") + (init->achievementReward[i] ? "true" : "false");
    j += "]";
  }
  if (cm) {
    // The comma depends on whether the InitScript fields came first; without them this is the
    // object's opening entry.
    j += std::string(init ? "," : "") + "\"floorType\":" + IntList(cm->floorType);
    j += ",\"floorlv\":" + IntList(cm->floorlv);
    j += ",\"floorSpeedlv\":" + IntList(cm->floorSpeedlv);
    j += ",\"floorFurniturelv\":" + IntList(cm->floorFurniturelv);
    j += ",\"floorNowTeacherlv\":" + IntList(cm->floorNowTeacherlv);
    j += ",\"floorTotalTeacherlv\":" + IntList(cm->floorTotalTeacherlv);
  }
  return j + "}";
}
