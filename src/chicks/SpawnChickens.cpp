/*
 * Drives the egg through SpawnButton, which counts taps and then hatches; AutoTap feeds it on a
 * timer. spawnList is a bag of class types filled on enable, and each hatch removes the entry it
 * drew. nowTotalspawnNum counts hatches against totalThisSemester, and the last one deactivates
 * this object. The next enable refills the bag.
 */
#include "chicks/SpawnChickens.h"

#include <algorithm>
#include <cmath>

#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "core/PrefArrays.h"
#include "core/ToIntClamped.h"
#include "hud/testspeedup.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/services/Vibration.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"

namespace {
int FinishedClasses() { return FloorsManager::THIS ? static_cast<int>(FloorsManager::THIS->nowCompleted.size()) : 0; }
int PerClass() { return MainGameManager::THIS ? MainGameManager::THIS->totalSpawnablebyClass : 5; }
}  // namespace

// Three finished classes at 5 chicks each give 15; without a FloorsManager the total is 0, so
// SpawnButton refuses.
int SpawnChickens::totalThisSemester() const { return FinishedClasses() * PerClass(); }

void SpawnChickens::Awake() { thisButton = gameObject->GetComponent<Button>(); }

void SpawnChickens::OnEnable() {
  if (spawnTapBar) spawnTapBar->fillAmount = 0;
  Listen(Events::AddFloor, &SpawnChickens::SpawnableGUIUpdate);
  Listen(Events::ReadyToNextRound, &SpawnChickens::ReadyNextRound);
  Listen(Events::PauseTime, &SpawnChickens::PauseTime);
  Listen(Events::Festival, &SpawnChickens::Festival);
  // Enabling can happen repeatedly, so entries left from the previous run must go before the bag
  // is refilled.
  spawnList.clear();
  const ClassManager* cm = ClassManager::THIS;
  for (int rep = 0; rep < 5; ++rep)
    if (FloorsManager::THIS && cm)
      for (const Floor* f : FloorsManager::THIS->nowCompleted) {
        // nowFloorNum counts from 1 while floorType is indexed from 0; floors without an entry
        // there add nothing to the bag.
        const int i = f->nowFloorNum - 1;
        if (i >= 0 && i < static_cast<int>(cm->floorType.size())) spawnList.push_back(cm->floorType[i]);
      }
  StartRoutine(AutoTap());
  SpawnableGUIUpdate();
  adcomplete();
  TapCountSetting();
}

void SpawnChickens::OnDisable() {
  nowTotalspawnNum = 0;
  autopause = false;
}

void SpawnChickens::adcomplete() {
  autoStart = true;
  if (autoADsButton) autoADsButton->SetActive(false);
}

void SpawnChickens::TapCountSetting() {
  // Starts again from 10 each time so the reduction never accumulates. A bonus of 3 leaves 7 taps;
  // 10 or more leaves 0, and then every accepted tap hatches.
  respawnTapcount = 10;
  const float a = AlumniManager::V(6);
  if (a > 0) respawnTapcount = std::max(0, 10 - std::min(10, ToIntClamped(a)));
}

void SpawnChickens::SpawnableGUIUpdate(GameObject*, EventParam) {
  if (isActiveAndEnabled()) StartRoutine(CounterNextFrame());
}

Routine SpawnChickens::CounterNextFrame() {
  // Waiting a frame lets the rest of this frame's changes land before the numbers are read. With 2
  // finished classes, 5 per class and 3 hatched, the text is "7/10".
  co_await NextFrame{};
  const int n = FinishedClasses();
  if (spawnableCount)
    spawnableCount->text = std::to_string(n * PerClass() - nowTotalspawnNum) + "/" + std::to_string(n * 5);
}

Routine SpawnChickens::AutoTap() {
  for (;;) {
    // The wait comes first, so enabling never taps at once. A pause only skips taps; the loop
    // keeps running and resumes when the flag clears.
    co_await v;
    if (!autopause && autoStart) SpawnButton();
  }
}

void SpawnChickens::ReadyNextRound(GameObject*, EventParam) {
  nowTotalspawnNum = 0;
  autopause = false;
}

// A missing parameter, or one other than "true", lets the automatic taps run again.
void SpawnChickens::PauseTime(GameObject*, EventParam p) { autopause = p && *p == "true"; }
void SpawnChickens::Festival(GameObject*, EventParam p) { autopause = p && *p == "true"; }

void SpawnChickens::IncreaseType_ChickenHeartInfo(int type, int grade) {
  if (!MainGameManager::THIS || grade < 0 || grade > 4) return;
  auto& counts = MainGameManager::THIS->type_chickenAmount[type];
  // Grades index five slots, so a shorter list is padded with zeros before the increment.
  if (counts.size() < 5) counts.resize(5, 0);
  counts[grade] += 1;
}

// Walks the running sum of chances until it reaches r. The bonus takes a quarter of b from each of
// grades 0 to 3 and gives b to grade 4, leaving the total unchanged. If the chances were 40, 30,
// 15, 10, 5 and b were 4, the limits would be 39, 68, 82, 91, 100, so a draw of 92 gives grade 4
// instead of 3.
int SpawnChickens::DrawGrade(float r, int level, float b) {
  float sum = 0;
  for (int g = 0; g < 5; ++g) {
    sum += ClassManager::GradeChance(g, level - 1) + (g < 4 ? -0.25f * b : b);
    if (r <= sum) return g;
  }
  return 0;  // chances that do not reach the draw: the plain grade
}

void SpawnChickens::SpawnButton() {
  const int total = totalThisSemester();
  if (nowTotalspawnNum >= total || (thisButton && !thisButton->interactable)) return;
  Vibration::Vibrate(50);  // unless the player switched it off
  // With a bar of 10 and steps of 1, ten taps fill it and the eleventh falls through to hatch. The
  // first five show eggimgs[0], the next five eggimgs[1].
  if (tapcount < respawnTapcount) {
    if (eggAnim) eggAnim->SetActive(false);
    if (eggImg) {
      eggImg->gameObject->SetActive(true);
      eggImg->sprite = tapcount < respawnTapcount / 2 ? eggimgs[0] : eggimgs[1];
    }
    if (animator) animator->SetTrigger("shake");
    tapcount += static_cast<int>(testspeedup::testup);
    if (spawnTapBar)
      spawnTapBar->fillAmount =
          respawnTapcount > 0 ? static_cast<float>(tapcount) / static_cast<float>(respawnTapcount) : 1;
    return;
  }
  if (eggImg) eggImg->gameObject->SetActive(false);
  if (eggAnim) eggAnim->SetActive(true);
  tapcount = 0;
  if (spawnTapBar) spawnTapBar->fillAmount = 0;
  ObjectPooler* pool = ObjectPooler::THIS;
  GameObject* chick = pool ? pool->GetPooledChickenObj() : nullptr;
  // The chick is still inactive here, so leaving now keeps it available in the pool.
  if (!chick || spawnList.empty()) return;
  // Setup happens while the chick is inactive; it is activated only once parent, place, grade and
  // speeds are set. The parent goes first so that the local scale applies under it.
  chick->SetParent(bottomFloor);
  if (spawnPoint) chick->SetPosition(spawnPoint->position());
  chick->transform.localScale = {1, 1, 1};
  const int index = Random::Range(0, static_cast<int>(spawnList.size()));
  const float r = Random::Range(0.0f, 100.0f);
  const int t = spawnList[index];
  const ClassManager* cm = ClassManager::THIS;
  int level = 1;
  if (cm) {
    // floorType and floorlv are parallel lists. With types {4, 9, 2} and levels {1, 3, 2}, type 9
    // is at position 1 and gets level 3; a type not found keeps level 1.
    auto it = std::find(cm->floorType.begin(), cm->floorType.end(), t);
    const size_t pos = static_cast<size_t>(it - cm->floorType.begin());
    if (it != cm->floorType.end() && pos < cm->floorlv.size()) level = cm->floorlv[pos];
  }
  const int g = DrawGrade(r, level, AlumniManager::V(3));
  if (auto* cc = chick->GetComponent<ChickController>()) {
    cc->thisGrade = g;
    cc->thisType = t;
    cc->LookSetting(t, g);
    cc->thisNownum = nowTotalspawnNum;
    cc->stopMove = MainGameManager::THIS && MainGameManager::THIS->nowPauseTime;
    cc->typespeed = g < static_cast<int>(cc->typesSpeed.size()) ? cc->typesSpeed[g] : 1;
    cc->speed = 1;
    cc->floorSpeed = bottomfloorSpeed;
  }
  IncreaseType_ChickenHeartInfo(t, g);
  // Drawing without replacement keeps the class mix of the bag: an entry can hatch only once.
  spawnList.erase(spawnList.begin() + index);
  chick->SetActive(true);
  // Listeners run synchronously, before the counter goes up, so they still see the number this
  // chick was given.
  EventManager::TriggerEvent(Events::SpawnOneChick, nullptr, std::to_string(g));
  nowTotalspawnNum += 1;
  SpawnableGUIUpdate();
  if (nowTotalspawnNum >= total) {
    if (fastbutton) fastbutton->SetActive(true);
    const int semester = InitScript::THIS ? InitScript::THIS->totalSemester : 1;
    const std::string key = "MiniButtonBlockAbusing" + std::to_string(semester);
    // The semester is part of the key, so the prompt opens at most once for each even semester.
    if (semester % 2 == 0 && !PrefArrays::GetBool(key)) {
      EventManager::TriggerEvent(Events::InfoOpen, nullptr, "MinigameButton");
      PrefArrays::SetBool(key, true);
    }
    // Deactivation comes last because OnDisable resets nowTotalspawnNum, which the check above
    // still needs.
    gameObject->SetActive(false);
  }
}
