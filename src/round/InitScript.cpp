#include "round/InitScript.h"

#include <algorithm>
#include <string>

#include "building/ClassManager.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "title/TutorialManager.h"
#include "ui/ShortNotice.h"

void InitScript::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
  scene()->DontDestroyOnLoad(gameObject);
}

void InitScript::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void InitScript::OnEnable() {
  Listen(Events::AddFloor, &InitScript::AddFloor);
  Listen(Events::LvUpClass, &InitScript::LvUpClass);
  Listen(Events::ClassSpeedLvUp, &InitScript::ClassSpeedLvUP);
  Listen(Events::TeacherData, &InitScript::TeacherData);

  LoadClassLists();
  if (ClassManager::THIS) ClassManager::THIS->CheckTeachers();
  PrefsStore& s = PrefsStore::current();
  totalclass = s.GetInt("TotalClass", 0);
  ReconcileClassCount();
  totalSemester = s.GetInt("TotalSemester", 1);
  heart = s.GetFloat("HeartAmount", startHeart_test);
  feather = s.GetFloat("FeatherAmount", startFeather_test);
  stars = s.GetFloat("StarsAmount", 1000);
  achievementReward = PrefArrays::GetBoolArray("AchievementRewardTF", false, kAchievements);
  while (achievementReward.size() < kAchievements) achievementReward.push_back(false);
}

void InitScript::LoadClassLists() {
  ClassManager* cm = ClassManager::THIS;
  if (!cm) {
    Log::Error("InitScript activated before ClassManager; the saved classes are not loaded");
    return;
  }
  if (PrefArrays::GetIntArray("FloorTypes").empty()) return;
  cm->floorType = PrefArrays::GetIntArray("FloorTypes");
  cm->floorlv = PrefArrays::GetIntArray("FloorLVs");
  cm->floorSpeedlv = PrefArrays::GetIntArray("FloorSpeedLVs");
  cm->floorFurniturelv = PrefArrays::GetIntArray("FloorFurnitureLVs");
  cm->floorNowTeacherlv = PrefArrays::GetIntArray("FloorNowTeacherLVs");
  cm->floorTotalTeacherlv = PrefArrays::GetIntArray("FloorTotalTeacherlv");

  // A corrupt list reads as empty; the others still hold their classes. Pad the
  // short lists with a new class's values so nothing indexes past a list.
  std::vector<int>* lists[] = {&cm->floorType,        &cm->floorlv,           &cm->floorSpeedlv,
                               &cm->floorFurniturelv, &cm->floorNowTeacherlv, &cm->floorTotalTeacherlv};
  size_t longest = 0;
  for (auto* l : lists) longest = std::max(longest, l->size());
  std::string sizes;
  bool uneven = false;
  for (auto* l : lists) {
    uneven |= l->size() != longest;
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(l->size());
  }
  if (!uneven) return;
  Log::Error("Saved class lists differ in length (" + sizes + "); the short ones are padded with new-class values");
  for (size_t f = cm->floorType.size(); f < longest; ++f) cm->floorType.push_back(static_cast<int>(f));
  auto pad = [&](std::vector<int>& l, int v) { l.resize(longest, v); };
  pad(cm->floorlv, 1);
  pad(cm->floorSpeedlv, 0);
  pad(cm->floorFurniturelv, 0);
  pad(cm->floorNowTeacherlv, 0);
  pad(cm->floorTotalTeacherlv, 0);
}

// The lists are what the storeys show: a count that disagrees with them (a
// save from before changes were committed whole) would price and place the
// next class wrongly.
void InitScript::ReconcileClassCount() {
  const ClassManager* cm = ClassManager::THIS;
  PrefsStore& s = PrefsStore::current();
  if (!cm || (!s.HasKey("TotalClass") && !s.HasKey("FloorTypes"))) return;
  const int built = static_cast<int>(cm->floorType.size());
  const int next = s.GetInt("NextClassType", 0);
  if (totalclass == built && next == built) return;
  Log::Error("Saved TotalClass " + std::to_string(totalclass) + " and NextClassType " + std::to_string(next) +
             " disagree with the " + std::to_string(built) + " saved classes; both set to " + std::to_string(built));
  totalclass = built;
  PrefsStore::Transaction tx(s);
  s.SetInt("TotalClass", built);
  s.SetInt("NextClassType", built);
}

void InitScript::Update() {
  // The store already logged it; the player hears it once too.
  if (!toldUnsaved_ && PrefsStore::current().unsaved()) {
    toldUnsaved_ = true;
    ShortNotice::Show(kCannotSaveText);
  }
  if (Input::backKeyDown && !TutorialManager::Running()) EventManager::TriggerEvent(Events::ESCKEY);
}

void InitScript::AddHeart(float i) {
  heart += i;
  PrefsStore::current().SetFloat("HeartAmount", heart);
  EventManager::TriggerEvent(Events::HeartAmountChanged);
}

void InitScript::AddFeather(float i) {
  feather += i;
  PrefsStore::current().SetFloat("FeatherAmount", feather);
  EventManager::TriggerEvent(Events::FeatherAmountChanged);
}

void InitScript::AddStars(float i) {
  stars += i;
  PrefsStore::current().SetFloat("StarsAmount", stars);
  EventManager::TriggerEvent(Events::StarsAmountChanged);
}

bool InitScript::SpendHeart(float i) {
  if (!(i <= heart)) {
    EventManager::TriggerEvent(Events::ShowShop, nullptr, "0");
    return false;
  }
  heart -= i;
  PrefsStore::current().SetFloat("HeartAmount", heart);
  EventManager::TriggerEvent(Events::HeartAmountChanged);
  return true;
}

bool InitScript::SpendFeather(float i) {
  if (!(i <= feather)) {
    EventManager::TriggerEvent(Events::ShowShop, nullptr, "0");
    return false;
  }
  feather -= i;
  PrefsStore::current().SetFloat("FeatherAmount", feather);
  EventManager::TriggerEvent(Events::FeatherAmountChanged);
  return true;
}

bool InitScript::SpendStars(float i) {
  if (!(i <= stars)) return false;
  stars -= i;
  PrefsStore::current().SetFloat("StarsAmount", stars);
  EventManager::TriggerEvent(Events::StarsAmountChanged);
  return true;
}

void InitScript::AddSemester() {
  totalSemester += 1;
  PrefsStore::current().SetInt("TotalSemester", totalSemester);
  EventManager::TriggerEvent(Events::NextSemester);
}

void InitScript::SaveAllClassLists() const {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorTypes", cm->floorType);
  PrefArrays::SetIntArray("FloorLVs", cm->floorlv);
  PrefArrays::SetIntArray("FloorSpeedLVs", cm->floorSpeedlv);
  PrefArrays::SetIntArray("FloorFurnitureLVs", cm->floorFurniturelv);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}

void InitScript::SaveAchievementRewards() const { PrefArrays::SetBoolArray("AchievementRewardTF", achievementReward); }

void InitScript::AddFloor(GameObject*, EventParam) {
  PrefsStore::Transaction tx;  // the count never disagrees with the lists on disk
  totalclass += 1;
  PrefsStore::current().SetInt("TotalClass", totalclass);
  PrefsStore::current().SetInt("NextClassType", totalclass);
  SaveAllClassLists();
}

void InitScript::LvUpClass(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorLVs", cm->floorlv);
  PrefArrays::SetIntArray("FloorFurnitureLVs", cm->floorFurniturelv);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}

void InitScript::ClassSpeedLvUP(GameObject*, EventParam) {
  if (ClassManager::THIS) PrefArrays::SetIntArray("FloorSpeedLVs", ClassManager::THIS->floorSpeedlv);
}

void InitScript::TeacherData(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}
