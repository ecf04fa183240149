/*
 * Draws one storey in one of three states: not built, under construction or complete. UpdateGUI
 * picks the state from ClassManager's lists and a saved count of semesters, and moves the storey
 * between FloorsManager's lists to match. ReadyNextRound advances that count after a round, then
 * refreshes. FloorAlarm runs at the end of each refresh and on balance changes, leaving flags that
 * the management panel reads.
 */
#include "building/Floor.h"

#include "achievements/AchievementManagerV.h"
#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "building/FloorsManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"

namespace {
std::string Ui(int n) { return TotalTextManager::UIText(n); }
std::string ClassName(int t) { return TotalTextManager::ClassName(t); }
void SetFont(Text* t) {
  if (t && TotalTextManager::THIS) t->style.font = TotalTextManager::THIS->나눔고딕;
}
}  // namespace

void Floor::Show(GameObject* o, bool on) const {
  if (o) o->SetActive(on);
}

void Floor::Start() {
  // The first refresh waits for the first frame: a storey shown by another's
  // refresh then lists its walk points after the one below it.
  gameStart = true;
  UpdateGUI();
  gameStart = false;
}

void Floor::OnEnable() {
  Listen(Events::GameStart, &Floor::StartGame);
  Listen(Events::ReadyToNextRound, &Floor::ReadyNextRound);
  Listen(Events::LvUpClass, &Floor::UpdateGUI);
  Listen(Events::ClassSpeedLvUp, &Floor::UpdateGUI);
  Listen(Events::TeacherData, &Floor::UpdateGUI);
  Listen(Events::InstantGUI, &Floor::UpdateGUI);
  Listen(Events::HeartAmountChanged, &Floor::FloorAlarm);
  Listen(Events::FeatherAmountChanged, &Floor::FloorAlarm);
}

void Floor::OnDisable() {
  // The caption effect dies with the activation; let a later one restart it.
  efonce = false;
}

// Storey numbers start at 1, indexes at 0. Every list is checked for the index, so callers can
// read any of them; -1 stands for a storey without a class.
int Floor::BuiltIndex() const {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return -1;
  const int f = nowFloorNum - 1;
  if (f < 0) return -1;
  const size_t uf = static_cast<size_t>(f);
  if (uf >= cm->floorType.size() || uf >= cm->floorlv.size() || uf >= cm->floorSpeedlv.size() ||
      uf >= cm->floorFurniturelv.size() || uf >= cm->floorNowTeacherlv.size() || uf >= cm->floorTotalTeacherlv.size())
    return -1;
  const int t = cm->floorType[uf];
  if (t < 0 || t >= ClassManager::kTypes) return -1;
  return f;
}

int Floor::classType() const {
  const int f = BuiltIndex();
  return f < 0 ? -1 : ClassManager::THIS->floorType[f];
}

// The count is kept by class type, not by storey number. Callers make sure a class exists first,
// as the key would otherwise end in -1.
std::string Floor::CompletedKey() const { return "Completed?_" + std::to_string(classType()); }

void Floor::SetTeacherVisible(bool on) {
  if (teacherCharacter) teacherCharacter->gameObject->SetActive(on);
}

void Floor::StartGame(GameObject*, EventParam) {
  Show(manageButton, false);
  Show(instantbutton, false);
}

void Floor::UpdateGUI(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  FloorsManager* fm = FloorsManager::THIS;
  const int f = BuiltIndex();
  // No class here yet: the storey can only advertise that the next class is affordable. A negative
  // price means there is none left to build.
  if (!level || f < 0 || !cm) {
    SetTeacherVisible(false);
    const float price = cm ? cm->NewClassPrice() : -1;
    Show(newAddalarm, InitScript::THIS && price >= 0 && price < InitScript::THIS->heart);
    FloorAlarm();
    return;
  }
  Show(newAddalarm, false);  // a built storey is no building site
  const int t = cm->floorType[f];
  const int lv = cm->floorlv[f];
  level->text = lv <= 29 ? ClassName(f) + " LV : " + std::to_string(lv)
                         : ClassName(f) + " " + Ui(TotalTextManager::UITexts::레벨맥스);
  SetFont(level);

  // Recomputed on every refresh, because speed level, furniture and the alumni bonus all enter
  // into it.
  floorSpeed = ClassManager::WalkingSeconds(t, cm->floorSpeedlv[f], cm->floorFurniturelv[f], AlumniManager::V(2));

  const float T = ClassManager::class_completeTime[t];
  const int D = PrefsStore::current().GetInt(CompletedKey(), 0);
  // T is the semesters needed, D those done: 3 needed and 1 done leaves 2 on the label. A T of 0
  // counts as complete at once.
  if (T > 0 && T > static_cast<float>(D)) {
    if (fm) {
      // Leave one list before joining the other, so the storey is not counted as both complete and
      // under construction.
      std::erase(fm->nowCompleted, this);
      if (!fm->IsCompleting(this)) fm->Completing.push_back(this);
    }
    SetTeacherVisible(false);
    Show(plusButton, false);
    Show(manageButton, false);
    if (complete) complete->gameObject->SetActive(true);
    if (complete_remain) complete_remain->gameObject->SetActive(true);
    if (complete) complete->text = FillNumber(Ui(TotalTextManager::UITexts::남은공사기간), T - static_cast<float>(D));
    if (complete_remain) complete_remain->text = ClassName(t) + " " + Ui(TotalTextManager::UITexts::공사중);
    SetFont(complete);
    SetFont(complete_remain);
    // efonce keeps repeated refreshes from starting a second caption loop over the same label.
    if (isActiveAndEnabled() && !efonce) StartRoutine(CaptionEffect());
    Show(complete_temp, true);
    Show(instantbutton, true);
    FloorAlarm();
    return;
  }
  if (fm && !fm->IsCompleted(this)) {
    fm->NowCompleteBuild(this);
    // Skipped during the refresh made by Start, so a storey found complete on loading does not add
    // to the achievement again.
    if (!gameStart) EventManager::TriggerEvent(Events::AchievementStackAdd, gameObject, "FloorCompleted");
  }
  if (fm) std::erase(fm->Completing, this);
  Show(plusButton, false);
  Show(manageButton, true);
  if (complete) complete->gameObject->SetActive(false);
  if (complete_remain) complete_remain->gameObject->SetActive(false);
  // Ends the caption loop; the flag is cleared with it so that the effect could start again.
  StopAllRoutines();
  efonce = false;
  Show(complete_temp, false);
  Show(instantbutton, false);
  if (fm) {
    // This branch runs on many events, so each walk point is added only if absent. Both lists are
    // filled before SettingTeleport is called.
    if (startTeleport &&
        std::find(fm->startPoints.begin(), fm->startPoints.end(), startTeleport) == fm->startPoints.end())
      fm->startPoints.push_back(startTeleport);
    if (endTeleport && std::find(fm->endPoints.begin(), fm->endPoints.end(), endTeleport) == fm->endPoints.end())
      fm->endPoints.push_back(endTeleport);
    fm->SettingTeleport();
  }
  // Pieces appear in list order: a furniture level of 3 shows entries 0 to 2.
  for (size_t i = 0; i < furnitures.size(); ++i)
    if (furnitures[i]) furnitures[i]->SetActive(static_cast<int>(i) < cm->floorFurniturelv[f]);
  const int teacher = cm->floorNowTeacherlv[f];
  if (teacher < 1) {
    SetTeacherVisible(false);
  } else {
    SetTeacherVisible(true);
    if (MainGameManager::THIS && teacherCharacter) MainGameManager::THIS->SetSkin(teacherCharacter, t, teacher);
  }
  FloorAlarm();
}

// Cycles the caption through one, two and three dots and back to none, waiting wfs between steps.
// The class type is read again on each cycle.
Routine Floor::CaptionEffect() {
  if (efonce) co_return;
  efonce = true;
  co_await wfs;
  for (;;) {
    const int t = classType();
    const std::string base = ClassName(t) + " " + Ui(TotalTextManager::UITexts::공사중);
    for (int dot = 1; dot <= 3; ++dot) {
      if (complete_remain) complete_remain->text = base + std::string(static_cast<size_t>(dot), '.');
      co_await wfs;
    }
    if (complete_remain) complete_remain->text = base;
    co_await wfs;
  }
}

void Floor::ReadyNextRound(GameObject*, EventParam) {
  FloorsManager* fm = FloorsManager::THIS;
  Show(manageButton, true);
  if (fm && !fm->IsCompleted(this)) Show(instantbutton, true);
  // The storey held in readytobuild gets no semester credited for this round.
  if (fm && fm->readytobuild == this) return;
  const int t = classType();
  if (t < 0) return;
  const float T = ClassManager::class_completeTime[t];
  int D = PrefsStore::current().GetInt(CompletedKey(), 0);
  if (T <= 0 || T <= static_cast<float>(D)) return;
  // One semester per round: with 3 needed and 2 done this stores 3, and UpdateGUI then takes the
  // complete branch. The count must be saved first, because UpdateGUI reads it back.
  D += 1;
  PrefsStore::current().SetInt(CompletedKey(), D);
  if (T <= static_cast<float>(D)) Log::Info("공사 끝 연출");
  UpdateGUI();
}

// Only a completed storey raises alarms. Both flags are cleared first, and an affordable level-up
// below level 12 returns early, so at most one of them is set.
void Floor::FloorAlarm(GameObject*, EventParam) {
  FloorsManager* fm = FloorsManager::THIS;
  if (!fm || !fm->IsCompleted(this)) return;
  classAlarm = teacherAlarm = false;
  const ClassManager* cm = ClassManager::THIS;
  const int f = BuiltIndex();
  if (!cm || f < 0 || !InitScript::THIS) {
    Show(alarm, false);
    return;
  }
  const int t = cm->floorType[f];
  const int lv = cm->floorlv[f];
  if (ClassManager::LvupCost(t, lv) <= InitScript::THIS->heart && lv <= 11) {
    Show(alarm, true);
    classAlarm = true;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const int k = i + 1;
    // Only the next teacher in line can match: with 2 hired that is i = 2, teacher 3, priced at
    // index 5. It also needs level 12, a recorded graduate for that number and enough feathers.
    if (AchievementManagerV::HasType(t) && k != cm->floorNowTeacherlv[f] && i == cm->floorTotalTeacherlv[f] &&
        AchievementManagerV::Graduates(t, k) > 0 &&
        ClassManager::class_furniture_teacher[t][i + 3] <= InitScript::THIS->feather && lv >= 12)
      teacherAlarm = true;
  }
  Show(alarm, teacherAlarm);
}

void Floor::AddFloorButton() { EventManager::TriggerEvent(Events::ClassManagerOpen, nullptr, "NewClass"); }
// The storey sends its own object because OpenPanel takes the Floor to manage from it.
void Floor::ManageClassButton() { EventManager::TriggerEvent(Events::ClassManagerOpen, gameObject, "ManageClass"); }
void Floor::InstantBuildComplete() { EventManager::TriggerEvent(Events::InfoOpen, gameObject, "InstantBuildComplete"); }
