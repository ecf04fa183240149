/*
 * Runs a semester from start to payout and paints the balances and the gauge. GameStartButton
 * opens the round, CountNowGraduate raises AllGraduated once enough chicks are in, GameEndButton
 * sums type_chickenAmount into pending totals, and ReadyNextRound credits and then clears them.
 * SumHeartAmount appends to its lists, so each sum needs a ReadyNextRound before the next one. The
 * gauge value barprogress is shared by the taps, the decay routine and the pause routine, and
 * autoStart_ holds the pending automatic start.
 */
#include "round/MainGameManager.h"

#include <algorithm>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "alumni/AlumniManager.h"
#include "art/SkeletonNames.h"
#include "bonus/TotalBMController.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "core/NumberText.h"
#include "platform/Analytics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Time.h"
#include "platform/services/Vibration.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GoldCollect.h"
#include "round/InitScript.h"
#include "title/TutorialManager.h"

void MainGameManager::Awake() {
  // The first instance keeps THIS; OnDestroy clears it only for that same instance, so a duplicate
  // going away leaves the pointer intact.
  if (!THIS) THIS = this;
  Time::targetFrameRate = 30;
}

void MainGameManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void MainGameManager::OnEnable() {
  Listen(Events::AllGraduated, &MainGameManager::EndGameButtonActive);
  Listen(Events::ReadyToNextRound, &MainGameManager::ReadyNextRound);
  Listen(Events::HeartAmountChanged, &MainGameManager::HaertAmountGUIUpdate);
  Listen(Events::FeatherAmountChanged, &MainGameManager::FeatherAmountGUIUpdate);
  Listen(Events::BreakPause, &MainGameManager::BreakPause);
  if (barImg) barImg->fillAmount = barprogress;
}

void MainGameManager::Start() {
  // Painted once by hand, since the balance events come only with a change.
  HaertAmountGUIUpdate();
  FeatherAmountGUIUpdate();
  StartRoutine(GaugeDecay());
  nowAutoOn = false;
  if (autoStartButton) autoStartButton->SetActive(true);
}

void MainGameManager::HaertAmountGUIUpdate(GameObject*, EventParam) {
  if (HeartText && InitScript::THIS) HeartText->text = NumberText(InitScript::THIS->heart, NumberForm::Whole);
}

void MainGameManager::FeatherAmountGUIUpdate(GameObject*, EventParam) {
  if (FeatherText && InitScript::THIS) FeatherText->text = NumberText(InitScript::THIS->feather, NumberForm::Whole);
}

void MainGameManager::GameStartButton() {
  if (!InitScript::THIS || InitScript::THIS->totalclass <= 0) return;
  // A semester starts once: a second start would hatch a second batch and pay twice.
  if (nowInGame) return;
  // Started by hand before the automatic start fired: that one must not fire later.
  if (autoStart_) StopRoutine(autoStart_);
  autoStart_ = {};
  EventManager::TriggerEvent(Events::GameStart);
  FloorsManager* fm = floorsManager;
  // The building site is hidden for the round; ReadyNextRound shows it again under the same floor
  // limit.
  if (fm && InitScript::THIS->totalclass < fm->maxFloorNum && fm->readytobuild)
    fm->readytobuild->gameObject->SetActive(false);
  if (spawnerButton) spawnerButton->interactable = true;
  if (ingButton[0]) ingButton[0]->SetActive(true);
  // Set after GameStart is triggered, so a handler running inside that trigger still reads false.
  nowInGame = true;
  for (GameObject* o : ingameOffButtons)
    if (o) o->SetActive(false);
  if (festivalButton) festivalButton->SetActive(true);
  vacationchangeAuto = false;
}

void MainGameManager::CountNowGraduate(ChickController* cc) {
  // A chick reported twice counts once.
  if (std::find(nowgraduated.begin(), nowgraduated.end(), cc) != nowgraduated.end()) return;
  nowgraduated.push_back(cc);
  const size_t working = floorsManager ? floorsManager->nowCompleted.size() : 0;
  // With 3 completed floors and 5 chicks per class, the 15th graduate ends the round. The max
  // keeps a negative setting from turning into a huge unsigned target.
  if (nowgraduated.size() >= working * static_cast<size_t>(std::max(0, totalSpawnablebyClass)))
    EventManager::TriggerEvent(Events::AllGraduated);
}

void MainGameManager::EndGameButtonActive(GameObject*, EventParam) {
  if (ingButton[0]) ingButton[0]->SetActive(false);
  if (ingButton[1]) ingButton[1]->SetActive(false);
  if (endButton) endButton->SetActive(true);
  // In automatic mode the round ends here without waiting for a tap on the end button.
  if (nowAutoOn) GameEndButton();
}

void MainGameManager::SumHeartAmount() {
  const ClassManager* cm = ClassManager::THIS;
  for (size_t k = 0; k < type_chickenAmount.size(); ++k) {
    // Both lists grow before any check can skip the floor, so entry k stays the figure of floor k,
    // zero when nothing was earned.
    floorHeartAmount.push_back(0);
    floorFeatherAmount.push_back(0);
    if (!cm || k >= cm->floorType.size()) continue;
    const int t = cm->floorType[k];
    auto it = type_chickenAmount.find(t);
    if (it == type_chickenAmount.end() || t < 0 || t >= ClassManager::kTypes) continue;
    const std::vector<int>& counts = it->second;
    for (size_t g = 0; g < counts.size() && g < static_cast<size_t>(ClassManager::kGrades); ++g) {
      if (AchievementManagerV::THIS) AchievementManagerV::THIS->AchievementAddTest(static_cast<int>(g), counts[g]);
      const float val = ClassManager::class_grade_heart[t][g] * static_cast<float>(counts[g]);
      // Grades 0 to 2 pay hearts, higher ones feathers: counts of 3, 1, 0, 2 add three grade 0
      // values and one grade 1 value to the hearts, and two grade 3 values to the feathers.
      if (g <= 2) {
        addheartamount += val;
        floorHeartAmount[k] += val;
      } else {
        addfeatheramount += val;
        floorFeatherAmount[k] += val;
      }
    }
  }
}

void MainGameManager::GameEndButton() {
  PrefsStore::Transaction tx;  // the achievements of every floor and grade, and the semester count: one commit
  // Summed before the events below, so their handlers can already read the totals and the amounts
  // per floor.
  SumHeartAmount();
  // The building is moved far out of view but stays active; ReadyNextRound puts it back at
  // buildingHomeY.
  if (floorsManager) floorsManager->gameObject->transform.localPosition = {0, -10000, 0};
  EventManager::TriggerEvent(Events::Graduation);
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "Graduation");
  EventManager::TriggerEvent(Events::AchievementStackAdd, nullptr, "Semesters");
  nowInGame = false;
  if (InitScript::THIS) Analytics::Log("학기", "졸업", InitScript::THIS->totalSemester);
}

void MainGameManager::ReadyNextRound(GameObject*, EventParam) {
  PrefsStore::Transaction tx;  // the credits, the semester and the statistics: one commit
  InitScript* init = InitScript::THIS;
  if (init) {
    init->AddHeart(addheartamount, InitScript::Source::Payout);
    init->AddFeather(addfeatheramount, InitScript::Source::Payout);
    // The alumni share is a second credit on top of the full payout: with r at 0.1, 200 hearts
    // give 200 and then 20, each under its own source.
    const float r = AlumniManager::V(0);
    init->AddHeart(addheartamount * r, InitScript::Source::AlumniShare);
    init->AddFeather(addfeatheramount * r, InitScript::Source::AlumniShare);
    init->AddSemester();
  }
  // Reads the round's counts, so it has to run before type_chickenAmount is cleared below.
  if (AchievementManagerV::THIS) AchievementManagerV::THIS->SaveArchiveMent(type_chickenAmount);
  if (AchievementManager::instance) AchievementManager::instance->SaveAchievementState();
  ++roundsPaid;
  nowgraduated.clear();
  addheartamount = addfeatheramount = 0;
  type_chickenAmount.clear();
  floorHeartAmount.clear();
  floorFeatherAmount.clear();
  barprogress = 0;
  FloorsManager* fm = floorsManager;
  if (fm) fm->gameObject->transform.localPosition = {0, buildingHomeY, 0};
  // The site returns only while floors remain to be built and no floor is still being completed.
  if (fm && init && init->totalclass < fm->maxFloorNum && fm->readytobuild && fm->Completing.empty())
    fm->readytobuild->gameObject->SetActive(true);
  if (spawnerButton) spawnerButton->interactable = false;
  if (endButton) endButton->SetActive(false);
  for (GameObject* o : ingameOffButtons)
    if (o) o->SetActive(true);
  if (festivalButton) festivalButton->SetActive(false);
  // Any waiting start is dropped before a new one is made, so two can't be pending together.
  if (autoStart_) StopRoutine(autoStart_);
  autoStart_ = nowAutoOn ? StartRoutine(AutoStart()) : RoutineHandle{};
}

Routine MainGameManager::AutoStart() {
  co_await WaitForSeconds{5.0f};
  // Cleared first, because GameStartButton stops whatever routine autoStart_ holds, and that would
  // be this one.
  autoStart_ = {};
  // Both flags are read after the wait, as either may have changed during the five seconds.
  if (nowAutoOn && !vacationchangeAuto) GameStartButton();
}

void MainGameManager::GameIngButton() {
  if (nowPauseTime) {
    // During a pause a tap shortens it: PauseRoutine drains 0.2 a second, so 0.01 takes off 0.05
    // seconds.
    barprogress -= 0.01f;
    if (barImg) barImg->fillAmount = barprogress;
    return;
  }
  StartRoutine(SpeedUp());
}

Routine MainGameManager::SpeedUp() {
  Vibration::Vibrate(50);  // unless the player switched it off
  // Quick taps stack, from 1 to 1.7 to 2.4. The first wait to end sets the speed to 1 for all of
  // them.
  Time::timeScale += 0.7f;
  co_await v;
  Time::timeScale = 1;
}

Routine MainGameManager::GaugeDecay() {
  for (;;) {
    if (ingButton[1] && ingButton[1]->activeSelf()) {
      // A full gauge of 1 empties in 40 seconds of game time, and only while the second button is
      // shown; the max stops it at 0.
      barprogress = std::max(0.0f, barprogress - Time::deltaTime / 40);
      if (barImg) barImg->fillAmount = barprogress;
    }
    co_await NextFrame{};
  }
}

void MainGameManager::StartPause() { StartRoutine(PauseRoutine()); }

Routine MainGameManager::PauseRoutine() {
  // Reset so that a break from an earlier pause does not suppress this one's closing events.
  breakpause = false;
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "true");
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "PausePanelOn");
  for (;;) {
    barprogress -= Time::deltaTime / 5;
    if (barImg) barImg->fillAmount = barprogress;
    // Tested before the wait, so an empty gauge ends the pause as soon as a frame's time has been
    // taken off.
    if (barprogress < 0) break;
    co_await NextFrame{};
  }
  barprogress = 0;
  if (barImg) barImg->fillAmount = 0;
  // BreakPause does not stop this routine: the gauge drains to the end, and the closing steps are
  // skipped because the panel was already closed there.
  if (!breakpause) {
    EventManager::TriggerEvent(Events::PauseTime, nullptr, "false");
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, "PausePanelOff");
    nowPauseTime = false;
  }
}

void MainGameManager::BreakPause(GameObject*, EventParam) {
  breakpause = true;
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "PausePanelOff");
  nowPauseTime = false;
}

void MainGameManager::OpenAlumniButton() {
  if (!InitScript::THIS || InitScript::THIS->totalclass < 8)
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, "AlumniFailed");
  else
    EventManager::TriggerEvent(Events::OpenAlumniButton);
}

void MainGameManager::ShopButton() {
  if (TutorialManager::Running()) return;
  EventManager::TriggerEvent(Events::ShowShop, nullptr, "0");
}

void MainGameManager::FallingFeather(int x) {
  // The payment goes through the GoldCollect on this same object; without one nothing is paid.
  if (auto* pay = gameObject->GetComponent<GoldCollect>()) pay->FeahterCollectNormal(x, InitScript::Source::Falling);
}

void MainGameManager::FallingF_Ads() {
  TotalBMController::Deliver([this] { getfeatherads(); }, "떨어지는깃털두배");
}

void MainGameManager::getfeatherads() {
  FallingFeather(kFallingFeatherDoubled);
  EventManager::TriggerEvent(Events::CloseAllPanel);
}

std::optional<MainGameManager::Look> MainGameManager::LookOf(int type, int grade) const {
  // Only the type is checked here; the grade goes to KindLookOf as it is.
  if (type < 0 || type >= 16) return std::nullopt;
  // The kind table lives with the figures; the data sets are this manager's scene values.
  const auto look = SkeletonNames::KindLookOf(type, grade);
  const std::string set = look.dataSet == SkeletonNames::kCerberus  ? 켈베로스asset
                          : look.dataSet == SkeletonNames::kSunfish ? 개복치asset
                          : look.dataSet == SkeletonNames::kCrab    ? 꽃게asset
                          : look.dataSet == SkeletonNames::kZeus    ? 제우스asset
                                                                    : 기본스킨asset;
  return Look{set, std::string(look.skin)};
}

void MainGameManager::SetSkin(SkeletonAnimation* sg, int type, int grade) {
  if (!sg) return;
  // The basic set goes on first, so a figure with an unknown type still ends up with a valid set,
  // though no skin is chosen.
  sg->SetSkeletonData(기본스킨asset);
  const auto look = LookOf(type, grade);
  if (!look) return;
  if (look->set != 기본스킨asset) sg->SetSkeletonData(look->set);
  // The skin is named within its data set, so the set must be in place before this call.
  sg->SetSkin(look->skin);
  sg->SetToSetupPose();
}
